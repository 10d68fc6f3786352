/*
 * Tests the input side of a format run over in-memory streams: refills across buffer boundaries,
 * the position of unread bytes, a failed read, word position marks, and the run tables a recording
 * run writes. Each test starts a run with two bytes of room before the data and releases the
 * buffer at its end. The run state from Formats() outlives each test, so tests reset the fields
 * they set, such as IOErrorWord and WordDelimSet.
 */
#include "module/interface/format_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module/interface/format_run.h"
#include "module/interface/format_test_support.h"
#include "module/model/streams.h"

namespace mireld {
namespace {

// An input stream over a string.
using StringStream = format_test::InputStream;

// Fails every read after the first `good` ones.
class FailingStream : public StringStream {
 public:
  FailingStream(const std::string& s, int good) : StringStream(s), good_(good) {}
  void Read(void* buffer, std::uint32_t count) override {
    // good_ counts down; after it reaches zero each read copies nothing and sets the error status.
    if (good_-- > 0) {
      StringStream::Read(buffer, count);
    } else {
      Status = kStreamReadError;
    }
  }

 private:
  int good_;
};

std::string Pattern(std::size_t n) {
  std::string s;
  // A repeating byte pattern, so a byte lost, doubled or moved changes the string.
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(i * 31 % 251);
  return s;
}

// Reads the whole input byte by byte through refills, as a reader does.
std::string ReadAll() {
  std::string got;
  for (;;) {
    // Stops only when the buffer is used up and a refill brings nothing more.
    if (Formats().InCur >= Formats().InBufEnd && RefillInput() == Formats().InBufStart) break;
    got += static_cast<char>(*Formats().InCur++);
  }
  return got;
}

TEST(FormatCoreTest, RefillDeliversTheWholeInputInOrder) {
  // With two bytes of room before the data the buffer holds 10238 bytes, so these sizes fall one
  // short of, exactly at and one past a full buffer, and 25000 needs three refills; the empty
  // input also checks that InputTotal is 1.
  for (std::size_t size : {0u, 1u, 10237u, 10238u, 10239u, 25000u}) {
    SCOPED_TRACE(size);
    StringStream in(Pattern(size));
    Formats().IOErrorWord = 0;
    ASSERT_TRUE(StartFormatRun(&in, 2, false));
    EXPECT_EQ(Formats().InputTotal, size == 0 ? 1 : static_cast<std::int32_t>(size));
    EXPECT_EQ(ReadAll(), Pattern(size));
    EXPECT_EQ(Formats().IOErrorWord, 0);
    EXPECT_TRUE(InputAtStreamEnd());
    ReleaseInputBuffer();
  }
}

TEST(FormatCoreTest, RefillMovesUnreadBytesToTheFront) {
  StringStream in(Pattern(30000));
  ASSERT_TRUE(StartFormatRun(&in, 2, false));
  RefillInput();
  EXPECT_EQ(Formats().InBufEnd - Formats().InBufStart, 10238);
  Formats().InCur = Formats().InBufEnd - 3;  // a reader leaves three bytes unread
  std::string tail(reinterpret_cast<char*>(Formats().InCur), 3);
  RefillInput();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(Formats().InBufStart), 3), tail);
  EXPECT_EQ(Formats().InBufEnd - Formats().InBufStart, 10238);
  // After the second refill the stream has given 10238 + 10235 = 20473 bytes with 10238 unread, so
  // InCur sits at offset 10235; ten bytes further with base 5 gives 10240.
  EXPECT_EQ(DefaultInputPos(), 10238 - 3);
  Formats().InCur += 10;
  Formats().InputBase = 5;
  EXPECT_EQ(DefaultInputPos(), 10238 - 3 + 10 - 5);
  // With start offset 2 this is the first byte of the allocation.
  Formats().InCur = Formats().InBufStart - 2;  // a reader may step back into the room before the data
  *Formats().InCur = ' ';
  ReleaseInputBuffer();
}

TEST(FormatCoreTest, FailedReadIsRecorded) {
  FailingStream in(Pattern(20000), 1);
  Formats().IOErrorWord = 0;
  ASSERT_TRUE(StartFormatRun(&in, 2, false));
  RefillInput();
  EXPECT_EQ(Formats().IOErrorWord, 0);
  // Two bytes are left unread; the next read fails, so they move to the front and nothing is added
  // after them.
  Formats().InCur = Formats().InBufEnd - 2;
  RefillInput();
  EXPECT_EQ(Formats().IOErrorWord, 1);
  // The failed read gives no bytes (the buffer's stale ones are no text) and
  // ends the input, though the stream's position never reached its end.
  EXPECT_EQ(Formats().InBufEnd - Formats().InBufStart, 2);
  // True because of the error status, not the position.
  EXPECT_TRUE(InputAtStreamEnd());
  Formats().IOErrorWord = 0;
  ReleaseInputBuffer();
}

