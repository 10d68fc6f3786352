/*
 * Runs the whole German build on sentences with a verb of going and an infinitive after it. An
 * infinitive after a listed verb stays bare and takes the German place: after its object, before a
 * participle, and after не. A verb off the list keeps its comma and zu.
 */
#include "module/rules_ru_de/german_going_to_do.h"

#include <gtest/gtest.h>

#include "module/rules_ru_de/german_sentence.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanGoingToDoTest : public testkit::ContextCaseTest {};

TEST_F(GermanGoingToDoTest, BareInfinitiveAfterAVerbOfGoing) {
  // The base field of the going verb decides each case. In these cases и and по are on the list
  // and при is not, so only the last sentence gets a comma and zu.
  RunGermanText(BuildGermanSentence, {
      {"a simple form: no comma, no zu",
       "src=я n n ich f=11\nsrc=иду base=и v v gehe f=11\nsrc=спать v v schlafen f=00\nsrc=. . . .\n",
       "ich gehe schlafen ."},
      {"its object stays before it",
       "src=я n n ich f=11\nsrc=иду base=и v v gehe f=11\nsrc=покупать v v kaufen f=00\n"
       "src=хлеб n n \"das Brot\" f=41\nsrc=. . . .\n",
       "ich gehe Brot kaufen ."},
      {"a composed form: the infinitive before the participle",
       "src=он n n er f=11\nsrc=пошёл base=по v v \"ist gegangen\" f=11\nsrc=покупать v v kaufen f=00\n"
       "src=хлеб n n \"das Brot\" f=41\nsrc=. . . .\n",
       "er ist Brot kaufen gegangen ."},
      {"the future's не goes before the infinitive",
       "src=я n n ich f=11\nsrc=не d d nicht\nsrc=пойду base=по v v \"werde gehen\" f=11\n"
       "src=работать v v arbeiten f=00\nsrc=. . . .\n",
       "ich werde nicht arbeiten gehen ."},
      {"a verb not of the list keeps its zu-clause",
       "src=он n n er f=11\nsrc=пришёл base=при v v \"ist gekommen\" f=11\nsrc=помочь v v helfen f=00\nsrc=. . . .\n",
       "er ist gekommen , zu helfen ."},
  });
}

}  // namespace
}  // namespace mireld
