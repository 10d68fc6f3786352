#include "module/grammar/walk_direction.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::SentenceTest;

class WalkDirectionTest : public SentenceTest {};

// A search handed its way as a value walks the members that way and stops,
// unmoved, at the edge: word 2 is a mark, word 3 has two members.
TEST_F(WalkDirectionTest, StepsTheWayItIsGiven) {
  Build("n n a\n"
        "span=0 src=, \\0 \\0 ,\n"
        "n n b ; a a c\n"
        "n n d\n");
  sn.WordTable[3].FirstReading->EntryCount = 2;
  struct Walk {
    const char* name;
    Direction way;
    SentenceCursor from;
    std::vector<std::pair<int, int>> members;  // visited after the start, in order
  } walks[] = {
      {"toward the end", Direction::TowardEnd, {1, 1}, {{2, 1}, {3, 1}, {3, 2}, {4, 1}}},
      {"toward the start", Direction::TowardStart, {4, 1}, {{3, 2}, {3, 1}, {2, 1}, {1, 1}}},
      {"toward the end from the last member", Direction::TowardEnd, {4, 1}, {}},
      {"toward the start from the first member", Direction::TowardStart, {1, 1}, {}},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    SentenceCursor c = walk.from;
    std::vector<std::pair<int, int>> seen;
    while (StepToward(c, sn, walk.way)) seen.emplace_back(c.word, c.entry);
    EXPECT_EQ(seen, walk.members);
    EXPECT_TRUE(c.Blocked());
    const std::pair<int, int> end = walk.members.empty() ? std::make_pair(int{walk.from.word}, int{walk.from.entry})
                                                         : walk.members.back();
    EXPECT_EQ(std::make_pair(int{c.word}, int{c.entry}), end);
  }
}

}  // namespace
}  // namespace mireld
