/*
 * Checks CoordinatedVerbKeepsSubject on sentences written one word per line as source, classes,
 * Russian stem and fields. Each case gives a name, the input, the step and the expected sentence
 * after the step.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/coordinated_verbs.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using CoordinatedVerbsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(CoordinatedVerbsTest, CoordinatedVerbKeepsSubject) {
  // The traced results are as follows. machte's pairs 01,03,04 become 03,01,04 because kam's 03
  // matches and is swapped to the front. With nicht after und, the joint is found two words back.
  // getrunken has no pairs, so it takes gegessen's 02. weinen's 32 moves ahead of its 12. gingen
  // and gehe find no fitting pair and stay as they are. An opening Und has no word before it that
  // the loop reaches.
  RunEdits({
      {"a past of any gender takes the gender of the verb before",
       "src=Maria n n Мар c30=3 f=13\nsrc=kam v v при c30=3 f=03\nsrc=und c c и\n"
       "src=machte v v дела f=01,03,04 ; p p * c30=4\nsrc=Essen n n ед f=44\nsrc=. !! !! .\n",
       CoordinatedVerbKeepsSubject,
       "src=Maria n n Мар c30=3 f=13\nsrc=kam v v при c30=3 f=03\nsrc=und c c и\n"
       "src=machte v v дела f=03,01,04 ; p p * c30=4\nsrc=Essen n n ед f=44\nsrc=. !! !! .\n"},
      {"nicht, which the word rules put before the verb, between und and it: und konnte nicht schlafen",
       "src=Frau n n женщин c30=3 f=13\nsrc=kam v v при c30=3 f=03\nsrc=und c c и\nsrc=nicht d d не\n"
       "src=konnte v v мо f=01,03,04\nsrc=schlafen v v посп f=00\nsrc=. !! !! .\n",
       CoordinatedVerbKeepsSubject,
       "src=Frau n n женщин c30=3 f=13\nsrc=kam v v при c30=3 f=03\nsrc=und c c и\nsrc=nicht d d не\n"
       "src=konnte v v мо f=03,01,04\nsrc=schlafen v v посп f=00\nsrc=. !! !! .\n"},
      {"a participle without its auxiliary takes the past of the one before",
       "src=wir n n мы f=12\nsrc=haben d d * vk=\" \"\nsrc=gegessen v v е f=02\nsrc=und c c и\n"
       "src=getrunken v v п pk=g ; p p * c30=4\nsrc=. !! !! .\n",
       CoordinatedVerbKeepsSubject,
       "src=wir n n мы f=12\nsrc=haben d d * vk=\" \"\nsrc=gegessen v v е f=02\nsrc=und c c и\n"
       "src=getrunken v v п pk=g f=02 ; p p * c30=4\nsrc=. !! !! .\n"},
      {"a present keeps the person of the verb before among its own",
       "src=sie n n они f=32\nsrc=lachen v v смея f=32\nsrc=oder c c или\nsrc=weinen v v плач f=12,32\n"
       "src=. !! !! .\n",
       CoordinatedVerbKeepsSubject,
       "src=sie n n они f=32\nsrc=lachen v v смея f=32\nsrc=oder c c или\nsrc=weinen v v плач f=32,12\n"
       "src=. !! !! .\n"},
      {"a past of the other number has a subject of its own; a present does not take a past's features",
       "src=ich n n я f=11\nsrc=kam v v при f=01\nsrc=und c c и\nsrc=gingen v v ушл f=02\nsrc=. !! !! .\n"
       "src=ich n n я f=11\nsrc=kam v v при f=01\nsrc=und c c и\nsrc=gehe v v ид f=11\nsrc=. !! !! .\n",
       CoordinatedVerbKeepsSubject,
       "src=ich n n я f=11\nsrc=kam v v при f=01\nsrc=und c c и\nsrc=gingen v v ушл f=02\nsrc=. !! !! .\n"
       "src=ich n n я f=11\nsrc=kam v v при f=01\nsrc=und c c и\nsrc=gehe v v ид f=11\nsrc=. !! !! .\n"},
      {"und that opens the sentence has no verb before it",
       "src=Und c c и\nsrc=machte v v дела f=01,03 ; p p * c30=4\nsrc=sie n n она f=11\nsrc=? !! !! ?\n",
       CoordinatedVerbKeepsSubject,
       "src=Und c c и\nsrc=machte v v дела f=01,03 ; p p * c30=4\nsrc=sie n n она f=11\nsrc=? !! !! ?\n"},
  });
}

}  // namespace
}  // namespace mireld
