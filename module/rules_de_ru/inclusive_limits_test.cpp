/*
 * Tests that InclusiveAfterItsLimit moves the adverb after bis past a noun, and past a date's
 * number and month. It also tests that the adverb stays where no bis precedes it, comparing the
 * step's output with the expected words.
 */
#include "module/rules_de_ru/inclusive_limits.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using InclusiveLimitsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In the date case both 30. and Juni count as limit words, so the adverb goes behind Juni, while
// the final mark, never taken as a limit, stays last. In the third case the word before
// einschließlich is Euro, so the input comes back unchanged.
TEST_F(InclusiveLimitsTest, InclusiveAfterItsLimit) {
  RunEdits({
      {"einschließlich after bis goes after the noun (bis einschließlich Freitag geschlossen)",
       "src=bis p p до c30=2 c32=4\nsrc=einschließlich d d включительно\nsrc=Freitag base=Freitag n n пятниц f=41\n"
       "src=geschlossen v v закрыт\nsrc=. !! !! .\n",
       InclusiveAfterItsLimit,
       "src=bis p p до c30=2 c32=4\nsrc=Freitag base=Freitag n n пятниц f=41\nsrc=einschließlich d d включительно\n"
       "src=geschlossen v v закрыт\nsrc=. !! !! .\n"},
      {"after a date's number and month (bis einschließlich 30. Juni)",
       "src=bis p p до c30=2 c32=4\nsrc=einschließlich d d включительно\nsrc=30. a a 30 c30=\\x02\n"
       "src=Juni base=Juni n n июн f=21\nsrc=. !! !! .\n",
       InclusiveAfterItsLimit,
       "src=bis p p до c30=2 c32=4\nsrc=30. a a 30 c30=\\x02\nsrc=Juni base=Juni n n июн f=21\n"
       "src=einschließlich d d включительно\nsrc=. !! !! .\n"},
      {"not after bis it stays (20 Euro einschließlich Steuer)",
       "src=Euro base=Euro n n евро f=42\nsrc=einschließlich d d включительно\nsrc=Steuer base=Steuer n n налог f=43\n"
       "src=. !! !! .\n",
       InclusiveAfterItsLimit,
       "src=Euro base=Euro n n евро f=42\nsrc=einschließlich d d включительно\nsrc=Steuer base=Steuer n n налог f=43\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
