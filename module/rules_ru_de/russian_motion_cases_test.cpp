/*
 * Tests AccusativeAfterMotion with one case list. The preposition comes in with two readings, one
 * per governed case, shown by c32. Each case expects either that only the first reading survives,
 * when a verb of motion, an accusative-capable group and a noun that is not a means of transport
 * are all present, or that both readings stay. The cases that keep both each break exactly one of
 * these conditions: no verb of motion, a verb of motion in another clause, a means of transport,
 * an adjective with no accusative, or a noun only in the prepositional.
 */
#include "module/rules_ru_de/russian_motion_cases.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The fixture adds nothing; every case runs through the RunPass it inherits from
// testkit::ContextCaseTest.
class RussianMotionCasesTest : public testkit::ContextCaseTest {};

// в and на come with a reading for each case they govern (c32); the noun
// after them with a pair for each case its form may have.
TEST_F(RussianMotionCasesTest, AccusativeAfterMotion) {
  // In the changed cases the expected output drops the second reading after the || join and keeps
  // the first. The noun and any adjectives keep all their pairs, because the pass edits only the
  // preposition's readings.
  RunPass(
      {
          {"a verb of motion: the accusative reading stays",
           "src=пойдём base=по v v geh f=12\nsrc=в p p in c32=4 || src=в p p in c32=6\n"
           "src=кино n n Kino f=44,64\n. . .\n",
           "src=пойдём base=по v v geh f=12\nsrc=в p p in c32=4\nsrc=кино n n Kino f=44,64\n. . .\n"},
          {"на and an adjective between",
           "src=поехали base=по v v fahr f=02\nsrc=на p p auf c32=4 || src=на p p auf c32=6\n"
           "src=Чёрное a a schwarz f=44,64\nsrc=море n n Meer f=44,64\n. . .\n",
           "src=поехали base=по v v fahr f=02\nsrc=на p p auf c32=4\n"
           "src=Чёрное a a schwarz f=44,64\nsrc=море n n Meer f=44,64\n. . .\n"},
          {"no verb of motion: both stay",
           "src=работает base=работа v v arbeit f=31\nsrc=в p p in c32=4 || src=в p p in c32=6\n"
           "src=кафе n n Café f=44,64\n. . .\n",
           "src=работает base=работа v v arbeit f=31\nsrc=в p p in c32=4 || src=в p p in c32=6\n"
           "src=кафе n n Café f=44,64\n. . .\n"},
          {"the verb of motion in another clause: both stay",
           "src=пришёл base=при v v komm f=01\nsrc=, , , ,\nsrc=мы n n wir f=12\nsrc=были base=бы v v sei f=02\n"
           "src=на p p auf c32=4 || src=на p p auf c32=6\nsrc=море n n Meer f=44,64\n. . .\n",
           "src=пришёл base=при v v komm f=01\nsrc=, , , ,\nsrc=мы n n wir f=12\nsrc=были base=бы v v sei f=02\n"
           "src=на p p auf c32=4 || src=на p p auf c32=6\nsrc=море n n Meer f=44,64\n. . .\n"},
          {"a means of transport keeps the prepositional",
           "src=поехали base=по v v fahr f=02\nsrc=на p p auf c32=4 || src=на p p auf c32=6\n"
           "src=метро n n U-Bahn f=44,64\n. . .\n",
           "src=поехали base=по v v fahr f=02\nsrc=на p p auf c32=4 || src=на p p auf c32=6\n"
           "src=метро n n U-Bahn f=44,64\n. . .\n"},
          {"an adjective that is no accusative: both stay",
           "src=прошёл base=про v v geh f=01\nsrc=на p p auf c32=4 || src=на p p auf c32=6\n"
           "src=главной a a hauptsächlich f=23,33,63\nsrc=площади n n Platz f=23,33,63,42\n. . .\n",
           "src=прошёл base=про v v geh f=01\nsrc=на p p auf c32=4 || src=на p p auf c32=6\n"
           "src=главной a a hauptsächlich f=23,33,63\nsrc=площади n n Platz f=23,33,63,42\n. . .\n"},
          {"a noun only in the prepositional: both stay for the agreement to choose",
           "src=поехали base=по v v fahr f=02\nsrc=в p p in c32=4 || src=в p p in c32=6\n"
           "src=парке n n Park f=61\n. . .\n",
           "src=поехали base=по v v fahr f=02\nsrc=в p p in c32=4 || src=в p p in c32=6\n"
           "src=парке n n Park f=61\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &AccusativeAfterMotion);
}

}  // namespace
}  // namespace mireld
