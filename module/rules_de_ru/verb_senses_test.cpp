/*
 * Checks that MoechteAsKhotet moves the хотеть reading of a möchte form to the front, while other
 * forms of mögen keep their reading order.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/verb_senses.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using VerbSensesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(VerbSensesTest, MoechteAsKhotet) {
  // Readings of one word are split by ||, and the expected text swaps the two while the rest stays
  // in place. Möchtest is capitalized and is the longest form, yet it still matches because
  // IsMoechte lowercases the word first. mag and mochte do not begin with the stem, so their
  // нравиться reading stays first.
  RunEdits({
      {"möchte takes хотеть before желать",
       "src=ich n n я f=11\nsrc=möchte base=mög v v жела vk=m f=11 || src=möchte base=mög v v хо vk=m f=11\n"
       "src=Kaffee n n коф f=41\nsrc=. !! !! .\n",
       MoechteAsKhotet,
       "src=ich n n я f=11\nsrc=möchte base=mög v v хо vk=m f=11 || src=möchte base=mög v v жела vk=m f=11\n"
       "src=Kaffee n n коф f=41\nsrc=. !! !! .\n"},
      {"with the capital of a question, the longest form",
       "src=Möchtest base=mög v v нрав vk=m f=21 || src=Möchtest base=mög v v хо vk=m f=21\n"
       "src=du n n ты f=11\nsrc=? !! !! ?\n",
       MoechteAsKhotet,
       "src=Möchtest base=mög v v хо vk=m f=21 || src=Möchtest base=mög v v нрав vk=m f=21\n"
       "src=du n n ты f=11\nsrc=? !! !! ?\n"},
      {"mag and mochte keep their order",
       "src=ich n n я f=11\nsrc=mag base=mög v v нрав vk=m f=11 || src=mag base=mög v v хо vk=m f=11\n"
       "src=ihn n n его f=41\nsrc=und c c и\nsrc=sie n n она f=11\n"
       "src=mochte base=mög v v нрав vk=m f=03 || src=mochte base=mög v v хо vk=m f=03\nsrc=ihn n n его f=41\n"
       "src=. !! !! .\n",
       MoechteAsKhotet,
       "src=ich n n я f=11\nsrc=mag base=mög v v нрав vk=m f=11 || src=mag base=mög v v хо vk=m f=11\n"
       "src=ihn n n его f=41\nsrc=und c c и\nsrc=sie n n она f=11\n"
       "src=mochte base=mög v v нрав vk=m f=03 || src=mochte base=mög v v хо vk=m f=03\nsrc=ihn n n его f=41\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
