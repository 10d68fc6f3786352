/*
 * Runs UnknownGenitiveName and PossessorNameAfterNoun on one-word-per-line tables and compares
 * each result with the expected table. Both passes loop while w < WordCount - 1, so a candidate
 * name must stand at least two words before the end, with the final sign last.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/possessor_names.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using PossessorNamesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Kens has an empty class and one reading, ends in a single s, starts with a capital and comes
// before the noun Hund, so it becomes a genitive name: base Ken, Russian Кен. Das passes every
// other test and is stopped only by the function-word check. In the third case, Kens follows des.
// Ottos is followed by a full stop, so NounAfter gives 0. Boss ends in ss.
TEST_F(PossessorNamesTest, UnknownGenitiveName) {
  RunEdits({
      {"an unknown word in -s before a noun is a name in the genitive, in Russian letters (Kens Hund)",
       "src=ist base=sei v v *\ncap=1 span=0 src=Kens \"\" \"\" Kens\ncap=1 src=Hund base=Hund n n собак c30=3 f=11,41\n"
       "src=. !! !! .\n",
       UnknownGenitiveName,
       "src=ist base=sei v v *\ncap=1 src=Kens base=Ken name=1 n n Кен c30=1 c32=1 k1=и1 f=21\n"
       "cap=1 src=Hund base=Hund n n собак c30=3 f=11,41\nsrc=. !! !! .\n"},
      {"a pronoun or article a small dictionary lacks is no name (Das Haus)",
       "cap=1 span=0 src=Das \"\" \"\" Das\ncap=1 src=Haus base=Haus n n дом c30=1 f=14\nsrc=. !! !! .\n",
       UnknownGenitiveName,
       "cap=1 span=0 src=Das \"\" \"\" Das\ncap=1 src=Haus base=Haus n n дом c30=1 f=14\nsrc=. !! !! .\n"},
      {"not after an article, nor before a word that is no noun, nor in -ss",
       "src=des t t *\ncap=1 span=0 src=Kens \"\" \"\" Kens\ncap=1 src=Hund base=Hund n n собак c30=3 f=11,41\n"
       "cap=1 span=0 src=Ottos \"\" \"\" Ottos\nsrc=. !! !! .\ncap=1 span=0 src=Boss \"\" \"\" Boss\n"
       "cap=1 src=Hund base=Hund n n собак c30=3 f=11,41\nsrc=. !! !! .\n",
       UnknownGenitiveName,
       "src=des t t *\ncap=1 span=0 src=Kens \"\" \"\" Kens\ncap=1 src=Hund base=Hund n n собак c30=3 f=11,41\n"
       "cap=1 span=0 src=Ottos \"\" \"\" Ottos\nsrc=. !! !! .\ncap=1 span=0 src=Boss \"\" \"\" Boss\n"
       "cap=1 src=Hund base=Hund n n собак c30=3 f=11,41\nsrc=. !! !! .\n"},
  });
}

// Toms, word 2, is its base Tom plus s with a capitalised Russian form, so it moves before word 4,
// after Katze. Peters passes over neues and lands after Auto. Vaters stays because отец starts
// lower case. Tom equals its base, so the -s test fails. In the last case, Toms is word 3 of 4,
// past the loop's end.
TEST_F(PossessorNamesTest, PossessorNameAfterNoun) {
  RunEdits({
      {"the name after its noun",
       "src=ist base=sei v v *\ncap=1 src=Toms base=Tom n n Том f=21\ncap=1 src=Katze base=Katze n n кош c30=3 f=13,43\n"
       "src=. !! !! .\n",
       PossessorNameAfterNoun,
       "src=ist base=sei v v *\ncap=1 src=Katze base=Katze n n кош c30=3 f=13,43\ncap=1 src=Toms base=Tom n n Том f=21\n"
       "src=. !! !! .\n"},
      {"after the adjectives of the group too",
       "src=mag base=mög v v люб\ncap=1 src=Peters base=Peter n n Петер f=21\nsrc=neues base=neu a a нов f=14,44\n"
       "cap=1 src=Auto base=Auto n n машин c30=3 f=14,44\nsrc=. !! !! .\n",
       PossessorNameAfterNoun,
       "src=mag base=mög v v люб\nsrc=neues base=neu a a нов f=14,44\ncap=1 src=Auto base=Auto n n машин c30=3 f=14,44\n"
       "cap=1 src=Peters base=Peter n n Петер f=21\nsrc=. !! !! .\n"},
      {"a genitive noun of the dictionaries stays (Vaters is no name)",
       "cap=1 src=Vaters base=Vater n n отец f=21\ncap=1 src=Auto base=Auto n n машин c30=3 f=14,44\nsrc=. !! !! .\n",
       PossessorNameAfterNoun,
       "cap=1 src=Vaters base=Vater n n отец f=21\ncap=1 src=Auto base=Auto n n машин c30=3 f=14,44\nsrc=. !! !! .\n"},
      {"a name not in the genitive stays",
       "cap=1 src=Tom base=Tom n n Том f=11\ncap=1 src=Katzen base=Katze n n кош c30=2 f=42\nsrc=. !! !! .\n",
       PossessorNameAfterNoun,
       "cap=1 src=Tom base=Tom n n Том f=11\ncap=1 src=Katzen base=Katze n n кош c30=2 f=42\nsrc=. !! !! .\n"},
      {"no noun after the name",
       "src=das base=das n n это\nsrc=ist base=sei v v *\ncap=1 src=Toms base=Tom n n Том f=21\nsrc=. !! !! .\n",
       PossessorNameAfterNoun,
       "src=das base=das n n это\nsrc=ist base=sei v v *\ncap=1 src=Toms base=Tom n n Том f=21\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
