/*
 * Checks NothingToInfinitive with the shared sentence-case fixture: each case gives a name, an
 * input sentence in the fixture's text form, the step to run and the text the sentence must read
 * as afterwards.
 */
#include "module/rules_de_ru/nothing_to_do.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using NothingToDoTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The cases cover a pronoun subject in the present, a noun subject in the past with an adverb
// between haben and nichts, and a perfect participle, which is no zu-infinitive, so that case's
// input and expected text are the same.
TEST_F(NothingToDoTest, NothingToInfinitive) {
  RunEdits({
      {"a pronoun, the present: Ich habe nichts zu essen → Мне нечего есть",
       "cap=1 src=Ich n n я f=11\nsrc=habe base=hab v v име f=11\nsrc=nichts n n ничего f=14\n"
       "src=zu p p к c30=3\nsrc=essen base=ess v v есть f=00\nsrc=. !! !! .\n",
       NothingToInfinitive,
       "cap=1 src=Ich d d мне f=11\nsrc=habe base=hab d d * f=11\nsrc=nichts d d нечего f=14\n"
       "src=zu p p к c30=3\nsrc=essen base=ess v v есть f=00\nsrc=. !! !! .\n"},
      {"a noun, the past, an adverb between: Tom hatte heute nichts zu tun → Тому было сегодня нечего сделать",
       "src=Tom n n Том c30=1 f=11\nsrc=hatte base=hab v v име f=31\nsrc=heute d d сегодня\n"
       "src=nichts n n ничего f=14\nsrc=zu p p к c30=3\nsrc=tun base=tu v v сдела f=00\nsrc=. !! !! .\n",
       NothingToInfinitive,
       "src=Tom n n Том c30=1 tc=3 f=11\nsrc=hatte base=hab d d было f=31\nsrc=heute d d сегодня\n"
       "src=nichts d d нечего f=14\nsrc=zu p p к c30=3\nsrc=tun base=tu v v сдела f=00\nsrc=. !! !! .\n"},
      {"a perfect is no infinitive: Ich habe nichts gegessen stays",
       "src=ich n n я f=11\nsrc=habe base=hab v v * f=11\nsrc=nichts n n ничего f=14\n"
       "src=gegessen base=ess v v ел f=01\nsrc=. !! !! .\n",
       NothingToInfinitive,
       "src=ich n n я f=11\nsrc=habe base=hab v v * f=11\nsrc=nichts n n ничего f=14\n"
       "src=gegessen base=ess v v ел f=01\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
