/*
 * Tests the two clipboard streams: the input stream copies the clipboard's block when it is built
 * and reports through Status and ErrorInfo why there is nothing to read, and the output stream
 * empties the clipboard at Flush and puts its block there (with a CF_LOCALE entry for CF_TEXT).
 * The fixture resets the platform's test clipboard around each test and compares the global block
 * count, so any block a stream leaks fails the test. Each case also checks from another thread
 * that the clipboard was closed again.
 */
#include "module/model/clipboard_streams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

namespace mireld {
namespace {

constexpr UINT kPrivateFormat = 0xC123;

// Returns the whole GlobalSize of the block, so trailing zero bytes appear in the string; empty
// when the format is not on the clipboard.
std::string ClipText(UINT format) {
  OpenClipboard(nullptr);
  HGLOBAL h = GetClipboardData(format);
  std::string s;
  if (h != nullptr) {
    auto* p = static_cast<const char*>(GlobalLock(h));
    s.assign(p, GlobalSize(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return s;
}

// An empty string gives a zero-size block, which the input stream refuses with info 3.
void PutOnClipboard(UINT format, const std::string& data) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, data.size());
  if (!data.empty()) std::memcpy(GlobalLock(h), data.data(), data.size());
  GlobalUnlock(h);
  OpenClipboard(nullptr);
  SetClipboardData(format, h);
  CloseClipboard();
}

// Opening from a second thread fails while the stream under test still holds the clipboard open on
// this one.
bool OtherThreadCanOpen() {
  bool ok = false;
  std::thread t([&] {
    ok = OpenClipboard(nullptr) != FALSE;
    if (ok) CloseClipboard();
  });
  t.join();
  return ok;
}

class ClipboardStreamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetClipboardForTests();
    blocks_ = platform::GlobalBlockCount();
  }
  // Resetting first frees the blocks the clipboard holds, so a differing count means a stream kept
  // or lost one of its own.
  void TearDown() override {
    platform::ResetClipboardForTests();
    EXPECT_EQ(platform::GlobalBlockCount(), blocks_);
  }

 private:
  SIZE_T blocks_ = 0;
};

// --- Input: {set-up, status, error info} ---

TEST_F(ClipboardStreamsTest, InputReportsWhyThereIsNothingToRead) {
  // The info values are kClipInfoOpenFailed, kClipInfoNoData and kClipInfoCopyFailed.
  const struct {
    const char* what;
    void (*setup)();
    std::int16_t status;
    std::int16_t info;
  } cases[] = {
      {"clipboard held elsewhere", [] { platform::SetOpenClipboardFails(true); }, kStreamInitError, 6},
      {"format not there", [] { PutOnClipboard(CF_TEXT, "x"); }, kStreamInitError, 7},
      {"announced, never rendered", [] { platform::AnnounceClipboardFormatWithoutData(kPrivateFormat); },
       kStreamInitError, 3},
      {"data that cannot be copied (empty block)", [] { PutOnClipboard(kPrivateFormat, ""); }, kStreamInitError, 3},
      {"data", [] { PutOnClipboard(kPrivateFormat, "text"); }, kStreamOk, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset per case so data from the previous case cannot satisfy this one.
    platform::ResetClipboardForTests();
    c.setup();
    StreamPtr s(new TClipboardInStream(kPrivateFormat));
    EXPECT_EQ(s->Status, c.status);
    EXPECT_EQ(s->ErrorInfo, c.info);
    // Cleared before the check, or the forced failure would also stop the other thread.
    platform::SetOpenClipboardFails(false);
    EXPECT_TRUE(OtherThreadCanOpen());  // closed again whatever happened
  }
}

TEST_F(ClipboardStreamsTest, InputReadsItsOwnCopy) {
  PutOnClipboard(kPrivateFormat, "hello");
  StreamPtr s(new TClipboardInStream(kPrivateFormat));
  // Frees the clipboard's block; reading afterwards proves the stream holds a copy.
  platform::ResetClipboardForTests();  // the clipboard's block is gone; ours is not
  ASSERT_EQ(s->GetSize(), 5);
  char buf[5];
  s->Read(buf, 5);
  EXPECT_EQ(std::string(buf, 5), "hello");
  s->Write("x", 1);
  EXPECT_EQ(s->Status, kStreamRefused);
}

// --- Output ---

TEST_F(ClipboardStreamsTest, TextOutputCarriesTheLocale) {
  // entries is 2 for text plus CF_LOCALE; 0x419 is language 0x19 with sublanguage 1 above bit 10.
  const struct {
    const char* what;
    UINT format;
    std::uint16_t language;
    int entries;
    std::uint32_t locale;
  } cases[] = {
      {"Russian text", CF_TEXT, 0x19, 2, 0x419},
      {"German text", CF_TEXT, 0x07, 2, 0x407},
      {"other formats get no locale", CF_UNICODETEXT, 0x19, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ResetClipboardForTests();
    // A prior entry in another format, so the entry count shows Flush emptied the clipboard.
    PutOnClipboard(kPrivateFormat, "old");
    // The initial size 2 is smaller than the 4 bytes written, so the block must grow.
    StreamPtr s(new TClipboardOutStream(static_cast<std::uint16_t>(c.format), 2, c.language));
    s->Write("Haus", 4);
    s->Flush();
    EXPECT_EQ(s->Status, kStreamOk);
    EXPECT_EQ(CountClipboardFormats(), c.entries);  // emptied first
    EXPECT_EQ(ClipText(c.format), std::string("Haus\0\0", 6));
    if (c.locale != 0) {
      std::string loc = ClipText(CF_LOCALE);
      ASSERT_EQ(loc.size(), 4u);
      std::uint32_t v;
      std::memcpy(&v, loc.data(), 4);
      EXPECT_EQ(v, c.locale);
    }
    EXPECT_TRUE(OtherThreadCanOpen());
  }
}

TEST_F(ClipboardStreamsTest, FailedOutputPutsNothingOnTheClipboard) {
  {
    StreamPtr s(new TClipboardOutStream(CF_TEXT, 2, 0x19));
    s->Write("ab", 2);
    s->Error(kStreamWriteError, 0);
    s->Flush();
    EXPECT_EQ(CountClipboardFormats(), 0);
  }
  {
    StreamPtr s(new TClipboardOutStream(CF_TEXT, 2, 0x19));
    s->Write("ab", 2);
    platform::SetOpenClipboardFails(true);
    s->Flush();
    platform::SetOpenClipboardFails(false);
    // A clipboard that cannot be opened becomes a write error on the stream.
    EXPECT_EQ(s->Status, kStreamWriteError);
    EXPECT_EQ(CountClipboardFormats(), 0);
  }
  {
    StreamPtr s(new TClipboardOutStream(CF_TEXT, 2, 0x19));
    s->Write("ab", 2);
    // Three bytes cannot hold "ab" with its terminator bytes, so the allocation at Flush fails.
    SIZE_T old = platform::SetGlobalBlockLimit(3);  // no room for the terminator
    s->Flush();
    platform::SetGlobalBlockLimit(old);
    EXPECT_EQ(s->Status, kStreamWriteError);
    EXPECT_EQ(CountClipboardFormats(), 0);
  }
  // Each stream freed its own block (checked by TearDown).
}

}  // namespace
}  // namespace mireld