// Position tracking: each character is marked as a reader takes it.
TEST(FormatCoreTest, WordPositionsFollowTheFirstCharacterOfEachClass) {
  const struct {
    const char* what;
    std::string text;
    std::uint16_t charSize;
    std::vector<std::pair<std::int32_t, std::int32_t>> startEnd;  // after each character
  } cases[] = {
      // Both start at 0, so inside a first word at 0 the start follows the
      // letters; the text driver takes it at the word's first letter.
      {"words and blanks", "ab  c.", 1, {{0, 0}, {1, 0}, {1, 2}, {1, 2}, {4, 2}, {4, 5}}},
      {"runs of one class leave positions alone", "x  yz", 1, {{0, 0}, {0, 1}, {0, 1}, {3, 1}, {3, 1}}},
      {"leading blanks", " x", 1, {{0, 0}, {1, 0}}},
      {"two-byte characters", std::string("a\0 \0b\0", 6), 2, {{0, 0}, {0, 1}, {2, 1}}},
  };
  Formats().WordDelimSet.reset();
  Formats().WordDelimSet.set(' ');
  Formats().WordDelimSet.set('.');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringStream in(c.text);
    ASSERT_TRUE(StartFormatRun(&in, 2, false));
    // Get(1) is compared as the word start and Get(0) as the end; in the two-byte case the blank
    // at byte 2 gives end 1 and b at byte 4 gives start 2.
    Formats().WordPos.Init(c.charSize);
    RefillInput();
    for (const auto& [start, end] : c.startEnd) {
      auto ch = *Formats().InCur;
      // Marked before stepping past, so the mark is the character's own position.
      Formats().WordPos.Mark(!Formats().WordDelimSet.test(ch));
      Formats().InCur += c.charSize;
      EXPECT_EQ(Formats().WordPos.Get(1), start);
      EXPECT_EQ(Formats().WordPos.Get(0), end);
    }
    ReleaseInputBuffer();
  }
  Formats().WordDelimSet.reset();
}

std::vector<std::uint8_t> Bytes(TScratchMemStream& s) {
  return std::vector<std::uint8_t>(s.Memory, s.Memory + s.GetSize());
}

TEST(FormatCoreTest, RunTablesAfterTheText) {
  // The recording bytes are a zero byte, then each table as a 16-bit count and three 32-bit
  // little-endian values per run. The source runs start at 3 and 9 with length 0 and carry 1 and
  // 2. The target run is start 0, length 4, id 2.
  const struct {
    const char* what;
    bool record;
    bool cancelled;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"recording", false, false, {}},
      {"recording", true, false, {0,                                                   //
                                  2, 0,                                                //
                                  3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,                  //
                                  9, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,                  //
                                  1, 0,                                                //
                                  0, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0}},
      {"cancelled", true, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringStream in("");
    ASSERT_TRUE(StartFormatRun(&in, 2, c.record));
    TTokenItem* first = nullptr;
    // Non-null beforehand, so the check shows NoSourceRun really sets it to null.
    TTokenItem* second = reinterpret_cast<TTokenItem*>(&in);  // replaced, not followed
    Formats().WordPos.LastStart = 3;
    Formats().NewWordProc(first);
    Formats().WordPos.LastStart = 9;
    Formats().NewWordProc(second);
    if (c.record) {
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->Kind, kItemSourceRun);
      EXPECT_EQ(first->Value16(), 1);
      EXPECT_EQ(second->Value16(), 2);
    } else {
      EXPECT_EQ(first, nullptr);
      EXPECT_EQ(second, nullptr);
    }
    // The target run takes the second source run's id, or 0 when nothing was recorded.
    Formats().TargetRuns.Add(0, 4, second != nullptr ? second->Value16() : 0);
    FreeItemList(first);
    FreeItemList(second);
    TScratchMemStream out(0);
    WriteRunTables(c.cancelled, &out);
    EXPECT_EQ(Bytes(out), c.bytes);
    // The tables are freed in every case, written or not.
    EXPECT_EQ(Formats().SourceRuns.Runs, nullptr);
    EXPECT_EQ(Formats().TargetRuns.Runs, nullptr);
    out.Done();
    ReleaseInputBuffer();
  }
}

TEST(FormatCoreTest, WordEndGivesSourceRunsTheirLength) {
  StringStream in("");
  ASSERT_TRUE(StartFormatRun(&in, 2, true));
  TTokenItem* item = nullptr;
  Formats().WordPos.LastStart = 6;
  Formats().NewWordProc(item);
  Formats().WordPos.LastEnd = 11;
  Formats().WordEndProc();
  EXPECT_EQ(Formats().SourceRuns.Runs[0].Start, 6);
  // Length 5 is LastEnd 11 minus the start 6.
  EXPECT_EQ(Formats().SourceRuns.Runs[0].Length, 5);
  FreeItemList(item);
  // Even with no writer, DisposeCurWriter frees the buffer and the tables.
  DisposeCurWriter(true);
  EXPECT_EQ(Formats().InBuffer, nullptr);
  EXPECT_EQ(Formats().SourceRuns.Runs, nullptr);

  ASSERT_TRUE(StartFormatRun(&in, 2, false));
  // A run started without recording installs the no-op word end.
  EXPECT_EQ(Formats().WordEndProc, NoWordEnd);
  ReleaseInputBuffer();
}

}  // namespace
}  // namespace mireld
