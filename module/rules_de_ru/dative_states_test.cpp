#include "module/rules_de_ru/dative_states.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using DativeStatesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(DativeStatesTest, DativeOfAState) {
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

}  // namespace
}  // namespace mireld
