/*
 * Tests BeiAsPri on three word tables, one line a word with " || " between a word's readings, each
 * paired with the table it must leave.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/bei_senses.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using BeiSensesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(BeiSensesTest, BeiAsPri) {
  // Bei Regen shows both edits: the readings у and около shrink to the first, which is rewritten
  // при, with c30 going from 2 to 6. bei der Arbeit needs Arbeit in places_with_na, and the third
  // case must come back unchanged.
  RunEdits({
      {"before a thing or an event: при with the prepositional (Bei Regen bleiben wir)",
       "src=Bei p p у c30=2 || src=Bei p p около c30=2\nsrc=Regen n n дожд f=31\nsrc=bleiben v v оста f=12\n"
       "src=. !! !! .\n",
       BeiAsPri,
       "src=Bei p p при c30=6\nsrc=Regen n n дожд f=31\nsrc=bleiben v v оста f=12\nsrc=. !! !! .\n"},
      {"a place of places_with_na: на (bei der Arbeit)",
       "src=bei p p у c30=2\nsrc=der t d *\nsrc=Arbeit base=Arbeit n n работ f=33\nsrc=. !! !! .\n", BeiAsPri,
       "src=bei p p на c30=6\nsrc=der t d *\nsrc=Arbeit base=Arbeit n n работ f=33\nsrc=. !! !! .\n"},
      {"a person, a pronoun and a name stay у (beim Arzt, bei uns, bei Maria)",
       "src=beim p p у c30=2\nsrc=Arzt sem=o n n врач f=31\nsrc=, ** ** ,\nsrc=bei p p у c30=2\nsrc=uns n n нас f=32\n"
       "src=, ** ** ,\nsrc=bei p p у c30=2\nsrc=Maria name=1 n n Мари f=33\nsrc=. !! !! .\n",
       BeiAsPri,
       "src=beim p p у c30=2\nsrc=Arzt sem=o n n врач f=31\nsrc=, ** ** ,\nsrc=bei p p у c30=2\nsrc=uns n n нас f=32\n"
       "src=, ** ** ,\nsrc=bei p p у c30=2\nsrc=Maria name=1 n n Мари f=33\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
