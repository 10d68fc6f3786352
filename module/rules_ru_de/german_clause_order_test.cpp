#include "module/rules_ru_de/german_clause_order.h"

#include <gtest/gtest.h>

#include <string>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

class ClauseOrderTest : public testkit::ContextTest {
 protected:
  static std::string Filler(int from) {
    std::string text;
    for (int i = from; i <= kMaxWords; ++i) text += "src=x d d x\n";
    return text;
  }
};

TEST_F(ClauseOrderTest, InfinitiveGetsZuOnce) {
  Build("src=работать v v arbeiten f=00\nsrc=. . . .\n", Direction::RussianToGerman);
  int inserted = 0;
  ReorderGermanClause(sn, 1, 2, inserted);
  ReorderGermanClause(sn, 1, 2, inserted);
  EXPECT_EQ(inserted, 0);
  EXPECT_EQ(Dump(), "src=работать wc=! v v \"zu arbeiten\" f=00\nsrc=. . . .\n");
}

TEST_F(ClauseOrderTest, PlacedWordIsNeverMoved) {
  Build("src=он n n er f=11\nsrc=не d d nicht\nsrc=есть wc=0 v v \"ist da\" f=11\nsrc=. . . .\n",
        Direction::RussianToGerman);
  const std::string before = Dump();
  int inserted = 0;
  ReorderGermanClause(sn, 1, 4, inserted);
  EXPECT_EQ(Dump(), before);
}

TEST_F(ClauseOrderTest, SplitVerbMemberLeavesTheVerbAloneInTheCopy) {
  Build("src=x v v geht ; d d los\nsrc=. . . .\n", Direction::RussianToGerman);
  int inserted = 0;
  EXPECT_TRUE(SplitVerbMember(sn, 1, 1, 2, inserted));
  EXPECT_EQ(inserted, 1);
  EXPECT_EQ(Dump(), "src=x d d los ; d d *\nsrc=x ec2=0 v v geht ; d d *\nsrc=. . . .\n");
}

TEST_F(ClauseOrderTest, FullSentenceChangesNothing) {
  Build("src=x v v geht ; d d los\nsrc=он wc=w v v \"hat gemacht\" f=11\n" + Filler(3), Direction::RussianToGerman);
  const std::string before = Dump();
  int inserted = 0;
  EXPECT_FALSE(SplitVerbMember(sn, 1, 1, 3, inserted));
  ReorderGermanClause(sn, 2, kMaxWords, inserted);
  EXPECT_EQ(inserted, 0);
  EXPECT_EQ(Dump(), before);
}

}  // namespace
}  // namespace mireld
