/*
 * Drives the translate operations against real dictionaries and checks what a failed run leaves
 * behind. Progress percentages go through ProgressAdapter with a fake reader position. The other
 * fixtures open a context through FreshContext, then either swap in a failing source stream or
 * install a read-fault hook keyed on a dictionary file's name. They check the returned code, the
 * target file or output block, and that the context's writer and run stream are cleared. Each
 * fixture closes the context in TearDown, and the dictionary fixture also removes its hook there.
 */
#include "module/interface/translation_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictfile/btree_index.h"
#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/testing/driver_test_support.h"
#include "module/driver/text_driver.h"
#include "module/model/streams.h"
#include "platform/files/run_time_file.h"
#include "platform/memory/global_memory.h"
#include "testkit/temp_dir.h"

namespace mireld {
namespace {

namespace fs = std::filesystem;

// Holds the last percent the callback received; each case resets it to -1, so a missed call shows
// as -1.
std::int32_t Reported = -1;
std::int32_t Report(std::int32_t percent) {
  Reported = percent;
  return 0;
}

// Each case sets the reader position and InputTotal, expects ProgressAdapter to return false, and
// expects the percent of pos over total; 30000000 * 100 is 3e9, beyond the int32 range, yet must
// give 75.
TEST(ProgressAdapterTest, PercentOfLargeInputs) {
  struct Case {
    std::int32_t pos, total, percent;
  };
  // Positions past 21 MB overflow a 32-bit product.
  const Case cases[] = {{0, 1, 0}, {50, 200, 25}, {30000000, 40000000, 75}, {2000000000, 2000000000, 100}};
  Context cx;
  auto reader = std::make_unique<testing_driver::StringReader>(cx.Format);
  std::int32_t pos = 0;
  // The reader asks this lambda for its position, so changing pos between cases moves it without
  // building a new reader.
  reader->Position = [&pos] { return pos; };
  cx.Format.Reader = std::move(reader);
  cx.Options.ProgressCallback = Report;
  for (const auto& c : cases) {
    pos = c.pos;
    cx.Format.InputTotal = c.total;
    Reported = -1;
    EXPECT_FALSE(ProgressAdapter(cx));
    EXPECT_EQ(Reported, c.percent) << c.pos << "/" << c.total;
  }
}

// The unknown-word dictionary of a slot: no export chooses one, so the context
// variable is set here.
class UserDictionaryRunTest : public ::testing::Test, protected testing_driver::FreshContext {
 protected:
  // Only the .dic and .NDI files of the general dictionary are copied under the user_ base, so no
  // DR.NDX exists; the two tests below depend on that.
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    dir_ = temp_.path() + "/";
    const std::string general = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_DR";
    base_ = dir_ + "user_";
    fs::copy_file(general + ".dic", base_ + "DR.dic");
    fs::copy_file(general + ".NDI", base_ + "DR.NDI");
    StartModule(nullptr);
  }
  void TearDown() override { CloseContextWork(context); }

  std::int32_t Translate() {
    // One base path followed by two zero bytes: the first ends the path, the second is the empty
    // string that ends the list.
    std::string list = base_ + std::string(2, '\0');
    EXPECT_EQ(OpenContext(context, 0, list.data(), 0, 0, 0, 0, nullptr, 1), 0);
    context.Options.UserDictSlot = 1;
    const char16_t text[] = u"Haus.";
    // sizeof text includes the terminating zero, so the block holds 6 code units, 12 bytes.
    HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(in), text, sizeof text);
    GlobalUnlock(in);
    // Preset to a non-null dummy, so the check below proves the run stored nullptr rather than
    // leaving the handle untouched.
    HGLOBAL out = reinterpret_cast<HGLOBAL>(0x1);
    std::int32_t rc = TranslateMemWork(context, 13, in, &out);
    GlobalFree(in);
    EXPECT_EQ(out, nullptr);  // nothing handed over; the output block was freed
    EXPECT_EQ(context.Format.CurWriter, nullptr);
    EXPECT_EQ(context.RunOutStream, nullptr);
    return rc;
  }

  ::testkit::TempDir temp_{"mireld-run"};
  std::string dir_, base_;
};

// Without a DR.NDX beside the copied files, the run fails with 0x1001.
TEST_F(UserDictionaryRunTest, WordIndexMissing) { EXPECT_EQ(Translate(), 0x1001); }

TEST_F(UserDictionaryRunTest, WordIndexUnreadable) {
  // A directory in place of DR.NDX exists but cannot be read as a file, giving 0x1009 instead.
  fs::create_directory(base_ + "DR.NDX");
  EXPECT_EQ(Translate(), 0x1009);
}

// A source file on a failing disk: read number `failAt` fails, and so does
// every read after it, without moving the position.
class FailingSource : public TDiskStream {
 public:
  explicit FailingSource(const char* name) : TDiskStream(name, kModeReadShareRead) {}
  void Read(void* buffer, std::uint32_t count) override {
    // reads_ counts every call, so with failAt = 3 the first two reads go to disk and the third
    // and all later reads fail.
    if (++reads_ < failAt) {
      TDiskStream::Read(buffer, count);
      return;
    }
    // Only Status is set: the buffer is not filled and the position does not move.
    Status = kStreamReadError;
    // A run that keeps reading after the failure would never end.
    if (reads_ > failAt + 1000) throw std::runtime_error("reads on after a failed read");
  }
  static int failAt;

