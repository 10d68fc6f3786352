/*
 * Cases for the two passes that say a German preposition pair with one Russian preposition. Each
 * case names the sentence, gives it one word per line, names the pass, and gives the text expected
 * after it. The DateRangeVonBis inputs with zu are written as ZuAfterBis leaves them: bis unsaid
 * and zu holding до. This checks the order the header asks for, ZuAfterBis first.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/preposition_pairs.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {

namespace {

using PrepositionPairsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// ZuAfterBis copies the preposition reading of bis onto zu and writes bis as unsaid.
TEST_F(PrepositionPairsTest, ZuAfterBis) {
  // bis's "p p до c30=2" becomes "d d * c30=2", and zu's "к c30=3" becomes "до c30=2". Other
  // readings of either word are dropped. A zu that is no preposition ("1 1 *"), or a bis with only
  // its "пока" reading, leaves the sentence as given.
  RunEdits({
      {"bis zum Bahnhof: zu takes до and its genitive, bis writes nothing",
       "src=bis p p до c30=2 || src=bis 2 2 пока\nsrc=zu p p к c30=3\nsrc=dem t d *\nsrc=Bahnhof n n вокзал f=31\n"
       "src=. !! !! .\n",
       ZuAfterBis,
       "src=bis d d * c30=2\nsrc=zu p p до c30=2\nsrc=dem t d *\nsrc=Bahnhof n n вокзал f=31\nsrc=. !! !! .\n"},
      {"bis zu 40 Zentimeter",
       "src=bis p p до c30=2\nsrc=zu p p к c30=3 || src=zu d d слишком\nsrc=40 01 01 40\n"
       "src=Zentimeter n n сантиметр f=32\nsrc=. !! !! .\n",
       ZuAfterBis,
       "src=bis d d * c30=2\nsrc=zu p p до c30=2\nsrc=40 01 01 40\nsrc=Zentimeter n n сантиметр f=32\nsrc=. !! !! .\n"},
      {"zu before an infinitive is no preposition",
       "src=bis p p до c30=2\nsrc=zu 1 1 *\nsrc=kommen v v прийти\nsrc=. !! !! .\n", ZuAfterBis,
       "src=bis p p до c30=2\nsrc=zu 1 1 *\nsrc=kommen v v прийти\nsrc=. !! !! .\n"},
      {"bis with no preposition reading (the conjunction) stays",
       "src=bis 2 2 пока\nsrc=zu p p к c30=3\nsrc=dem t d *\nsrc=Bahnhof n n вокзал f=31\nsrc=. !! !! .\n", ZuAfterBis,
       "src=bis 2 2 пока\nsrc=zu p p к c30=3\nsrc=dem t d *\nsrc=Bahnhof n n вокзал f=31\nsrc=. !! !! .\n"},
  });
}

// DateRangeVonBis needs a number after von (articles passed over), and bis, or zu after it, before
// a number and a month.
TEST_F(PrepositionPairsTest, DateRangeVonBis) {
  // In the first case the article dem between von and 3 is passed over. von becomes с and bis
  // becomes по, both keeping c30=2. In the second case zu, not the unsaid bis, turns from до into
  // по. "von 8 bis 12 Uhr" stays, since Uhr is no month.
  RunEdits({
      {"vom 3. bis 5. Mai: с and по, both with the genitive",
       "src=von p p от c30=2\nsrc=dem t d *\nsrc=3 a a 3 c30=\\x02\nsrc=bis p p до c30=2\nsrc=5 a a 5 c30=\\x02\n"
       "src=Mai base=Mai n n май f=41\nsrc=. !! !! .\n",
       DateRangeVonBis,
       "src=von p p с c30=2\nsrc=dem t d *\nsrc=3 a a 3 c30=\\x02\nsrc=bis p p по c30=2\nsrc=5 a a 5 c30=\\x02\n"
       "src=Mai base=Mai n n май f=41\nsrc=. !! !! .\n"},
      {"vom 10. bis zum 20. Juli: the zu ZuAfterBis gave до says по",
       "src=von p p от c30=2\nsrc=dem t d *\nsrc=10 a a 10 c30=\\x02\nsrc=bis d d * c30=2\nsrc=zu p p до c30=2\n"
       "src=dem t d *\nsrc=20 a a 20 c30=\\x02\nsrc=Juli base=Juli n n июль f=31\nsrc=. !! !! .\n",
       DateRangeVonBis,
       "src=von p p с c30=2\nsrc=dem t d *\nsrc=10 a a 10 c30=\\x02\nsrc=bis d d * c30=2\nsrc=zu p p по c30=2\n"
       "src=dem t d *\nsrc=20 a a 20 c30=\\x02\nsrc=Juli base=Juli n n июль f=31\nsrc=. !! !! .\n"},
      {"places and hours stay (von Berlin bis Hamburg, von 8 bis 12 Uhr)",
       "src=von p p от c30=2\nsrc=8 a a 8 c30=\\x02\nsrc=bis p p до c30=2\nsrc=12 a a 12 c30=\\x02\n"
       "src=Uhr base=Uhr n n час f=42\nsrc=. !! !! .\n",
       DateRangeVonBis,
       "src=von p p от c30=2\nsrc=8 a a 8 c30=\\x02\nsrc=bis p p до c30=2\nsrc=12 a a 12 c30=\\x02\n"
       "src=Uhr base=Uhr n n час f=42\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
