/*
 * Tests two of the es rules on sentences written one word per line. Each edit case runs a step on
 * its input and compares the result with the expected sentence, and each query case compares a
 * function's answer with the boolean given. The inputs differ by one fact at a time, so each case
 * pins one condition of the rule: where es stands, whether another nominative is in the clause,
 * and whether the past's form matches es.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/impersonal_es.h"
#include "module/rules_de_ru/past_aspect.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ImpersonalEsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Where the rule applies, es turns from n n оно into d d *, the same shape the auxiliary hat
// already has. geregnet's f=04 becomes f=01 after its noun дожд. The last two cases expect their
// input back unchanged.
TEST_F(ImpersonalEsTest, EsOfAnImpersonalPast) {
  RunEdits({
      {"es before the auxiliary: left out, the past takes its noun's gender",
       "src=Es n n оно c30=4 f=14\nsrc=hat d d * vk=\" \"\nec=1 src=geregnet v v и f=04 ; \"\" n дожд c30=1\n"
       "src=. !! !! .\n",
       EsOfAnImpersonalPast,
       "src=Es d d * c30=4 f=14\nsrc=hat d d * vk=\" \"\nsrc=geregnet ec=1 v v и f=01 ; \"\" n дожд c30=1\n"
       "src=. !! !! .\n"},
      {"es after the verb of an inverted clause, a verb without a noun",
       "src=Gestern d d вчера\nsrc=geklappt v w лад f=04\nsrc=es n n оно c30=4 f=14\nsrc=hat d d * vk=\" \"\n"
       "src=. !! !! .\n",
       EsOfAnImpersonalPast,
       "src=Gestern d d вчера\nsrc=geklappt v w лад f=04\nsrc=es d d * c30=4 f=14\nsrc=hat d d * vk=\" \"\n"
       "src=. !! !! .\n"},
      {"another nominative in the clause is the subject: es is its object",
       "src=das t d *\nsrc=Kind n n ребен c30=1 f=14,44\nsrc=hat d d * vk=\" \"\nsrc=gegessen v v е f=04\n"
       "src=es n n оно c30=4 f=14\nsrc=. !! !! .\n",
       EsOfAnImpersonalPast,
       "src=das t d *\nsrc=Kind n n ребен c30=1 f=14,44\nsrc=hat d d * vk=\" \"\nsrc=gegessen v v е f=04\n"
       "src=es n n оно c30=4 f=14\nsrc=. !! !! .\n"},
      {"a past of another gender is not es's; the copula is left to ImpersonalEs",
       "src=ich n n я f=11\nsrc=habe d d * vk=\" \"\nsrc=gemacht v v дела f=01\nsrc=es n n оно c30=4 f=14\n"
       "src=, ** ** ,\nsrc=es n n оно c30=4 f=14\nsrc=war v v был f=04\nsrc=ein t d *\nsrc=Fehler n n ошибк f=13\n"
       "src=. !! !! .\n",
       EsOfAnImpersonalPast,
       "src=ich n n я f=11\nsrc=habe d d * vk=\" \"\nsrc=gemacht v v дела f=01\nsrc=es n n оно c30=4 f=14\n"
       "src=, ** ** ,\nsrc=es n n оно c30=4 f=14\nsrc=war v v был f=04\nsrc=ein t d *\nsrc=Fehler n n ошибк f=13\n"
       "src=. !! !! .\n"},
  });
}

// Every query asks about word 2, the verb. Only the first case answers true: there es comes with a
// verb that carries the noun дожд and has the same f=04 as in the rule's positive edit.
TEST_F(ImpersonalEsTest, PhraseNamesItsSubject) {
  RunQueries({
      {"идти дождь with es: the imperfective tells what went on",
       "src=es n n оно f=14\nec=1 src=regnete v v по c30=3 f=04 ; \"\" n дожд c30=1\nsrc=. !! !! .\n",
       [](Sentence& sn) { return PhraseNamesItsSubject(sn, 2); }, true},
      {"a verb alone is no phrase",
       "src=es n n оно f=14\nsrc=klappte v w лад f=04\nsrc=. !! !! .\n",
       [](Sentence& sn) { return PhraseNamesItsSubject(sn, 2); }, false},
      {"without es in the clause the noun is an object",
       "src=Kind n n ребен f=14\nec=1 src=mochte v v испытыва f=04 ; \"\" n приязн c30=3\nsrc=. !! !! .\n",
       [](Sentence& sn) { return PhraseNamesItsSubject(sn, 2); }, false},
      {"a past of another gender is not es's",
       "src=es n n оно f=44\nec=1 src=regnete v v по c30=3 f=01 ; \"\" n дожд c30=1\nsrc=. !! !! .\n",
       [](Sentence& sn) { return PhraseNamesItsSubject(sn, 2); }, false},
  });
}

}  // namespace
}  // namespace mireld