 private:
  int reads_ = 0;
};
int FailingSource::failAt = 0;

class FailingSourceTest : public ::testing::Test, protected testing_driver::FreshContext {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    dir_ = temp_.path() + "/";
    StartModule(nullptr);
    const std::string list = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_" + std::string(2, '\0');
    ASSERT_EQ(OpenContext(context, 0, list.data(), 0, 0, 0, 0, nullptr, 1), 0);
    // From here on, each source file the run opens is a new FailingSource for that name.
    context.OpenSourceStream = [](const char* name) -> TStreamObj* { return new FailingSource(name); };
  }
  void TearDown() override { CloseContextWork(context); }

  std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  ::testkit::TempDir temp_{"mireld-failing-source"};
  std::string dir_;
};

// Any read failure ends the run with the read error; the old target stays as
// it was and no temporary file is left beside it.
TEST_F(FailingSourceTest, AFailedReadEndsTheRunAndKeepsTheOldTarget) {
  std::string text;
  while (text.size() < 40000) text += "Das Haus ist alt. Der Mann liest. ";
  // A little-endian byte-order mark, then each ASCII byte followed by a zero byte, which is its
  // UTF-16LE code unit.
  std::string utf16 = "\xFF\xFE";
  for (char c : text) utf16 += std::string{c, '\0'};
  const struct {
    const char* what;
    std::uint32_t format;
    std::string document;
  } formats[] = {
      {"plain text", 1, text},
      {"UTF-16", 13, utf16},
      {"RTF", LoadedModule().ClipFormats[3], "{\\rtf1\\ansi " + text + "\\par}"},
      {"HTML", LoadedModule().ClipFormats[8], "<html><body><p>" + text + "</p></body></html>"},
  };
  const struct {
    const char* what;
    int failAt;
  } points[] = {{"the first read", 1}, {"a read after the first 10 KB", 2}, {"a later read", 3}};
  for (const auto& f : formats) {
    {
      SCOPED_TRACE(std::string(f.what) + ", no failure");
      std::ofstream(dir_ + "source", std::ios::binary) << f.document;
      std::ofstream(dir_ + "target", std::ios::binary) << "old translation";
      // 1 << 30 reads are never reached, so this pass checks that the document translates at all
      // and that more than half the text's length replaces the target.
      FailingSource::failAt = 1 << 30;
      EXPECT_EQ(TranslateFileWork(context, f.format, (dir_ + "source").c_str(), (dir_ + "target").c_str()), 0);
      EXPECT_GT(Contents(dir_ + "target").size(), text.size() / 2);
    }
    for (const auto& p : points) {
      SCOPED_TRACE(std::string(f.what) + ", " + p.what);
      const std::string source = dir_ + "source", target = dir_ + "target";
      std::ofstream(source, std::ios::binary) << f.document;
      std::ofstream(target, std::ios::binary) << "old translation";
      FailingSource::failAt = p.failAt;
      // Each format and failure point must end with the same read error, 0x1003.
      EXPECT_EQ(TranslateFileWork(context, f.format, source.c_str(), target.c_str()), 0x1003);
      EXPECT_EQ(Contents(target), "old translation");
      std::vector<std::string> left;
      // Any temporary output file the run created beside target would show up in this listing.
      for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
      std::sort(left.begin(), left.end());
      EXPECT_EQ(left, (std::vector<std::string>{"source", "target"}));
      EXPECT_EQ(context.Format.CurWriter, nullptr);
      EXPECT_EQ(context.RunOutStream, nullptr);
    }
  }
}

// A disk that fails under one dictionary file: every read of the file whose
// name ends in `Faulty::file` that reaches past byte `Faulty::from` gives EIO.
struct Faulty {
  // Suffix of the path to fault; while it is empty, the hook lets every read through.
  static inline std::string file;
  static inline std::int64_t from = 0;
  static int Hook(int fd, std::int64_t position, std::size_t count) {
    char path[4096];
    // The hook receives only a descriptor, so the path is recovered from its /proc/self/fd link.
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    if (n <= 0 || file.empty()) return 0;
    const std::string name(path, static_cast<std::size_t>(n));
    if (!name.ends_with(file)) return 0;
    // A read fails when its end passes byte from: with from = 100, a 10-byte read at 95 fails and
    // one at 80 does not; with from = 0, any read of at least one byte fails.
    return position + static_cast<std::int64_t>(count) > from ? EIO : 0;
  }
};

