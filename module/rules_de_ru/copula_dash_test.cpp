/*
 * Runs DashForUnsaidCopula over word tables written one line per word and compares each result
 * with its expected table. Only the first case changes anything: the present sind between two
 * nominative nouns turns from a v entry writing * into a d entry writing -. The other two cases
 * hold sentences the rule must leave as they are, so their input and expected tables are equal.
 */
#include "module/rules_de_ru/copula_dash.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using CopulaDashTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(CopulaDashTest, DashForUnsaidCopula) {
  // The second case packs three clauses, split by commas, into one sentence: one with a pronoun
  // subject, one whose copula has the form не rather than *, and one whose predicate is an a entry
  // rather than a noun.
  RunEdits({
      {"two nouns: the unsaid copula writes the dash (Elefanten sind starke Tiere → Слоны - сильные животные)",
       "src=Elefanten n n слон c30=1 f=12\nsrc=sind base=sei v v * f=32\nsrc=starke a a сильн f=12\n"
       "src=Tiere n n животн c30=4 f=12\nsrc=. !! !! .\n",
       DashForUnsaidCopula,
       "src=Elefanten n n слон c30=1 f=12\nsrc=sind base=sei d d - f=32\nsrc=starke a a сильн f=12\n"
       "src=Tiere n n животн c30=4 f=12\nsrc=. !! !! .\n"},
      {"a pronoun subject, a negated copula and an adjective predicate stay",
       "src=er n n он f=11\nsrc=ist base=sei v v * f=31\nsrc=Arzt n n врач c30=1 f=11\nsrc=, ** ** ,\n"
       "src=Tom n n Том c30=1 f=11\nsrc=ist base=sei v v не f=31\nsrc=mein t t * f=11\nsrc=Freund n n друг c30=1 f=11\n"
       "src=, ** ** ,\nsrc=Tom n n Том c30=1 f=11\nsrc=ist base=sei v v * f=31\nsrc=müde a a устал\nsrc=. !! !! .\n",
       DashForUnsaidCopula,
       "src=er n n он f=11\nsrc=ist base=sei v v * f=31\nsrc=Arzt n n врач c30=1 f=11\nsrc=, ** ** ,\n"
       "src=Tom n n Том c30=1 f=11\nsrc=ist base=sei v v не f=31\nsrc=mein t t * f=11\nsrc=Freund n n друг c30=1 f=11\n"
       "src=, ** ** ,\nsrc=Tom n n Том c30=1 f=11\nsrc=ist base=sei v v * f=31\nsrc=müde a a устал\nsrc=. !! !! .\n"},
      {"das as the subject (это) stays: Das ist mein Bruder → Это мой брат",
       "src=Das n n это f=14\nsrc=ist base=sei v v * f=31\nsrc=mein t t * f=11\nsrc=Bruder n n брат c30=1 f=11\n"
       "src=. !! !! .\n",
       DashForUnsaidCopula,
       "src=Das n n это f=14\nsrc=ist base=sei v v * f=31\nsrc=mein t t * f=11\nsrc=Bruder n n брат c30=1 f=11\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
