/*
 * Tests the in-memory clipboard: registration of format names without regard to case, setting and
 * reading blocks while open, ownership and freeing of blocks, refusals that leave the block with
 * the caller, per-thread opening, the open-failure hook, and formats announced without data. The
 * clipboard is one per process, so every test starts and ends with ResetClipboardForTests.
 * Otherwise entries and open state would carry over from one test to the next.
 */
#include "platform/clipboard/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/files/win_error.h"
#include "platform/memory/global_memory.h"

namespace platform {
namespace {

// Copies the bytes of `text` into a new movable block, with no terminator. Once set, the block
// belongs to the clipboard.
HGLOBAL BlockWith(const std::string& text) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size());
  std::memcpy(GlobalLock(h), text.data(), text.size());
  GlobalUnlock(h);
  return h;
}

// Reads the whole block, so the text comes back exactly when the block's size equals the length
// written by BlockWith.
std::string Text(HGLOBAL h) {
  std::string s(static_cast<const char*>(GlobalLock(h)), GlobalSize(h));
  GlobalUnlock(h);
  return s;
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetClipboardForTests(); }
  void TearDown() override { ResetClipboardForTests(); }
};

TEST_F(ClipboardTest, RegisteredFormatsByNameWithoutCase) {
  UINT rtf = RegisterClipboardFormatA("Rich Text Format");
  UINT html = RegisterClipboardFormatA("HTML Format");
  EXPECT_GE(rtf, 0xC000u);
  EXPECT_GE(html, 0xC000u);
  EXPECT_LE(rtf, 0xFFFFu);
  EXPECT_NE(rtf, html);
  struct Case {
    const char* name;
    UINT id;
  } cases[] = {
      {"Rich Text Format", rtf}, {"rich text format", rtf}, {"RICH TEXT FORMAT", rtf},
      {"html format", html},     {"Rich Text Forma", 0},    {"Rich Text Formats", 0},
  };
  for (const auto& c : cases) {
    UINT got = RegisterClipboardFormatA(c.name);
    if (c.id != 0) {
      EXPECT_EQ(got, c.id) << c.name;
    } else {
      // Names one letter short or long are registered as new formats. The test checks only that
      // their numbers differ from the two existing ones.
      EXPECT_NE(got, rtf) << c.name;  // a different name is a different format
      EXPECT_NE(got, html) << c.name;
    }
  }
  EXPECT_EQ(RegisterClipboardFormatA(""), 0u);
  EXPECT_EQ(RegisterClipboardFormatA(nullptr), 0u);
}

TEST_F(ClipboardTest, SetThenGetWhileOpen) {
  ASSERT_EQ(OpenClipboard(nullptr), TRUE);
  EXPECT_EQ(EmptyClipboard(), TRUE);
  HGLOBAL text = BlockWith("Haus");
  EXPECT_EQ(SetClipboardData(CF_TEXT, text), text);
  // A four-byte block set under a second format, so that the count is 2.
  HGLOBAL locale = BlockWith(std::string("\x19\x04\0\0", 4));
  EXPECT_EQ(SetClipboardData(CF_LOCALE, locale), locale);
  EXPECT_EQ(CountClipboardFormats(), 2);
  EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), TRUE);
  EXPECT_EQ(IsClipboardFormatAvailable(CF_UNICODETEXT), FALSE);
  EXPECT_EQ(Text(GetClipboardData(CF_TEXT)), "Haus");
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  EXPECT_EQ(CloseClipboard(), TRUE);
  // Reading needs the clipboard open; availability and count do not.
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);
  EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), TRUE);
  EXPECT_EQ(CountClipboardFormats(), 2);
}

TEST_F(ClipboardTest, ClipboardOwnsAndFreesWhatIsSet) {
  // Counting blocks first lets the last check show that both blocks were freed and none was left
  // over.
  SIZE_T before = GlobalBlockCount();
  ASSERT_EQ(OpenClipboard(nullptr), TRUE);
  HGLOBAL first = BlockWith("one");
  HGLOBAL second = BlockWith("two");
  SetClipboardData(CF_TEXT, first);
  SetClipboardData(CF_TEXT, second);  // replaces and frees the first
  EXPECT_FALSE(IsGlobalBlock(first));
  EXPECT_EQ(CountClipboardFormats(), 1);
  EXPECT_EQ(Text(GetClipboardData(CF_TEXT)), "two");
  EmptyClipboard();
  EXPECT_FALSE(IsGlobalBlock(second));
  EXPECT_EQ(CountClipboardFormats(), 0);
  CloseClipboard();
  EXPECT_EQ(GlobalBlockCount(), before);
}

