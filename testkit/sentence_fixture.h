// Test fixture for everything that works on the sentence: builds and dumps
// through the notation and checks at the end that every reading made during
// the test was freed exactly once.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "module/model/reading_pool.h"
#include "module/model/word_table.h"
#include "testkit/sentence_notation.h"

namespace mireld::testkit {

class SentenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    readings_before_ = ReadingPool::Instance().LiveReadings();
    blocks_before_ = ReadingPool::Instance().LiveEntryBlocks();
  }
  void TearDown() override {
    ClearSentence();
    FreeReadingList(WordReadings);
    CurReading = nullptr;
    SourceIsRussian = false;
    EXPECT_EQ(ReadingPool::Instance().LiveReadings(), readings_before_) << "readings leaked or freed twice";
    EXPECT_EQ(ReadingPool::Instance().LiveEntryBlocks(), blocks_before_) << "entry blocks leaked or freed twice";
  }

  static void Build(std::string_view text, Direction direction = Direction::GermanToRussian) {
    BuildSentence(text, direction);
  }
  static std::string Dump() { return DumpSentence(); }

 private:
  std::size_t readings_before_ = 0;
  std::size_t blocks_before_ = 0;
};

}  // namespace mireld::testkit
