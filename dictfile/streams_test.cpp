/*
 * Tests the streams against their recorded outcomes. Memory streams are tested for bounds,
 * clearing of status, failed allocation, ReadAvailable and loading from a handle. Disk streams are
 * tested for opening by mode word, share codes, short reads, writing and truncating, and the
 * whole-file lock. The memory tests run under a fixture that counts global blocks, so every stream
 * and handle they make is released before the test ends.
 */
#include "dictfile/streams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "testkit/temp_dir.h"

namespace mireld {
namespace {

// Returns a moveable block that holds the bytes of text and is unlocked; the caller frees it with
// GlobalFree.
HGLOBAL BlockWith(const std::string& text) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size());
  std::memcpy(GlobalLock(h), text.data(), text.size());
  GlobalUnlock(h);
  return h;
}

// Every test must leave no global-memory block behind.
class StreamsTest : public ::testing::Test {
 protected:
  // The count is taken before the test body and compared after it; each StreamPtr frees its
  // stream's block through Done when it goes out of scope.
  void SetUp() override { blocks_ = platform::GlobalBlockCount(); }
  void TearDown() override { EXPECT_EQ(platform::GlobalBlockCount(), blocks_); }

 private:
  SIZE_T blocks_ = 0;
};

// --- Memory stream bounds: {size, seek, read?, count, status, position after} ---

struct BoundsCase {
  const char* what;
  std::int32_t seek;
  bool read;
  std::uint32_t count;
  std::int16_t status;
  // A failed call leaves the position unchanged, so a failure case expects the seek value here.
  std::int32_t posAfter;
};

