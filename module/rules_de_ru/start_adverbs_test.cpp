/*
 * Checks WholeAdverbAtStart on sentences whose first word has two readings. Each case gives a
 * name, the input table, the rule and the expected table.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/start_adverbs.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using StartAdverbsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Leider's adverb reading has base leider, equal to the lowered word, so before kann the leid
// reading goes. Before the noun Tom nothing changes. Später's adverb reading has base spät, not
// später, so none of its readings counts as an adverb as written, and both stay.
TEST_F(StartAdverbsTest, WholeAdverbAtStart) {
  RunEdits({
      {"before a verb the adverb as written: Leider kann ich nicht kommen",
       "src=Leider base=leid a d жаль || src=Leider base=leider d d \"к сожалению\"\nsrc=kann v v мо f=11\n"
       "src=ich n n я f=11\nsrc=. !! !! .\n",
       WholeAdverbAtStart,
       "src=Leider base=leider d d \"к сожалению\"\nsrc=kann v v мо f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n"},
      {"before a noun the readings stay",
       "src=Leider base=leid a d жаль || src=Leider base=leider d d \"к сожалению\"\nsrc=Tom n n Том f=11\n"
       "src=kommt v v приход f=31\nsrc=. !! !! .\n",
       WholeAdverbAtStart,
       "src=Leider base=leid a d жаль || src=Leider base=leider d d \"к сожалению\"\nsrc=Tom n n Том f=11\n"
       "src=kommt v v приход f=31\nsrc=. !! !! .\n"},
      {"an adverb of another base is no adverb as written: Später (spät) stays",
       "src=Später base=spät a a поздн || src=Später base=spät d d поздно\nsrc=kam v v пришёл f=01\n"
       "src=er n n он f=11\nsrc=. !! !! .\n",
       WholeAdverbAtStart,
       "src=Später base=spät a a поздн || src=Später base=spät d d поздно\nsrc=kam v v пришёл f=01\n"
       "src=er n n он f=11\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
