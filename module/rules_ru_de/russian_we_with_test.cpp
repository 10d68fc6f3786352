/*
 * Tests the step that turns мы с X into я with X. It runs the step on sentences given as text rows
 * and compares the result with expected rows. The step fires only for мы, then с, then a person in
 * the instrumental, then a plural verb of мы in the clause.
 */
#include "module/rules_ru_de/russian_we_with.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Needs no helper of its own; the test passes the direction to RunPass directly.
class RussianWeWithTest : public testkit::ContextCaseTest {};

// When the step fires, мы becomes я with first person singular features. A past verb with no
// person, such as пошли, is set to masculine past. A present verb, such as говорим or живём, is
// set to first person singular.
TEST_F(RussianWeWithTest, WeWithIsIWith) {
  // другом loses its adjective reading because a verb, not a noun, follows it. радостью is no
  // person, and the reflexive увидимся makes VerbOfWe give 0, so мы stays in those cases.
  RunPass(
      {
          {"a name after мы с: я, and the past plural its singular",
           "cap=1 src=мы n n wir c30=6 c32=6 f=16\nsrc=с p p mit\nsrc=томом name=1 n n Tom f=51\n"
           "src=пошли v v geh f=02\nsrc=. . . .\n",
           "cap=1 src=я n n ich c30=5 c32=5 f=15\nsrc=с p p mit\nsrc=томом name=1 n n Tom f=51\n"
           "src=пошли v v geh f=01\nsrc=. . . .\n"},
          {"a pronoun, a present plural: its first person singular",
           "src=мы n n wir c30=6 c32=6 f=16\nsrc=с p p mit\nsrc=ней n n ihr f=53\nsrc=говорим v v sprech f=12\nsrc=. . . .\n",
           "src=я n n ich c30=5 c32=5 f=15\nsrc=с p p mit\nsrc=ней n n ihr f=53\nsrc=говорим v v sprech f=11\nsrc=. . . .\n"},
          {"a companion noun of the lexicon",
           "src=мы n n wir c30=6 c32=6 f=16\nsrc=с p p mit\nsrc=женой n n Frau f=53\nsrc=живём v v leb f=12\nsrc=. . . .\n",
           "src=я n n ich c30=5 c32=5 f=15\nsrc=с p p mit\nsrc=женой n n Frau f=53\nsrc=живём v v leb f=11\nsrc=. . . .\n"},
          {"другом read first as другой, no noun after it: the companion",
           "src=мы n n wir c30=6 c32=6 f=16\nsrc=с p p mit\nsrc=другом a a ander f=51 || src=другом n n Freund f=51\n"
           "src=пошли v v geh f=02\nsrc=. . . .\n",
           "src=я n n ich c30=5 c32=5 f=15\nsrc=с p p mit\nsrc=другом n n Freund f=51\nsrc=пошли v v geh f=01\nsrc=. . . .\n"},
          {"с + no person (с радостью): мы stays",
           "src=мы n n wir c30=6 c32=6 f=16\nsrc=с p p mit\nsrc=радостью n n Freude f=53\nsrc=принимаем v v nehm f=12\n"
           "src=. . . .\n",
           "src=мы n n wir c30=6 c32=6 f=16\nsrc=с p p mit\nsrc=радостью n n Freude f=53\nsrc=принимаем v v nehm f=12\n"
           "src=. . . .\n"},
          {"a verb in -ся says what both do: мы stays",
           "src=мы n n wir c30=6 c32=6 f=16\nsrc=с p p mit\nsrc=тобой n n dir f=53\nsrc=увидимся w w seh f=12\n"
           "src=. . . .\n",
           "src=мы n n wir c30=6 c32=6 f=16\nsrc=с p p mit\nsrc=тобой n n dir f=53\nsrc=увидимся w w seh f=12\n"
           "src=. . . .\n"},
      },
      testkit::Direction::RussianToGerman, &WeWithIsIWith);
}

}  // namespace
}  // namespace mireld