TEST_F(ClipboardTest, RefusedSetLeavesTheBlockWithTheCaller) {
  HGLOBAL h = BlockWith("text");
  // Not open.
  EXPECT_EQ(SetClipboardData(CF_TEXT, h), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);
  EXPECT_EQ(EmptyClipboard(), FALSE);
  EXPECT_EQ(CloseClipboard(), FALSE);
  ASSERT_EQ(OpenClipboard(nullptr), TRUE);
  // Freed or foreign handles and format 0.
  HGLOBAL freed = BlockWith("x");
  GlobalFree(freed);
  int local = 0;
  EXPECT_EQ(SetClipboardData(CF_TEXT, freed), nullptr);
  // The address of a local int is not a global block, so it is refused like a freed handle.
  EXPECT_EQ(SetClipboardData(CF_TEXT, reinterpret_cast<HGLOBAL>(&local)), nullptr);
  EXPECT_EQ(SetClipboardData(0, h), nullptr);
  // One block cannot be owned under two formats.
  EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
  // `h` is already held under CF_TEXT, so a second format is refused and the count stays 1.
  EXPECT_EQ(SetClipboardData(CF_OEMTEXT, h), nullptr);
  EXPECT_EQ(CountClipboardFormats(), 1);
  CloseClipboard();
  // Closing frees nothing; the TearDown reset frees `h`.
  EXPECT_TRUE(IsGlobalBlock(h));  // still the clipboard's, not freed
}

TEST_F(ClipboardTest, OpenIsPerThread) {
  ASSERT_EQ(OpenClipboard(nullptr), TRUE);
  EXPECT_EQ(OpenClipboard(nullptr), TRUE);  // again on the same thread
  // The values start as TRUE so that the FALSE checks show the other thread really wrote them.
  // join() orders those writes before the reads.
  BOOL other_open = TRUE, other_empty = TRUE, other_close = TRUE;
  std::thread([&] {
    other_open = OpenClipboard(nullptr);
    other_empty = EmptyClipboard();
    other_close = CloseClipboard();
  }).join();
  EXPECT_EQ(other_open, FALSE);
  EXPECT_EQ(other_empty, FALSE);
  EXPECT_EQ(other_close, FALSE);
  // Once this thread has closed, a new thread can open the clipboard. It closes again, so TearDown
  // starts from a closed clipboard.
  EXPECT_EQ(CloseClipboard(), TRUE);
  std::thread([&] {
    other_open = OpenClipboard(nullptr);
    other_close = CloseClipboard();
  }).join();
  EXPECT_EQ(other_open, TRUE);
  EXPECT_EQ(other_close, TRUE);
}

TEST_F(ClipboardTest, HookMakesOpenFail) {
  SetOpenClipboardFails(true);
  EXPECT_EQ(OpenClipboard(nullptr), FALSE);
  SetOpenClipboardFails(false);
  EXPECT_EQ(OpenClipboard(nullptr), TRUE);
  CloseClipboard();
}

TEST_F(ClipboardTest, AnnouncedFormatWithoutData) {
  UINT html = RegisterClipboardFormatA("HTML Format");
  // Announcing works without an open, and the announced format is counted.
  AnnounceClipboardFormatWithoutData(html);
  EXPECT_EQ(IsClipboardFormatAvailable(html), TRUE);
  EXPECT_EQ(CountClipboardFormats(), 1);
  ASSERT_EQ(OpenClipboard(nullptr), TRUE);
  EXPECT_EQ(GetClipboardData(html), nullptr);
  // Setting null announces the same way.
  EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
  EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), TRUE);
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  // Emptying also drops formats that were only announced, since they too are map entries.
  EmptyClipboard();
  EXPECT_EQ(IsClipboardFormatAvailable(html), FALSE);
  CloseClipboard();
}

}  // namespace
}  // namespace platform
