/*
 * Tests for the whole-file helpers: UTF-16 text written without a byte-order mark and read back
 * with ReadUnicodeTextFile, bytes turned into signed decimal numbers with "X" and parsed back, and
 * CrtFile closing its stream and throwing a long. Each test works in its own temporary folder made
 * by the fixture.
 */
#include "engine/common/file_contents.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/common/exceptions.h"
#include "engine/common/files.h"
#include "platform/com/com_types.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileContents : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
  static std::string Bytes(const std::string& path) { return testkit::TempDir::ReadFile(path); }
  testkit::TempDir dir_{"tavmor-file-contents"};
};

TEST_F(FileContents, UnicodeTextWrittenWithoutMarkAndReadBack) {
  const std::string path = dir_.File("text.txt");
  // The longer old contents show that the file is emptied before writing, not overwritten in
  // place.
  std::ofstream(path) << "something much longer than what follows";
  WriteUnicodeTextFile(path, u"Aд");
  EXPECT_EQ(Bytes(path), std::string("A\0\x34\x04", 4));  // emptied first, no byte-order mark
  EXPECT_EQ(ReadUnicodeTextFile(path), u"Aд");
  struct stat st{};
  // Removed so that the next write creates the file; the mode check below is about new files.
  fs::remove(path);
  WriteUnicodeTextFile(path, u"x");
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // the user's text

  try {
    // The folder "missing" does not exist, so opening fails before anything is written.
    WriteUnicodeTextFile(dir_.File("missing/text.txt"), u"x");
    ADD_FAILURE() << "no throw";
  } catch (const SystemErrorException& e) {
    EXPECT_EQ(e.callName(), "CFile::Open");
    EXPECT_EQ(e.errorCode(), 3);  // path not found
  }
}

TEST_F(FileContents, BytesAsNumbersAndBack) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  // 0xFF reads as -1 and 0x80 as -128 because each byte is taken as signed; an empty file gives
  // empty text, and empty text gives an empty file.
  const Case cases[] = {
      {"", u""},
      {std::string("A\0\xFF\x80", 4), u"65X0X-1X-128X"},
  };
  for (const Case& c : cases) {
    const std::string path = dir_.File("bytes.bin");
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_EQ(ConvertBinaryFileToText(path), c.text);
    fs::remove(path);
    WriteBinaryTextToFile(path, c.text);
    EXPECT_EQ(Bytes(path), c.bytes);
  }
  struct Parse {
    std::u16string text;
    std::string bytes;
  };
  // The "+" sign is accepted and "256" keeps its low 8 bits (256 & 0xFF = 0); a run without a
  // closing "X", or one of ten characters, is dropped.
  const Parse parses[] = {
      {u"1X2X3", "\x01\x02"},                 // nothing after the last X
      {u"256X+7X", std::string("\0\x07", 2)},  // low 8 bits
      {u"1234567890X5X", "\x05"},              // ten characters: skipped
      {u"aX X-X5X", "\x05"},                   // not numbers: skipped
  };
  for (const Parse& p : parses) {
    WriteBinaryTextToFile(dir_.File("parsed.bin"), p.text);
    EXPECT_EQ(Bytes(dir_.File("parsed.bin")), p.bytes);
  }
  EXPECT_THROW(ConvertBinaryFileToText(dir_.File("none")), SystemErrorException);
}

TEST_F(FileContents, CrtFileClosesItselfAndThrowsALong) {
  const std::string path = dir_.File("crt.txt");
  {
    CrtFile file(path, O_WRONLY | O_CREAT | O_TRUNC, "w");
    ASSERT_NE(file.file(), nullptr);
    std::fputs("written", file.file());
  }  // closed and flushed here
  // The bytes are there only because the destructor closed and flushed the stream.
  EXPECT_EQ(Bytes(path), "written");
  try {
    // Opening a missing file read-only makes open(2) fail, which CrtFile reports as E_FAIL.
    CrtFile missing(dir_.File("none"), O_RDONLY, "r");
    ADD_FAILURE() << "no throw";
  } catch (long hr) {
    EXPECT_EQ(hr, E_FAIL);
  }
}

}  // namespace
}  // namespace engine
