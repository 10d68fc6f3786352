/*
 * Checks SpouseAfterPossessive on word tables written as text, one line per word, with || between
 * a word's alternative readings.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/spouse_nouns.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using SpouseNounsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Each case gives a name, the input table, the rule and the expected table. A possessive right
// before Frau, and one before an adjective before Mann, both leave only the spouse reading. After
// die, which is no possessive, both readings of Frau stay.
TEST_F(SpouseNounsTest, SpouseAfterPossessive) {
  RunEdits({
      {"meine Frau is the wife",
       "cap=1 src=Meine base=mein t r мо k1=71\nsrc=Frau base=Frau n n женщин c30=3 f=13 || src=Frau base=Frau n n жен "
       "c30=3 f=13\nsrc=kocht v v готов f=31\nsrc=. !! !! .\n",
       SpouseAfterPossessive,
       "cap=1 src=Meine base=mein t r мо k1=71\nsrc=Frau base=Frau n n жен c30=3 f=13\nsrc=kocht v v готов f=31\n"
       "src=. !! !! .\n"},
      {"ihren Mann past an adjective is the husband",
       "src=liebt v v люб f=31\nsrc=ihren base=ihr a d ее\nsrc=lieben base=lieb a a мил k1=03 f=41\n"
       "src=Mann base=Mann n n мужчин c30=1 f=41 || src=Mann base=Mann n n муж c30=1 f=41\nsrc=. !! !! .\n",
       SpouseAfterPossessive,
       "src=liebt v v люб f=31\nsrc=ihren base=ihr a d ее\nsrc=lieben base=lieb a a мил k1=03 f=41\n"
       "src=Mann base=Mann n n муж c30=1 f=41\nsrc=. !! !! .\n"},
      {"die Frau stays the woman",
       "cap=1 src=Die base=die t d *\nsrc=Frau base=Frau n n женщин c30=3 f=13 || src=Frau base=Frau n n жен c30=3 "
       "f=13\nsrc=. !! !! .\n",
       SpouseAfterPossessive,
       "cap=1 src=Die base=die t d *\nsrc=Frau base=Frau n n женщин c30=3 f=13 || src=Frau base=Frau n n жен c30=3 "
       "f=13\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
