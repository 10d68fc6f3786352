/*
 * Runs CorrelateOfTheNextClause over word tables and compares each result with its expected table.
 * In each case that changes, the da-word's two members об and этом become one quoted phrase in the
 * first member and * in the second. The comma picks the phrase: a comma whose form is * marks a
 * zu-infinitive and adds чтобы, while a comma written as , must be followed by dass.
 */
#include "module/rules_de_ru/correlates.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using CorrelatesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(CorrelatesTest, CorrelateOfTheNextClause) {
  // In the third case, nach, whose form is *, stands between darüber and the comma, and the comma
  // search passes over words that write nothing. In the fourth case, wenn after a written comma is
  // not dass, so the table stays as it was.
  RunEdits({
      {"before a zu-infinitive, whose comma writes nothing: о том, чтобы (Er träumt davon, Arzt zu werden)",
       "src=träumt v v мечта f=31\nsrc=davon d d об ; d d этом\nsrc=, ** ** *\nsrc=werden v v стать\n"
       "src=Arzt n n врач f=41\nsrc=. !! !! .\n",
       CorrelateOfTheNextClause,
       "src=träumt v v мечта f=31\nsrc=davon d d \"о том, чтобы\" ; d d *\nsrc=, ** ** *\nsrc=werden v v стать\n"
       "src=Arzt n n врач f=41\nsrc=. !! !! .\n"},
      {"before dass: о том, for что follows (Ich freue mich darüber, dass du kommst)",
       "src=freue v v раду f=11\nsrc=darüber d d об ; d d этом\nsrc=, ** ** ,\nsrc=dass c c что\nsrc=du n n ты f=11\n"
       "src=kommst v v приход f=21\nsrc=. !! !! .\n",
       CorrelateOfTheNextClause,
       "src=freue v v раду f=11\nsrc=darüber d d \"о том\" ; d d *\nsrc=, ** ** ,\nsrc=dass c c что\nsrc=du n n ты f=11\n"
       "src=kommst v v приход f=21\nsrc=. !! !! .\n"},
      {"a separable particle between passed over (dachte darüber nach, ...)",
       "src=dachte v v размышля f=01\nsrc=darüber d d об ; d d этом\nsrc=nach d d *\nsrc=, ** ** *\n"
       "src=abzubrechen v v брос\nsrc=. !! !! .\n",
       CorrelateOfTheNextClause,
       "src=dachte v v размышля f=01\nsrc=darüber d d \"о том, чтобы\" ; d d *\nsrc=nach d d *\nsrc=, ** ** *\n"
       "src=abzubrechen v v брос\nsrc=. !! !! .\n"},
      {"another clause is none it names (Wir sprechen darüber, wenn du kommst)",
       "src=sprechen v v говор f=12\nsrc=darüber d d об ; d d этом\nsrc=, ** ** ,\nsrc=wenn c c если\n"
       "src=du n n ты f=11\nsrc=. !! !! .\n",
       CorrelateOfTheNextClause,
       "src=sprechen v v говор f=12\nsrc=darüber d d об ; d d этом\nsrc=, ** ** ,\nsrc=wenn c c если\n"
       "src=du n n ты f=11\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
