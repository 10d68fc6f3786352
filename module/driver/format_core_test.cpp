/*
 * Exercises the shared run state with in-memory streams: refills around the buffer's capacity,
 * moving unread bytes to the front, a failed read, word-position marking, source runs made through
 * a reader, and the tables written after the text. The fixture starts each run with two bytes of
 * room before the data. Its reader gives only end of text, so the default FormatReader methods are
 * what run. Each case releases the input buffer it started.
 */
#include "module/driver/format_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/model/streams.h"
#include "testkit/memory_streams.h"

namespace mireld {
namespace {

// An input stream over a string.
using StringStream = ::testkit::InputStream;

// Fails every read after the first `good` ones.
class FailingStream : public StringStream {
 public:
  FailingStream(const std::string& s, int good) : StringStream(s), good_(good) {}
  void Read(void* buffer, std::uint32_t count) override {
    // good_ counts down, so with 1 the first read passes through and every later one only sets the
    // error status.
    if (good_-- > 0) {
      StringStream::Read(buffer, count);
    } else {
      Status = kStreamReadError;
    }
  }

 private:
  int good_;
};

// A reader with nothing to read, for what every reader does alike.
class BareReader final : public FormatReader {
 public:
  using FormatReader::FormatReader;
  bool EndOfInput() override { return true; }
  void Finish(bool /*cancelled*/, TStreamObj* /*outStream*/) override {}

 protected:
  std::uint8_t NextChar() override { return 26; }
};

class FormatCoreTest : public ::testing::Test {
 protected:
  bool Start(TStreamObj* in, bool record) {
    // Offset 2 leaves 10240 - 2 = 10238 bytes of room for data in each refill.
    if (!StartFormatRun(cx, in, 2, record)) return false;
    run.Reader = std::make_unique<BareReader>(run);
    return true;
  }

  // Reads the whole input byte by byte through refills, as a reader does.
  std::string ReadAll() {
    std::string got;
    for (;;) {
      // A refill returning InBufStart brought nothing and kept nothing, which is how the end shows
      // here.
      if (run.InCur >= run.InBufEnd && RefillInput(run) == run.InBufStart) break;
      got += static_cast<char>(*run.InCur++);
    }
    return got;
  }

  Context cx;
  FormatRunCore& run = cx.Format;
};

std::string Pattern(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(i * 31 % 251);
  return s;
}

TEST_F(FormatCoreTest, RefillDeliversTheWholeInputInOrder) {
  // Just below, at and just above one refill's 10238 bytes, and 25000, which takes three refills
  // of data.
  for (std::size_t size : {0u, 1u, 10237u, 10238u, 10239u, 25000u}) {
    SCOPED_TRACE(size);
    StringStream in(Pattern(size));
    run.IOErrorWord = 0;
    ASSERT_TRUE(StartFormatRun(cx, &in, 2, false));
    // An empty stream still reports a total of 1.
    EXPECT_EQ(run.InputTotal, size == 0 ? 1 : static_cast<std::int32_t>(size));
    EXPECT_EQ(ReadAll(), Pattern(size));
    EXPECT_EQ(run.IOErrorWord, 0);
    EXPECT_TRUE(InputAtStreamEnd(run));
    ReleaseInputBuffer(run);
  }
}

TEST_F(FormatCoreTest, RefillMovesUnreadBytesToTheFront) {
  StringStream in(Pattern(30000));
  ASSERT_TRUE(StartFormatRun(cx, &in, 2, false));
  RefillInput(run);
  // With 30000 bytes waiting, the first refill fills the whole room.
  EXPECT_EQ(run.InBufEnd - run.InBufStart, 10238);
  run.InCur = run.InBufEnd - 3;  // a reader leaves three bytes unread
  std::string tail(reinterpret_cast<char*>(run.InCur), 3);
  // The three unread bytes move to InBufStart and 10235 more are read behind them.
  RefillInput(run);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(run.InBufStart), 3), tail);
  EXPECT_EQ(run.InBufEnd - run.InBufStart, 10238);
  // The stream stands at 10238 + 10235 = 20473 with 10238 bytes unread, so 10235 have been
  // consumed.
  EXPECT_EQ(DefaultInputPos(run), 10238 - 3);
  run.InCur += 10;
  run.InputBase = 5;
  // Ten more consumed, less a base of 5: 20473 - 10228 - 5 = 10240.
  EXPECT_EQ(DefaultInputPos(run), 10238 - 3 + 10 - 5);
  run.InCur = run.InBufStart - 2;  // a reader may step back into the room before the data
  *run.InCur = ' ';
  ReleaseInputBuffer(run);
}

