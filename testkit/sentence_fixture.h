// Test fixture for everything that works on the sentence: builds and dumps
// through the notation and checks at the end that every reading made during
// the test was freed exactly once. The sentence is the fixture's own unless a
// derived fixture hands it the sentence of a context.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "module/model/word_table.h"
#include "testkit/sentence_notation.h"

namespace mireld::testkit {

class SentenceTest : public ::testing::Test {
 protected:
  SentenceTest() : sn(own_) {}
  explicit SentenceTest(Sentence& sentence) : sn(sentence) {}

  void SetUp() override {
    readings_before_ = sn.Pool.LiveReadings();
    blocks_before_ = sn.Pool.LiveEntryBlocks();
  }
  void TearDown() override {
    ClearSentence(sn);
    FreeReadingList(sn, sn.WordReadings);
    sn.CurReading = nullptr;
    sn.Source = &kGermanToRussian;
    EXPECT_EQ(sn.Pool.LiveReadings(), readings_before_) << "readings leaked or freed twice";
    EXPECT_EQ(sn.Pool.LiveEntryBlocks(), blocks_before_) << "entry blocks leaked or freed twice";
  }

  void Build(std::string_view text, Direction direction = Direction::GermanToRussian) {
    BuildSentence(sn, text, direction);
  }
  std::string Dump() { return DumpSentence(sn); }

 private:
  Sentence own_;
  std::size_t readings_before_ = 0;
  std::size_t blocks_before_ = 0;

 protected:
  Sentence& sn;
};

}  // namespace mireld::testkit
