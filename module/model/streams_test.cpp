/*
 * Exercises the streams against a platform layer that counts global blocks and locks and can cap
 * block sizes. It covers output growth and hand-over, failed growth and failed terminators, input
 * over a caller's block, the scratch stream's size, CopyFrom's chunking and the null stream. The
 * fixture requires an unchanged block count after each test, so every stream must free what it
 * never handed over.
 */
#include "module/model/streams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dictfile/internal_error.h"

namespace mireld {
namespace {

// Copies the first n bytes, locking the block only for the copy so its lock count stays balanced.
std::vector<std::uint8_t> Bytes(HGLOBAL h, std::size_t n) {
  auto* p = static_cast<std::uint8_t*>(GlobalLock(h));
  std::vector<std::uint8_t> v(p, p + n);
  GlobalUnlock(h);
  return v;
}

// Makes a moveable, unlocked block holding the text with no terminator; the caller frees it.
HGLOBAL BlockWith(const std::string& text) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size());
  std::memcpy(GlobalLock(h), text.data(), text.size());
  GlobalUnlock(h);
  return h;
}

// Every test must leave no global-memory block behind.
class StreamsTest : public ::testing::Test {
 protected:
  void SetUp() override { blocks_ = platform::GlobalBlockCount(); }
  void TearDown() override { EXPECT_EQ(platform::GlobalBlockCount(), blocks_); }

 private:
  SIZE_T blocks_ = 0;
};

// --- Growing writes and the hand-over to the caller ---

TEST_F(StreamsTest, HandleOutputGrowsByWhatItNeedsAndHandsOverWithTerminator) {
  HGLOBAL out = BlockWith("stale");  // the caller's old value is overwritten, not freed
  HGLOBAL old = out;
  StreamPtr s(THandleStream::InitOutput(&out, 2));
  EXPECT_EQ(out, nullptr);
  // Initial size 2, then a 3-byte write: the block grows to exactly 3, then to 5.
  s->Write("abc", 3);
  EXPECT_EQ(s->GetSize(), 3);
  s->Write("de", 2);
  EXPECT_EQ(s->GetSize(), 5);
  s->Seek(1);
  s->Write("X", 1);  // inside the block: no growth
  EXPECT_EQ(s->GetSize(), 5);
  s->Seek(5);
  s->Flush();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(s->Status, kStreamOk);
  // Five bytes plus the two-byte terminator that Flush writes at Position 5.
  EXPECT_EQ(GlobalSize(out), 7u);
  EXPECT_EQ(Bytes(out, 7), (std::vector<std::uint8_t>{'a', 'X', 'c', 'd', 'e', 0, 0}));
  // Flush unlocks the block before handing it over.
  EXPECT_EQ(platform::GlobalLockCount(out), 0);
  s.reset();
  EXPECT_TRUE(platform::IsGlobalBlock(out));  // the caller owns it now
  GlobalFree(out);
  GlobalFree(old);
}

TEST_F(StreamsTest, FailedGrowthKeepsTheOldBlockAndHandsNothingOver) {
  HGLOBAL out = nullptr;
  StreamPtr s(THandleStream::InitOutput(&out, 4));
  s->Write("abcd", 4);
  // A cap of 5 bytes makes growth from 4 to 8 fail; the old block keeps its bytes and Position
  // stays 4.
  SIZE_T old = platform::SetGlobalBlockLimit(5);
  s->Write("efgh", 4);
  EXPECT_EQ(s->Status, kStreamWriteError);
  EXPECT_EQ(s->GetPos(), 4);
  auto* mem = static_cast<THandleStream*>(s.get());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(mem->Memory), 4), "abcd");
  platform::SetGlobalBlockLimit(old);
  s->Flush();  // Status is not 0: nothing is handed over
  EXPECT_EQ(out, nullptr);
  // Done frees the block that was never handed over (checked by TearDown).
}

TEST_F(StreamsTest, TerminatorThatCannotBeWrittenHandsNothingOver) {
  HGLOBAL out = nullptr;
  StreamPtr s(THandleStream::InitOutput(&out, 4));
  s->Write("abcd", 4);
  // After four bytes, the terminator needs 6, which passes the cap of 5, so Flush stops before the
  // hand-over.
  SIZE_T old = platform::SetGlobalBlockLimit(5);
  s->Flush();
  platform::SetGlobalBlockLimit(old);
  EXPECT_EQ(s->Status, kStreamWriteError);
  EXPECT_EQ(out, nullptr);
}

TEST_F(StreamsTest, GrowingWriteRefusesNegativePositions) {
  HGLOBAL out = nullptr;
  StreamPtr s(THandleStream::InitOutput(&out, 4));
  // Position -2 plus 4 would end inside the block, yet the write is refused and the size stays 4.
  s->Seek(-2);
  s->Write("abcd", 4);
  EXPECT_EQ(s->Status, kStreamWriteError);
  EXPECT_EQ(s->GetSize(), 4);
}

TEST_F(StreamsTest, HandleInputReadsTheCallersBlockAndLeavesIt) {
  StreamPtr none(THandleStream::InitInput(nullptr));
  EXPECT_EQ(none->Status, kStreamInitError);

  HGLOBAL h = BlockWith("text");
  GlobalFree(h);  // a handle that is no longer a block cannot be locked
  StreamPtr freed(THandleStream::InitInput(h));
  EXPECT_EQ(freed->Status, kStreamInitError);
  // A failed init sets only Status; ErrorInfo stays 0.
  EXPECT_EQ(freed->ErrorInfo, 0);

  HGLOBAL in = BlockWith("text");
  {
    StreamPtr s(THandleStream::InitInput(in));
    EXPECT_EQ(s->Status, kStreamOk);
    EXPECT_EQ(s->GetSize(), 4);
    char buf[4];
    s->Read(buf, 4);
    EXPECT_EQ(std::string(buf, 4), "text");
  }
  EXPECT_TRUE(platform::IsGlobalBlock(in));
  GlobalFree(in);
}