TEST_F(FormatCoreTest, FailedReadIsRecorded) {
  FailingStream in(Pattern(20000), 1);
  run.IOErrorWord = 0;
  ASSERT_TRUE(StartFormatRun(cx, &in, 2, false));
  // The one good read fills all 10238 bytes.
  RefillInput(run);
  EXPECT_EQ(run.IOErrorWord, 0);
  run.InCur = run.InBufEnd - 2;
  // Two bytes are kept and 20000 - 10238 = 9762 are wanted, but the read fails.
  RefillInput(run);
  EXPECT_EQ(run.IOErrorWord, 1);
  // The failed read gives no bytes (the buffer's stale ones are no text) and
  // ends the input, though the stream's position never reached its end.
  EXPECT_EQ(run.InBufEnd - run.InBufStart, 2);
  // True through the error status alone.
  EXPECT_TRUE(InputAtStreamEnd(run));
  run.IOErrorWord = 0;
  ReleaseInputBuffer(run);
}

// Position tracking: each character is marked as a reader takes it.
TEST_F(FormatCoreTest, WordPositionsFollowTheFirstCharacterOfEachClass) {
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
  // Only blank and full stop delimit here; every other byte is a word character.
  run.WordDelimSet.reset();
  run.WordDelimSet.set(' ');
  run.WordDelimSet.set('.');
  // In "ab  c." the second blank leaves LastEnd at 2, since LastStart (1) is behind it, while 'c'
  // moves LastStart to 4, since LastEnd (2) is not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringStream in(c.text);
    ASSERT_TRUE(StartFormatRun(cx, &in, 2, false));
    // With two-byte characters the byte index is halved: 'b' at byte 4 gives start 2.
    run.WordPos.Init(c.charSize);
    RefillInput(run);
    for (const auto& [start, end] : c.startEnd) {
      auto ch = *run.InCur;
      // Marked before InCur steps past the character, so its own index is what gets recorded.
      run.WordPos.Mark(run, !run.WordDelimSet.test(ch));
      run.InCur += c.charSize;
      EXPECT_EQ(run.WordPos.Get(1), start);
      EXPECT_EQ(run.WordPos.Get(0), end);
    }
    ReleaseInputBuffer(run);
  }
  run.WordDelimSet.reset();
}

std::vector<std::uint8_t> Bytes(TScratchMemStream& s) {
  return std::vector<std::uint8_t>(s.Memory, s.Memory + s.GetSize());
}

TEST_F(FormatCoreTest, RunTablesAfterTheText) {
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
  // When recording, the output is a zero byte, then each table as a 16-bit count and records of
  // three 32-bit fields: sources (3,0,1) and (9,0,2), then target (0,4,2).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringStream in("");
    ASSERT_TRUE(Start(&in, c.record));
    TTokenItem* first = nullptr;
    TTokenItem* second = reinterpret_cast<TTokenItem*>(&in);  // replaced, not followed
    run.WordPos.LastStart = 3;
    // NewWord replaces the list it is given; when recording, the new list is a source-run item
    // whose value is the run's id, 1 and then 2.
    run.Reader->NewWord(first);
    run.WordPos.LastStart = 9;
    run.Reader->NewWord(second);
    if (c.record) {
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->Kind, kItemSourceRun);
      EXPECT_EQ(first->Value16(), 1);
      EXPECT_EQ(second->Value16(), 2);
    } else {
      EXPECT_EQ(first, nullptr);
      EXPECT_EQ(second, nullptr);
    }
    run.TargetRuns.Add(0, 4, second != nullptr ? second->Value16() : 0);
    FreeItemList(first);
    FreeItemList(second);
    TScratchMemStream out(0);
    // Both tables are freed whether written or not, as the null checks after the call show.
    WriteRunTables(run, c.cancelled, &out);
    EXPECT_EQ(Bytes(out), c.bytes);
    EXPECT_EQ(run.SourceRuns.Runs, nullptr);
    EXPECT_EQ(run.TargetRuns.Runs, nullptr);
    out.Done();
    ReleaseInputBuffer(run);
  }
}

TEST_F(FormatCoreTest, WordEndGivesSourceRunsTheirLength) {
  StringStream in("");
  ASSERT_TRUE(Start(&in, true));
  TTokenItem* item = nullptr;
  run.WordPos.LastStart = 6;
  run.Reader->NewWord(item);
  run.WordPos.LastEnd = 11;
  run.Reader->WordEnd();
  EXPECT_EQ(run.SourceRuns.Runs[0].Start, 6);
  // Start 6 and an end at 11: RecordWordEnd turns the latest end into a length of 5.
  EXPECT_EQ(run.SourceRuns.Runs[0].Length, 5);
  FreeItemList(item);
  // With no writer current, the input buffer and the tables are still freed.
  DisposeCurWriter(cx, true);
  EXPECT_EQ(run.InBuffer, nullptr);
  EXPECT_EQ(run.SourceRuns.Runs, nullptr);

  ASSERT_TRUE(Start(&in, false));
  TTokenItem* none = reinterpret_cast<TTokenItem*>(&in);  // replaced, not followed
  run.Reader->NewWord(none);
  run.Reader->WordEnd();
  // Without recording, NewWord sets the list to null and WordEnd adds nothing.
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(run.SourceRuns.Runs, nullptr);
  ReleaseInputBuffer(run);
}

}  // namespace
}  // namespace mireld
