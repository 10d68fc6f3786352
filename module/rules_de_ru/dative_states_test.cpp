/*
 * Tests DativeOfAState and DativeOfABecoming on sentences given as testkit rows, one row per word.
 * Each case names the rule and gives the rows expected after it. A rewritten dative pronoun
 * changes its class letters from n n to d d and carries its whole Russian form (м becomes мне).
 * The predicate adjective becomes d d with its adverb in -о. Cases that must not change pass their
 * input again as the expected text.
 */
#include "module/rules_de_ru/dative_states.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using DativeStatesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The state cases are a dative before the copula, a dative after it in a question, a dative noun
// with nicht between, and two clauses with a subject of their own. The rewritten copula only gains
// tg=4 and keeps its stem (* or б) as it was.
TEST_F(DativeStatesTest, DativeOfAState) {
  // In the dative noun case the article and the noun keep their rows; only the copula and the
  // adjective are rewritten.
  RunEdits({
      {"a dative pronoun before sein: Mir ist kalt → Мне холодно",
       "cap=1 src=Mir n n м f=11\nsrc=ist base=sei v v * f=31\nsrc=kalt a a холодн\nsrc=. !! !! .\n",
       DativeOfAState,
       "cap=1 src=Mir d d мне f=11\nsrc=ist base=sei v v * tg=4 f=31\nsrc=kalt d d холодно\nsrc=. !! !! .\n"},
      {"a question, the polite Ihnen after the copula: Ist Ihnen kalt? → Вам холодно?",
       "cap=1 src=Ist base=sei v v * f=31\nsrc=Ihnen n n Вам f=31\nsrc=kalt a a холодн\nsrc=? !! !! ?\n",
       DativeOfAState,
       "cap=1 src=Ist base=sei v v * tg=4 f=31\nsrc=Ihnen d d Вам f=31\nsrc=kalt d d холодно\nsrc=? !! !! ?\n"},
      {"a dative noun, the past, nicht between: Dem Mann war nicht kalt → Мужчине не было холодно",
       "src=Dem t t * f=31\nsrc=Mann n n мужчин c30=1 f=31\nsrc=nicht d d не\nsrc=war base=sei v v б f=01\n"
       "src=kalt a a холодн\nsrc=. !! !! .\n",
       DativeOfAState,
       "src=Dem t t * f=31\nsrc=Mann n n мужчин c30=1 f=31\nsrc=nicht d d не\nsrc=war base=sei v v б tg=4 f=01\n"
       "src=kalt d d холодно\nsrc=. !! !! .\n"},
      {"a nominative in the clause is its subject: Mir ist das egal stays",
       "cap=1 src=Mir n n м f=11\nsrc=ist base=sei v v * f=31\nsrc=das n n это f=14\nsrc=klar a a ясн\n"
       "src=. !! !! .\n",
       DativeOfAState,
       "cap=1 src=Mir n n м f=11\nsrc=ist base=sei v v * f=31\nsrc=das n n это f=14\nsrc=klar a a ясн\n"
       "src=. !! !! .\n"},
      {"a subject pronoun is no dative: Ich bin kalt stays",
       "cap=1 src=Ich n n я f=11\nsrc=bin base=sei v v * f=11\nsrc=kalt a a холодн\nsrc=. !! !! .\n",
       DativeOfAState,
       "cap=1 src=Ich n n я f=11\nsrc=bin base=sei v v * f=11\nsrc=kalt a a холодн\nsrc=. !! !! .\n"},
  });
}

// In the present, the verb row's stem ста becomes станов, and its class letters, c30 and k1 fields
// change. The past wurde keeps ста and those fields, but its feature list f=01,03,04 narrows to
// f=04.
TEST_F(DativeStatesTest, DativeOfABecoming) {
  // The last two cases keep werden: one has a subject er of its own, and one is a passive whose
  // verb carries * instead of ста, with a participle after it.
  RunEdits({
      {"the present is становится: Mir wird kalt → Мне становится холодно",
       "cap=1 src=Mir n n м f=31\nsrc=wird base=werd v v ста c30=3 k1=14 f=31\nsrc=kalt a a холодн\nsrc=. !! !! .\n",
       DativeOfABecoming,
       "cap=1 src=Mir d d мне f=31\nsrc=wird base=werd v w станов c30=0 k1=DG f=31\n"
       "src=kalt d d холодно\nsrc=. !! !! .\n"},
      {"the past is стало, a dative noun: Dem Kind wurde schlecht → Ребенку стало плохо",
       "src=Dem t t * f=31\nsrc=Kind n n ребен c30=1 f=34\nsrc=wurde base=werd v v ста c30=3 k1=14 f=01,03,04\n"
       "src=schlecht a a плох\nsrc=. !! !! .\n",
       DativeOfABecoming,
       "src=Dem t t * f=31\nsrc=Kind n n ребен c30=1 f=34\n"
       "src=wurde base=werd v v ста c30=3 k1=14 f=04\nsrc=schlecht d d плохо\nsrc=. !! !! .\n"},
      {"a question, the dative after the verb: Wird dir nicht warm? → ... тебе не ... тепло?",
       "cap=1 src=Wird base=werd v v ста c30=3 k1=14 f=31\nsrc=dir n n т f=31\nsrc=nicht d d не\n"
       "src=warm a a тепл\nsrc=? !! !! ?\n",
       DativeOfABecoming,
       "cap=1 src=Wird base=werd v w станов c30=0 k1=DG f=31\nsrc=dir d d тебе f=31\nsrc=nicht d d не\n"
       "src=warm d d тепло\nsrc=? !! !! ?\n"},
      {"a nominative is the subject, стать stays: Er wird krank",
       "src=er n n он f=11\nsrc=wird base=werd v v ста c30=3 k1=14 f=31\nsrc=krank a a больн\nsrc=. !! !! .\n",
       DativeOfABecoming,
       "src=er n n он f=11\nsrc=wird base=werd v v ста c30=3 k1=14 f=31\nsrc=krank a a больн\nsrc=. !! !! .\n"},
      {"the passive's werden is no стать: Mir wurde geholfen stays",
       "cap=1 src=Mir n n м f=31\nsrc=wurde base=werd v v * f=01\nsrc=geholfen base=helf s s помог\n"
       "src=. !! !! .\n",
       DativeOfABecoming,
       "cap=1 src=Mir n n м f=31\nsrc=wurde base=werd v v * f=01\nsrc=geholfen base=helf s s помог\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
