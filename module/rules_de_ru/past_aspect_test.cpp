/*
 * Runs the past-aspect queries on sentences built from rows. Each case names a sentence, a lambda
 * calling one query at a word index counted from 1, and the boolean expected.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/past_aspect.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using PastAspectTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(PastAspectTest, ClauseTellsCompletedAct) {
  // Shared by two cases: word 3 is gegessen in the nachdem clause, and word 6 is gingen in the
  // main clause after the comma, which is expected not to see the subordinator.
  const char* nachdem =
      "src=Nachdem 2 2 \"после того как\"\nsrc=wir n n мы f=12\nsrc=gegessen v v е f=02\nsrc=hatten v v * f=32\n"
      "src=, ** ** ,\nsrc=gingen v v пош f=02\nsrc=wir n n мы f=12\nsrc=. !! !! .\n";
  RunQueries({
      {"a clause that nachdem opens", nachdem, [](Sentence& sn) { return ClauseTellsCompletedAct(sn, 3); }, true},
      {"not the main clause after it", nachdem, [](Sentence& sn) { return ClauseTellsCompletedAct(sn, 6); },
       false},
      {"sobald",
       "src=Sobald 2 2 \"как только\"\nsrc=sie n n они f=32\nsrc=gespielt v v игра f=02\nsrc=hatten v v * f=32\n"
       "src=. !! !! .\n",
       [](Sentence& sn) { return ClauseTellsCompletedAct(sn, 3); }, true},
      {"the pluperfect with hatte in a main clause",
       "src=Er n n он f=11\nsrc=hatte v v * f=31\nsrc=schon d d уже\nsrc=geschlafen v v спа f=01\nsrc=. !! !! .\n",
       [](Sentence& sn) { return ClauseTellsCompletedAct(sn, 4); }, true},
      {"the perfect with hat is none",
       "src=Tom n n Том f=11\nsrc=hat v v * f=31\nsrc=geschlafen v v спа f=01\nsrc=. !! !! .\n",
       [](Sentence& sn) { return ClauseTellsCompletedAct(sn, 3); }, false},
      {"a clause that als opens is none",
       "src=Als 2 2 когда\nsrc=er n n он f=11\nsrc=schlief v v спа f=01\nsrc=, ** ** ,\nsrc=kam v v приш f=01\n"
       "src=ich n n я f=11\nsrc=. !! !! .\n",
       [](Sentence& sn) { return ClauseTellsCompletedAct(sn, 3); }, false},
  });
}

// The participle rows hold two readings joined by ||, an imperfective stem and its по- form, so
// that PerfectiveIsOnlyAWhile can strip по- and find the rest among them.
TEST_F(PastAspectTest, PerfectiveIsOnlyAWhile) {
  // angerufen has the same shape as geschlafen (звон and позвон) yet is expected to give false;
  // this is the case the object-case lexicon check answers.
  RunQueries({
      {"по- of a verb without an object: for a while (geschlafen: поспал)",
       "src=Tom n n Том f=11\nsrc=hat v v * f=31\nsrc=geschlafen v v спа c30=0 f=01 || src=geschlafen v v поспа c30=3 f=01\n"
       "src=. !! !! .\n",
       [](Sentence& sn) { return PerfectiveIsOnlyAWhile(sn, 3); }, true},
      {"по- of a verb with an object of its own case completes the act (angerufen: позвонил)",
       "src=Er n n он f=11\nsrc=hat v v * f=31\nsrc=angerufen v v звон c30=0 f=01 || src=angerufen v v позвон c30=3 f=01\n"
       "src=. !! !! .\n",
       [](Sentence& sn) { return PerfectiveIsOnlyAWhile(sn, 3); }, false},
  });
}

}  // namespace
}  // namespace mireld
