/*
 * Checks NegativeWordNegatesVerb and BisAsPokaNe. Each case runs the rule on a sentence given one
 * word per line and compares the result with the expected lines, so the unchanged cases pin down
 * where не must not be added.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/negative_words.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using NegativeWordsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In the first case habe carries * and keeps it, so не goes on the participle gesagt, and nichts,
// found after the verb, is moved right before it.
TEST_F(NegativeWordsTest, NegativeWordNegatesVerb) {
  // The second case holds two clauses split at the comma. In the first, the copula's * is replaced
  // by не alone. In the second, niemandem moves before kann and the infinitive helfen stays plain.
  // The passive cases negate the s participle, and nie or nichts already before it is not moved. A
  // nicht in the clause blocks everything. nichts Neues negates the verb but stays in place, and
  // nichts zu essen leaves the sentence whole.
  RunEdits({
      {"an object after the verb: не on the verb, the pronoun before it",
       "src=ich n n я f=11\nsrc=habe d d *\nsrc=gesagt v v сказа f=01\nsrc=nichts n d ничего f=44\n"
       "src=. !! !! .\n",
       NegativeWordNegatesVerb,
       "src=ich n n я f=11\nsrc=habe d d *\nsrc=nichts n d ничего f=44\nsrc=gesagt v v \"не сказа\" f=01\n"
       "src=. !! !! .\n"},
      {"nie before the copula Russian leaves out; the modal, not the infinitive",
       "src=ich n n я f=11\nsrc=nie d d никогда\nsrc=bin v v * vk=s f=11\nsrc=krank a a больн\nsrc=, ** ** ,\n"
       "src=aber c c но\nsrc=er n n он f=11\nsrc=kann v v мож vk=m f=31\nsrc=niemandem n n никому f=31\n"
       "src=helfen v v помочь f=00\nsrc=. !! !! .\n",
       NegativeWordNegatesVerb,
       "src=ich n n я f=11\nsrc=nie d d никогда\nsrc=bin v v не vk=s f=11\nsrc=krank a a больн\nsrc=, ** ** ,\n"
       "src=aber c c но\nsrc=er n n он f=11\nsrc=niemandem n n никому f=31\nsrc=kann v v \"не мож\" vk=m f=31\n"
       "src=helfen v v помочь f=00\nsrc=. !! !! .\n"},
      {"the passive's participle takes не, nie before it",
       "src=die t d * f=13\nsrc=Tür n n двер f=13\nsrc=wurde d d *\nsrc=nie d d никогда\n"
       "src=geöffnet s v открыт f=03\nsrc=. !! !! .\n",
       NegativeWordNegatesVerb,
       "src=die t d * f=13\nsrc=Tür n n двер f=13\nsrc=wurde d d *\nsrc=nie d d никогда\n"
       "src=geöffnet s v \"не открыт\" f=03\nsrc=. !! !! .\n"},
      {"nichts as the passive's subject",
       "src=nichts n d ничего f=14\nsrc=wurde d d *\nsrc=gestohlen s v украден f=04\nsrc=. !! !! .\n",
       NegativeWordNegatesVerb,
       "src=nichts n d ничего f=14\nsrc=wurde d d *\nsrc=gestohlen s v \"не украден\" f=04\nsrc=. !! !! .\n"},
      {"a clause with its own negation is left alone",
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=sagt v v говор f=31\nsrc=nie d d никогда\nsrc=. !! !! .\n",
       NegativeWordNegatesVerb,
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=sagt v v говор f=31\nsrc=nie d d никогда\nsrc=. !! !! .\n"},
      {"nichts before a noun group or a zu-infinitive stays where it is",
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=nichts n d ничего f=44\nsrc=Neues n n нового f=44\n"
       "src=. !! !! .\n",
       NegativeWordNegatesVerb,
       "src=ich n n я f=11\nsrc=weiß v v \"не зна\" f=11\nsrc=nichts n d ничего f=44\nsrc=Neues n n нового f=44\n"
       "src=. !! !! .\n"},
      {"nichts zu + infinitive is a construction of its own",
       "src=ich n n я f=11\nsrc=habe v v име f=11\nsrc=nichts n d ничего f=44\nsrc=zu d d *\n"
       "src=essen v v есть f=00\nsrc=. !! !! .\n",
       NegativeWordNegatesVerb,
       "src=ich n n я f=11\nsrc=habe v v име f=11\nsrc=nichts n d ничего f=44\nsrc=zu d d *\n"
       "src=essen v v есть f=00\nsrc=. !! !! .\n"},
  });
}

// не goes on the verb that closes the bis clause, whether the main clause comes before or after
// that clause.
TEST_F(NegativeWordsTest, BisAsPokaNe) {
  // A clause with nicht keeps its one не. bis as a preposition, marked p p with a noun after it,
  // opens no clause. Both sentences come out unchanged.
  RunEdits({
      {"the verb that ends the clause takes не",
       "src=warte v v подожд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=ich n n я f=11\n"
       "src=komme v v прид f=11\nsrc=. !! !! .\n",
       BisAsPokaNe,
       "src=warte v v подожд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=ich n n я f=11\n"
       "src=komme v v \"не прид\" f=11\nsrc=. !! !! .\n"},
      {"a noun subject, the main clause after it",
       "src=bis c c пока\nsrc=die t d * f=13\nsrc=Anzeige n n индикатор f=11\nsrc=blinkt v v мигн f=31\n"
       "src=, ** ** ,\nsrc=halten v v держ f=42\nsrc=. !! !! .\n",
       BisAsPokaNe,
       "src=bis c c пока\nsrc=die t d * f=13\nsrc=Anzeige n n индикатор f=11\nsrc=blinkt v v \"не мигн\" f=31\n"
       "src=, ** ** ,\nsrc=halten v v держ f=42\nsrc=. !! !! .\n"},
      {"a clause negated already keeps its one не",
       "src=warte v v жд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=er n n он f=11\nsrc=nicht d d не\n"
       "src=schläft v v спит f=31\nsrc=. !! !! .\n",
       BisAsPokaNe,
       "src=warte v v жд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=er n n он f=11\nsrc=nicht d d не\n"
       "src=schläft v v спит f=31\nsrc=. !! !! .\n"},
      {"the preposition bis is no clause",
       "src=ich n n я f=11\nsrc=bleibe v v остаюсь f=11\nsrc=bis p p до c30=2 c32=4\n"
       "src=Montag n n понедельник f=41\nsrc=. !! !! .\n",
       BisAsPokaNe,
       "src=ich n n я f=11\nsrc=bleibe v v остаюсь f=11\nsrc=bis p p до c30=2 c32=4\n"
       "src=Montag n n понедельник f=41\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
