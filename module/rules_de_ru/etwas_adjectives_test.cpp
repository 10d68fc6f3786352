/*
 * Tests AdjectiveAfterEtwas and EtwasAsABit on rows that end in a full stop. The full stop keeps
 * the word after etwas off the sentence's last word, where both loops stop.
 */
#include "module/rules_de_ru/etwas_adjectives.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using EtwasAdjectivesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Where Neues has both an adjective and a noun reading, joined by ||, only the adjective survives.
// The added fields differ only in tc: 1 after etwas and 2 after nichts, matching the nominative
// and genitive the rule picks. Both get tg=4 for the neuter.
TEST_F(EtwasAdjectivesTest, AdjectiveAfterEtwas) {
  // etwas Zeit stays because Zeit has no adjective reading. für etwas Neues stays because a
  // preposition stands before etwas.
  RunEdits({
      {"etwas: the neuter nominative, the adjective's reading kept: etwas Neues → что-то новое",
       "src=etwas n d что-то f=14\n"
       "cap=1 src=Neues base=neu a a нов k1=01 || src=Neues base=Neue n n новост c30=3 f=14\nsrc=. !! !! .\n",
       AdjectiveAfterEtwas,
       "src=etwas n d что-то f=14\ncap=1 src=Neues base=neu a a нов k1=01 tc=1 tg=4\nsrc=. !! !! .\n"},
      {"nichts: the genitive: nichts Neues → ничего нового",
       "src=nichts n d ничего f=14\ncap=1 src=Neues base=neu a a нов k1=01\nsrc=. !! !! .\n",
       AdjectiveAfterEtwas,
       "src=nichts n d ничего f=14\ncap=1 src=Neues base=neu a a нов k1=01 tc=2 tg=4\nsrc=. !! !! .\n"},
      {"a noun alone stays: etwas Zeit",
       "src=etwas n d что-то f=14\ncap=1 src=Zeit n n врем c30=4 f=13\nsrc=. !! !! .\n",
       AdjectiveAfterEtwas,
       "src=etwas n d что-то f=14\ncap=1 src=Zeit n n врем c30=4 f=13\nsrc=. !! !! .\n"},
      {"after a preposition the case is its own: für etwas Neues stays",
       "src=für p p для c30=2\nsrc=etwas n d что-то f=44\ncap=1 src=Neues base=neu a a нов k1=01\nsrc=. !! !! .\n",
       AdjectiveAfterEtwas,
       "src=für p p для c30=2\nsrc=etwas n d что-то f=44\ncap=1 src=Neues base=neu a a нов k1=01\nsrc=. !! !! .\n"},
  });
}

// etwas becomes d d немного where the next word is a lower-case adjective or adverb with no noun
// or adjective after it. kaltes fails because Wasser follows it. Etwas as word 1 lies below the
// loop's start at 2.
TEST_F(EtwasAdjectivesTest, EtwasAsABit) {
  RunEdits({
      {"before a predicate adjective: Ich bin etwas müde → немного",
       "src=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=etwas n n что-то f=14\nsrc=müde a a устал\n"
       "src=. !! !! .\n",
       EtwasAsABit,
       "src=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=etwas d d немного f=14\nsrc=müde a a устал\n"
       "src=. !! !! .\n"},
      {"before an adverb: Komm etwas später", "src=komm v v приход f=41\nsrc=etwas n n что-то f=14\n"
       "src=später d d позже\nsrc=. !! !! .\n",
       EtwasAsABit,
       "src=komm v v приход f=41\nsrc=etwas d d немного f=14\nsrc=später d d позже\nsrc=. !! !! .\n"},
      {"an adjective before its noun is an attribute: etwas kaltes Wasser stays",
       "src=ich n n я f=11\nsrc=möchte v v хоч f=11\nsrc=etwas n n что-то f=14\nsrc=kaltes a a холодн f=44\n"
       "src=Wasser n n вод f=44\nsrc=. !! !! .\n",
       EtwasAsABit,
       "src=ich n n я f=11\nsrc=möchte v v хоч f=11\nsrc=etwas n n что-то f=14\nsrc=kaltes a a холодн f=44\n"
       "src=Wasser n n вод f=44\nsrc=. !! !! .\n"},
      {"first in the sentence it is the subject: Etwas stimmt nicht",
       "cap=1 src=Etwas n n что-то f=14\nsrc=nicht d d не\nsrc=. !! !! .\n", EtwasAsABit,
       "cap=1 src=Etwas n n что-то f=14\nsrc=nicht d d не\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
