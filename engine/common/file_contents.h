#pragma once
// Whole files as UTF-16 text or as a text of byte values, and a run-time
// library stream that closes itself. Files written here may hold the user's
// text: new ones are readable by their owner only.

#include <cstdio>
#include <string>

namespace engine {

// The text's UTF-16 code units, little-endian, without byte-order mark or
// terminator; the file is created or emptied first. Throws
// SystemErrorException "CFile::Open" when it cannot be opened and
// "CFile::Write" when the text cannot be written.
void WriteUnicodeTextFile(const std::string& path, const std::u16string& text);

// Each byte of the file as a signed decimal number and "X" ("-1X65X").
// Throws SystemErrorException "CFile::Open" / "CFile::Read".
std::u16string ConvertBinaryFileToText(const std::string& path);
// The reverse: every number of fewer than 10 characters before an "X"
// becomes one byte (its low 8 bits); anything else is skipped. The file is
// created or emptied first; throws as WriteUnicodeTextFile.
void WriteBinaryTextToFile(const std::string& path, const std::u16string& text);

// A stream on a file opened with open(2) flags (created 0600) and an fdopen
// mode. Throws a long holding E_FAIL when either fails; closed when the
// object goes.
class CrtFile {
 public:
  CrtFile(const std::string& path, int flags, const char* mode);
  ~CrtFile();
  CrtFile(const CrtFile&) = delete;
  CrtFile& operator=(const CrtFile&) = delete;

  FILE* file() const { return file_; }

 private:
  FILE* file_ = nullptr;
};

}  // namespace engine
