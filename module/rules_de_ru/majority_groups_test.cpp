/*
 * Checks MajorityOfAGroup on sentences written in the fixture's text format, one word per line.
 * Each case gives a title, an input, the step to run and the expected output.
 */
#include "module/rules_de_ru/majority_groups.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using MajorityGroupsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// meisten is no word of the dictionaries: its reading spans nothing and has
// no codes until the step gives it большинство.
TEST_F(MajorityGroupsTest, MajorityOfAGroup) {
  // In the first two cases the meisten line, which spans nothing in the input, comes out as a noun
  // reading with codes of its own, and every word after it up to the noun gets a new case field.
  // In the second case the case field Kollegen already had (tc=3) moves onto meisten. The third
  // case shows that a singular noun after meisten (Zeit), or no noun at all, leaves every line as
  // it was.
  RunEdits({
      {"die meisten Menschen: большинство in the group's nominative, the group genitive",
       "src=Die t d * c32=3\nspan=0 src=meisten \" \" \" \" meisten\n"
       "src=Menschen base=Mensch n n человек c30=1 f=12\nsrc=arbeiten v v работа f=32\nsrc=. !! !! .\n",
       MajorityOfAGroup,
       "src=Die t d * c32=3\nsrc=meisten n n большинств c30=2 c32=2 k1=с3 f=12\n"
       "src=Menschen base=Mensch n n человек c30=1 tc=2 f=22\nsrc=arbeiten v v работа f=32\nsrc=. !! !! .\n"},
      {"the case a step gave the group goes to большинство, adjectives are genitive too",
       "src=den t d * c32=3\nspan=0 src=meisten \" \" \" \" meisten\nsrc=jungen a a молод f=32\n"
       "src=Kollegen base=Kollege n n коллег c30=1 tc=3 f=32\nsrc=. !! !! .\n",
       MajorityOfAGroup,
       "src=den t d * c32=3\nsrc=meisten n n большинств c30=2 c32=2 k1=с3 tc=3 f=32\nsrc=jungen a a молод tc=2 f=22\n"
       "src=Kollegen base=Kollege n n коллег c30=1 tc=2 f=22\nsrc=. !! !! .\n"},
      {"not before a singular noun (die meiste Zeit), nor without a noun",
       "src=die t d * c32=3\nspan=0 src=meisten \" \" \" \" meisten\nsrc=Zeit base=Zeit n n врем c30=4 f=13\n"
       "src=und c c и\nspan=0 src=meisten \" \" \" \" meisten\nsrc=. !! !! .\n",
       MajorityOfAGroup,
       "src=die t d * c32=3\nspan=0 src=meisten \" \" \" \" meisten\nsrc=Zeit base=Zeit n n врем c30=4 f=13\n"
       "src=und c c и\nspan=0 src=meisten \" \" \" \" meisten\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
