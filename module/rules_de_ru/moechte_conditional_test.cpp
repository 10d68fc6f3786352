/*
 * Checks MoechteAsKhotelBy on sentences given as word dumps: each case gives its name, the input
 * dump, the step to run and the expected dump.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/moechte_conditional.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using MoechteConditionalTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(MoechteConditionalTest, MoechteAsKhotelBy) {
  // In the expected dumps a converted verb gains wc=k and the first digit of its f= pair becomes 0
  // (11 → 01, 13 → 03, 32 → 02), whether the subject stands before it or after it. The last case
  // shows two words left as they were: mochte, whose base matches but whose form differs, and a
  // möchte whose reading is нрав rather than хо.
  RunEdits({
      {"ich möchte: the masculine past and бы (хотел бы)",
       "src=ich n n я f=11\nsrc=möchte base=mög v v хо vk=m f=11\nsrc=gehen v v ид f=43\nsrc=. !! !! .\n",
       MoechteAsKhotelBy,
       "src=ich n n я f=11\nsrc=möchte base=mög wc=k v v хо vk=m f=01\nsrc=gehen v v ид f=43\nsrc=. !! !! .\n"},
      {"sie in the singular before it: the feminine (она хотела бы)",
       "src=sie n n она f=13\nsrc=möchte base=mög v v хо vk=m f=13\nsrc=. !! !! .\n",
       MoechteAsKhotelBy,
       "src=sie n n она f=13\nsrc=möchte base=mög wc=k v v хо vk=m f=03\nsrc=. !! !! .\n"},
      {"a plural, the subject after it: the plural (Möchten Sie: хотели бы)",
       "cap=1 src=Möchten base=mög v v хо vk=m f=32\nsrc=Sie n n Вы f=32\nsrc=? !! !! ?\n",
       MoechteAsKhotelBy,
       "cap=1 src=Möchten base=mög wc=k v v хо vk=m f=02\nsrc=Sie n n Вы f=32\nsrc=? !! !! ?\n"},
      {"mochte, and möchte read as another verb, stay",
       "src=ich n n я f=11\nsrc=mochte base=mög v v хо vk=m f=01\nsrc=, !! !! ,\nsrc=er n n он f=13\n"
       "src=möchte base=mög v v нрав vk=m f=13\nsrc=. !! !! .\n",
       MoechteAsKhotelBy,
       "src=ich n n я f=11\nsrc=mochte base=mög v v хо vk=m f=01\nsrc=, !! !! ,\nsrc=er n n он f=13\n"
       "src=möchte base=mög v v нрав vk=m f=13\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
