#include <gtest/gtest.h>

#include "module/rules_de_ru/preposition_pairs.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {

namespace {

using PrepositionPairsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(PrepositionPairsTest, ZuAfterBis) {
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

}  // namespace
}  // namespace mireld