TEST_F(StreamsTest, ScratchReportsWhatWasWrittenNotItsCapacity) {
  StreamPtr s(new TScratchMemStream(4));
  auto* scratch = static_cast<TScratchMemStream*>(s.get());
  // Ten bytes into a block of 4 grow it. Rewriting bytes 2 to 4 then leaves HighWater at 10.
  s->Write("0123456789", 10);
  s->Seek(2);
  s->Write("abc", 3);
  EXPECT_EQ(s->GetSize(), 10);
  std::int32_t capacity = scratch->Size;
  // Truncate only rewinds and resets HighWater; the grown capacity and the old bytes remain.
  s->Truncate();
  EXPECT_EQ(s->GetSize(), 0);
  EXPECT_EQ(s->GetPos(), 0);
  EXPECT_EQ(s->Status, kStreamOk);
  EXPECT_EQ(scratch->Size, capacity);
  s->Write("xy", 2);
  EXPECT_EQ(s->GetSize(), 2);
  char buf[4];
  s->Seek(0);
  s->Read(buf, 4);
  EXPECT_EQ(std::string(buf, 4), "xyab");  // the block keeps its old bytes
}

// --- CopyFrom ---

// Records the size of every write it receives.
class ChunkSink : public TGrowMemStream {
 public:
  // Starts from a block of size 0, so every write goes through growth.
  ChunkSink() { InitBlock(0, kAllocMoveable); }
  void Write(const void* buffer, std::uint32_t count) override {
    chunks.push_back(count);
    // Records the count first, then fails every write after the first failAfter without writing;
    // -1 never fails.
    if (failAfter >= 0 && static_cast<int>(chunks.size()) > failAfter) {
      Status = kStreamWriteError;
      return;
    }
    TGrowMemStream::Write(buffer, count);
  }
  std::vector<std::uint32_t> chunks;
  int failAfter = -1;
};

// The cases pin CopyFrom's rules. Count bytes move in chunks of at most 1024 (2500 = 1024 + 1024 +
// 452). A source that cannot supply a chunk stops the copy before that chunk is written, and a
// failed write stops it at that chunk.
TEST_F(StreamsTest, CopyFromMovesChunksOfAtMost1024) {
  struct Case {
    const char* what;
    std::int32_t sourceSize;
    std::int64_t count;
    int failAfter;
    std::vector<std::uint32_t> chunks;
    std::int16_t sourceStatus;
    std::int16_t sinkStatus;
  } cases[] = {
      {"nothing", 3000, 0, -1, {}, kStreamOk, kStreamOk},
      {"three steps", 3000, 2500, -1, {1024, 1024, 452}, kStreamOk, kStreamOk},
      {"source runs dry: stops before writing", 1500, 2500, -1, {1024}, kStreamReadError, kStreamOk},
      {"sink fails: stops at that chunk", 3000, 2500, 1, {1024, 1024}, kStreamOk, kStreamWriteError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StreamPtr source(new TGlobalMemStream(c.sourceSize, kAllocFixed));
    auto* mem = static_cast<TGlobalMemStream*>(source.get());
    // Bytes i*7, wrapping at 256, make a misplaced chunk show in the memcmp.
    for (std::int32_t i = 0; i < c.sourceSize; ++i) mem->Memory[i] = static_cast<std::uint8_t>(i * 7);
    auto* raw = new ChunkSink();
    StreamPtr sink(raw);
    raw->failAfter = c.failAfter;
    sink->CopyFrom(*source, c.count);
    EXPECT_EQ(raw->chunks, c.chunks);
    EXPECT_EQ(source->Status, c.sourceStatus);
    EXPECT_EQ(sink->Status, c.sinkStatus);
    // Contents are compared only for copies that finished.
    if (c.sinkStatus == kStreamOk && c.sourceStatus == kStreamOk) {
      EXPECT_EQ(sink->GetSize(), c.count);
      EXPECT_EQ(std::memcmp(raw->Memory, mem->Memory, static_cast<std::size_t>(c.count)), 0);
    }
  }
}

// --- Null stream ---

TEST_F(StreamsTest, NullStreamSwallowsEverything) {
  StreamPtr s(new TNullStream());
  s->Write("abc", 3);
  s->Seek(10);
  s->Truncate();
  s->Flush();
  EXPECT_EQ(s->Status, kStreamOk);
  EXPECT_EQ(s->GetPos(), 0);
  EXPECT_EQ(s->GetSize(), 0);
  // The TStreamObj behaviour remains: Lock and Unlock report success, Read throws InternalError,
  // Error records status and info, and Reset clears both.
  EXPECT_TRUE(s->Lock());
  EXPECT_TRUE(s->Unlock());
  std::uint8_t b;
  EXPECT_THROW(s->Read(&b, 1), InternalError);
  s->Error(-4, 9);
  EXPECT_EQ(s->Status, -4);
  EXPECT_EQ(s->ErrorInfo, 9);
  s->Reset();
  EXPECT_EQ(s->Status, 0);
  EXPECT_EQ(s->ErrorInfo, 0);
}

}  // namespace
}  // namespace mireld
