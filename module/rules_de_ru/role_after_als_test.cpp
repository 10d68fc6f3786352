/*
 * Runs RoleAfterAls on short sentences through RunEdits. Where the step applies, als turns into d
 * d *, and every word of the group gains tc=5, the instrumental. An expectation equal to the input
 * means nothing may change.
 */
#include "module/rules_de_ru/role_after_als.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

using RoleAfterAlsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(RoleAfterAlsTest, RoleInTheInstrumental) {
  // The comparative case keeps arbeitet, the role verb of the first case, so it stays only through
  // the check on mehr before als. ist, based on sei, is no role verb. With der before Chef, the
  // noun slot falls on the article.
  RunEdits({
      {"a noun after als of arbeiten: als unsaid, the noun in the instrumental",
       "src=arbeitet base=arbeit v v работа f=31\nsrc=als c c как\nsrc=Lehrer base=Lehrer n n учитель f=11\n"
       "src=. . . .\n",
       RoleAfterAls,
       "src=arbeitet base=arbeit v v работа f=31\nsrc=als d d *\nsrc=Lehrer base=Lehrer n n учитель tc=5 f=11\n"
       "src=. . . .\n"},
      {"an adjective with it", "src=arbeitete base=arbeit v v работа f=01\nsrc=als c c как\n"
       "src=junge base=jung a a молод f=13\nsrc=Ärztin base=Ärztin n n врач f=13\nsrc=. . . .\n",
       RoleAfterAls,
       "src=arbeitete base=arbeit v v работа f=01\nsrc=als d d *\nsrc=junge base=jung a a молод tc=5 f=13\n"
       "src=Ärztin base=Ärztin n n врач tc=5 f=13\nsrc=. . . .\n"},
      {"after a comparative als compares", "src=arbeitet base=arbeit v v работа f=31\nsrc=mehr d d больше\n"
       "src=als c c чем\nsrc=Kollegen base=Kollege n n коллега f=12\nsrc=. . . .\n",
       RoleAfterAls, "src=arbeitet base=arbeit v v работа f=31\nsrc=mehr d d больше\n"
       "src=als c c чем\nsrc=Kollegen base=Kollege n n коллега f=12\nsrc=. . . .\n"},
      {"a verb of no role", "src=ist base=sei v v * f=31\nsrc=als c c как\nsrc=Arzt base=Arzt n n врач f=11\n"
       "src=bekannt base=bekannt a a известн\nsrc=. . . .\n",
       RoleAfterAls, "src=ist base=sei v v * f=31\nsrc=als c c как\nsrc=Arzt base=Arzt n n врач f=11\n"
       "src=bekannt base=bekannt a a известн\nsrc=. . . .\n"},
      {"an article before the noun", "src=arbeitet base=arbeit v v работа f=31\nsrc=als c c как\n"
       "src=der base=der t d * f=11\nsrc=Chef base=Chef n n шеф f=11\nsrc=. . . .\n",
       RoleAfterAls, "src=arbeitet base=arbeit v v работа f=31\nsrc=als c c как\n"
       "src=der base=der t d * f=11\nsrc=Chef base=Chef n n шеф f=11\nsrc=. . . .\n"},
  });
}

}  // namespace
}  // namespace mireld