TEST_F(StreamsTest, MemoryReadWriteStayInsideTheBlock) {
  // Every case uses a fresh 8-byte block. Seek 3 with count 6 would reach byte 9 and fails, while
  // seek 7 with count 1 ends exactly at 8 and succeeds.
  const BoundsCase cases[] = {
      {"read that fits", 2, true, 6, kStreamOk, 8},
      {"read up to the end", 0, true, 8, kStreamOk, 8},
      {"read one past the end", 3, true, 6, kStreamReadError, 3},
      {"read at a negative position", -1, true, 1, kStreamReadError, -1},
      {"read far past 32 bits", 4, true, 0xFFFFFFFFu, kStreamReadError, 4},
      {"write that fits", 7, false, 1, kStreamOk, 8},
      {"write one past the end", 7, false, 2, kStreamWriteError, 7},
      {"write at a negative position", -5, false, 1, kStreamWriteError, -5},
      {"empty read at the end", 8, true, 0, kStreamOk, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StreamPtr s(new TGlobalMemStream(8, kAllocFixed));
    ASSERT_EQ(s->Status, kStreamOk);
    s->Seek(c.seek);
    std::uint8_t buf[16] = {};
    if (c.read) {
      s->Read(buf, c.count);
    } else {
      s->Write(buf, c.count);
    }
    EXPECT_EQ(s->Status, c.status);
    EXPECT_EQ(s->GetPos(), c.posAfter);
  }
}

TEST_F(StreamsTest, SuccessfulMemoryReadClearsAnEarlierError) {
  StreamPtr s(new TGlobalMemStream(4, kAllocMoveable));
  const char data[] = "abcd";
  s->Write(data, 4);
  s->Seek(2);
  char out[4] = {};
  // Reading 3 bytes from position 2 of a 4-byte block would need a fifth byte, so it fails without
  // moving; the 2-byte read that follows fits and sets Status back to ok.
  s->Read(out, 3);
  EXPECT_EQ(s->Status, kStreamReadError);
  EXPECT_EQ(s->GetPos(), 2);
  s->Read(out, 2);
  EXPECT_EQ(s->Status, kStreamOk);
  EXPECT_EQ(std::string(out, 2), "cd");
  s->Truncate();
  EXPECT_EQ(s->Status, kStreamRefused);
}

TEST_F(StreamsTest, ConstructorsReportWhatTheyCouldNotGet) {
  // A negative size allocates nothing, and the read that follows fails the bounds check against
  // that negative size.
  StreamPtr negative(new TGlobalMemStream(-1, kAllocFixed));
  EXPECT_EQ(negative->Status, kStreamInitError);
  std::uint8_t b = 0;
  negative->Read(&b, 1);
  EXPECT_EQ(negative->Status, kStreamReadError);

  // The block limit is lowered only around this one allocation and restored before any check.
  SIZE_T old = platform::SetGlobalBlockLimit(100);
  StreamPtr tooBig(TGlobalMemStream::InitMoveable(200));
  platform::SetGlobalBlockLimit(old);
  EXPECT_EQ(tooBig->Status, kStreamInitError);
  tooBig->Write(&b, 1);
  EXPECT_EQ(tooBig->Status, kStreamWriteError);
}

TEST_F(StreamsTest, ReadAvailableStopsAtTheEnd) {
  StreamPtr s(new TGlobalMemStream(10, kAllocFixed));
  s->Seek(7);
  std::uint8_t buf[20];
  // From position 7 of 10 bytes only 3 are available, and a second call at the end gets 0.
  EXPECT_EQ(s->ReadAvailable(buf, 20), 3u);
  EXPECT_EQ(s->Status, kStreamOk);
  EXPECT_EQ(s->ReadAvailable(buf, 20), 0u);
  s->Seek(-4);  // a position before the start has nothing available either
  EXPECT_EQ(s->ReadAvailable(buf, 20), 0u);
}

TEST_F(StreamsTest, LoadFromHandleCopiesWholeBlocksThatFit) {
  struct Case {
    const char* what;
    std::string source;
    std::int32_t size;
    std::int16_t status;
  } cases[] = {
      {"fits exactly", "hello", 5, kStreamOk},
      {"smaller than the stream", "hi", 5, kStreamOk},
      {"larger than the stream", "hello!", 5, kStreamInitError},
      {"empty source", "", 5, kStreamInitError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HGLOBAL h = BlockWith(c.source);
    StreamPtr s(new TGlobalMemStream(c.size, kAllocFixed));
    auto* mem = static_cast<TGlobalMemStream*>(s.get());
    // Seeking to 3 first shows that a successful load moves the position back to 0.
    s->Seek(3);
    // A zero-byte source gives GlobalSize 0 and is refused, like one larger than the stream's 5
    // bytes.
    mem->LoadFromHandle(h);
    EXPECT_EQ(s->Status, c.status);
    if (c.status == kStreamOk) {
      EXPECT_EQ(s->GetPos(), 0);
      EXPECT_EQ(std::string(reinterpret_cast<char*>(mem->Memory), c.source.size()), c.source);
      EXPECT_EQ(s->GetSize(), c.size);
    }
    // Freed by hand, or the fixture's block count would differ at TearDown.
    GlobalFree(h);
  }
}

// --- Disk streams ---

struct OpenCase {
  const char* what;
  const char* name;
  std::uint16_t mode;
  bool exists;
  std::int16_t status;
  // The platform result the constructor stores; it is 0 on success.
  std::int16_t errorInfo;
  std::int32_t sizeAfter;  // -1: not checked
};

TEST(DiskStreamTest, OpeningByModeWord) {
  const OpenCase cases[] = {
      {"read an existing file", "a.dat", kModeReadShareRead, true, kStreamOk, 0, 6},
      {"read a missing file", "a.dat", 0x100, false, kStreamInitError, 2, -1},
      {"missing folder", "no/a.dat", 0x100, false, kStreamInitError, 3, -1},
      {"create a new file", "a.dat", kModeCreateExclusive, false, kStreamOk, 0, 0},
      {"create empties an existing file", "a.dat", kModeCreateExclusive, true, kStreamOk, 0, 0},
      {"read and write an existing file", "a.dat", kModeReadWriteShareRead, true, kStreamOk, 0, 6},
      {"read and write needs the file", "a.dat", kModeReadWriteExclusive, false, kStreamInitError, 2, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::testkit::TempDir dir{"streams_test"};
    // Each case gets a fresh temporary folder, and a.dat holds six bytes only when exists is set,
    // so a size of 6 means the file was opened without being emptied.
    if (c.exists) dir.Write("a.dat", "abcdef");
    StreamPtr s(new TDiskStream(dir.File(c.name), c.mode));
    EXPECT_EQ(s->Status, c.status);
    EXPECT_EQ(s->ErrorInfo, c.errorInfo);
    if (c.sizeAfter >= 0) {
      EXPECT_EQ(s->GetSize(), c.sizeAfter);
    }
  }
}

// The share code is bits 4..6 of the mode word, so 0x120 gives 2 and 0x140 gives 4. In this table
// codes 2, 3 and 4 allow sharing, while 0, 1, 5 and 7 open exclusively.
TEST(DiskStreamTest, ShareCodesOutsideOneToFourOpenExclusively) {
  const struct {
    std::uint16_t mode;
    platform::FileShare share;
  } cases[] = {
      {0x100, platform::FileShare::kExclusive},   {0x110, platform::FileShare::kExclusive},
      {0x120, platform::FileShare::kOthersRead},  {0x130, platform::FileShare::kOthersWrite},
      {0x140, platform::FileShare::kOthersReadWrite}, {0x150, platform::FileShare::kExclusive},
      {0x170, platform::FileShare::kExclusive},
  };
  ::testkit::TempDir dir{"streams_test"};
  dir.Write("a.dat", "x");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Each stream is disposed of at the end of its iteration, so the exclusive opens of the same
    // file never overlap.
    StreamPtr s(new TDiskStream(dir.File("a.dat"), c.mode));
    auto* disk = static_cast<TDiskStream*>(s.get());
    EXPECT_EQ(s->Status, kStreamOk);
    EXPECT_EQ(disk->File.share, c.share);
  }
}

TEST(DiskStreamTest, ShortReadIsAnErrorThatLaterReadsDoNotClear) {
  ::testkit::TempDir dir{"streams_test"};
  dir.Write("a.dat", "abcdef");
  StreamPtr s(new TDiskStream(dir.File("a.dat"), kModeReadShareAll));
  char buf[8] = {};
  s->Seek(4);
  // Reading 4 bytes from position 4 of six leaves only 2 to read: a short read with no platform
  // error.
  s->Read(buf, 4);
  EXPECT_EQ(s->Status, kStreamReadError);
  EXPECT_EQ(s->ErrorInfo, 0);
  s->Seek(0);
  s->Read(buf, 2);
  EXPECT_EQ(std::string(buf, 2), "ab");
  EXPECT_EQ(s->Status, kStreamReadError);  // a successful disk read keeps the old status
  EXPECT_EQ(s->GetPos(), 2);
  // ReadAvailable uses position 2 and size 6, so it asks for only the 4 bytes left.
  EXPECT_EQ(s->ReadAvailable(buf, 8), 4u);
  EXPECT_EQ(std::string(buf, 4), "cdef");
}

TEST(DiskStreamTest, WriteSeekTruncate) {
  ::testkit::TempDir dir{"streams_test"};
  {
    // The stream is closed at the end of this block, before the file is read back through the
    // folder.
    StreamPtr s(new TDiskStream(dir.File("out.txt"), kModeCreateExclusive));
    s->Write("hello world", 11);
    EXPECT_EQ(s->Status, kStreamOk);
    EXPECT_EQ(s->GetPos(), 11);
    s->Seek(5);
    // Truncate cuts the file at the current position, keeping the first 5 bytes.
    s->Truncate();
    EXPECT_EQ(s->GetSize(), 5);
  }
  EXPECT_EQ(dir.Read("out.txt"), "hello");

  dir.Write("ro.txt", "data");
  // A stream opened with mode 0x100 cannot write: the write fails and ErrorInfo holds a nonzero
  // platform result.
  StreamPtr ro(new TDiskStream(dir.File("ro.txt"), 0x100));
  ro->Write("x", 1);
  EXPECT_EQ(ro->Status, kStreamWriteError);
  EXPECT_NE(ro->ErrorInfo, 0);
}

TEST(DiskStreamTest, ReadersShareTheLockAndAWriterHoldsItAlone) {
  ::testkit::TempDir dir{"streams_test"};
  dir.Write("index.NDI", std::string(4096, 'x'));
  auto* first = new TDiskStream(dir.File("index.NDI"), kModeReadShareAll);
  auto* second = new TDiskStream(dir.File("index.NDI"), kModeReadShareAll);
  // The raw pointers keep access to LockForWriting, while the StreamPtrs own the streams and
  // dispose of them at the end.
  StreamPtr keepFirst(first), keepSecond(second);
  ASSERT_TRUE(first->Lock());
  // Two readers hold the shared lock at the same time.
  EXPECT_TRUE(second->Lock());
  EXPECT_FALSE(second->LockForWriting());  // already held
  EXPECT_TRUE(second->Unlock());
  EXPECT_FALSE(second->LockForWriting());  // a reader holds it: refused after the wait
  EXPECT_TRUE(first->Unlock());
  EXPECT_TRUE(second->LockForWriting());
  // While the writer holds the lock, a reader's Lock waits out the timeout and fails.
  EXPECT_FALSE(first->Lock());
  EXPECT_TRUE(second->Unlock());

  // A stream whose file never opened cannot take the lock either.
  StreamPtr missing(new TDiskStream(dir.File("none"), 0x100));
  EXPECT_FALSE(missing->Lock());
}

}  // namespace
}  // namespace mireld