class FailingDictionaryTest : public ::testing::Test, protected testing_driver::FreshContext {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    general_ = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
    mine_ = temp_.path() + "/mine_";
    fs::copy_file(general_ + "DR.dic", mine_ + "DR.dic");
    fs::copy_file(general_ + "DR.NDI", mine_ + "DR.NDI");
    // A dictionary without entries: every word goes on to the next one.
    empty_ = temp_.path() + "/empty_";
    // An empty entry file paired with the index from EmptyIndexImage makes a dictionary without
    // entries.
    std::ofstream(empty_ + "DR.dic", std::ios::binary);
    const std::vector<std::uint8_t> index = EmptyIndexImage();
    std::ofstream(empty_ + "DR.NDI", std::ios::binary)
        .write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.size()));
    StartModule(nullptr);
    // The hook stays installed for the whole test; Faulty::file stays empty until a case sets it,
    // so contexts open with normal reads.
    platform::SetReadFaultHook(Faulty::Hook);
  }
  void TearDown() override {
    platform::SetReadFaultHook(nullptr);
    Faulty::file.clear();
    CloseContextWork(context);
  }

  // Each base is followed by its zero byte and the list by one more, so {a, b} gives a\0b\0\0.
  std::int32_t Open(const std::vector<std::string>& bases) {
    std::string list;
    for (const std::string& b : bases) list += b + '\0';
    list += '\0';
    return OpenContext(context, 0, list.data(), 0, 0, 0, 0, nullptr, 1);
  }

  // The record offset of a headword in the first dictionary.
  std::int64_t RecordOf(std::string_view word) {
    std::uint32_t results[kLookupResults];
    EXPECT_GT(LookupInSlot(context.dictionaries.DictSet, word, 1, results), 0) << word;
    // The low 24 bits of the first lookup result are taken as the offset.
    return results[0] & 0xFFFFFF;
  }

  struct Result {
    std::int32_t rc;
    std::u16string text;
  };
  Result Translate(const std::u16string& text) {
    // (size + 1) * 2 bytes carry the UTF-16 text together with its zero terminator.
    HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * 2);
    std::memcpy(GlobalLock(in), text.c_str(), (text.size() + 1) * 2);
    GlobalUnlock(in);
    HGLOBAL out = reinterpret_cast<HGLOBAL>(0x1);
    Result r{TranslateMemWork(context, 13, in, &out), {}};
    GlobalFree(in);
    // A failed run leaves out as nullptr and text empty; a successful one hands over a block that
    // the test reads and frees.
    if (out != nullptr) {
      r.text = reinterpret_cast<const char16_t*>(GlobalLock(out));
      GlobalUnlock(out);
      GlobalFree(out);
    }
    return r;
  }

  ::testkit::TempDir temp_{"mireld-failing-dictionary"};
  std::string general_, mine_, empty_;
};

// A dictionary the disk fails under ends the translation with the code that
// names it, however far its entry file was read; nothing half-translated is
// handed over, and the context translates again once the disk is well.
TEST_F(FailingDictionaryTest, AnEntryFileReadErrorNamesItsDictionary) {
  const std::u16string text = u"Das Haus ist alt. Der Mann liest das Buch.";
  ASSERT_EQ(Open({general_}), 0);
  const Result sound = Translate(text);
  ASSERT_EQ(sound.rc, 0);
  // Shows the dictionary was really used: Haus comes out as Дом.
  ASSERT_NE(sound.text.find(u"Дом"), std::u16string::npos);
  // A fault from the record of Haus on: the records before it still read.
  const std::int64_t atHaus = RecordOf("Haus");
  // Must be past byte 0, or the second case would be the same as the first.
  ASSERT_GT(atHaus, 0);

  const struct {
    const char* what;
    std::vector<std::string> bases;
    std::string file;
    std::int64_t from;
    std::int32_t rc;
  } cases[] = {
      {"the only dictionary, from its first byte", {general_}, "gen_DR.dic", 0, 0x1030},
      {"the only dictionary, from a record on", {general_}, "gen_DR.dic", atHaus, 0x1030},
      {"the first of two", {mine_, general_}, "mine_DR.dic", 0, 0x1030},
      {"the second of two", {empty_, mine_}, "mine_DR.dic", 0, 0x1031},
      {"the third of three", {empty_, empty_, general_}, "gen_DR.dic", 0, 0x1032},
  };
  // The empty dictionaries placed first pass every word on, so the faulty one is reached; counting
  // dictionaries before it gives 0x1030, 0x1031 and 0x1032.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared before Open so the context opens with sound reads; the fault applies only to the
    // translation.
    Faulty::file.clear();
    ASSERT_EQ(Open(c.bases), 0);
    Faulty::file = c.file;
    Faulty::from = c.from;
    const Result failed = Translate(text);
    EXPECT_EQ(failed.rc, c.rc);
    EXPECT_EQ(failed.text, u"") << "a failed run hands nothing over";
    EXPECT_EQ(context.Format.CurWriter, nullptr);
    EXPECT_EQ(context.RunOutStream, nullptr);
    // With the fault gone, the same open context must give the sound text again.
    Faulty::file.clear();
    EXPECT_EQ(Translate(text).text, sound.text) << "the context is still usable";
  }
  // An index is read whole when the context opens, which reports it.
  Faulty::file = "mine_DR.NDI";
  Faulty::from = 0;
  // The fault is on the second dictionary's index, so Open itself fails, here with 0x1021.
  EXPECT_EQ(Open({general_, mine_}), 0x1021);
}

}  // namespace
}  // namespace mireld
