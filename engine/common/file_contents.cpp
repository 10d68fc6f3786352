/*
 * Reads and writes files through POSIX calls and reports failures as SystemErrorException with
 * Win32-style codes. Unicode text is stored as UTF-16 little endian. Binary files convert to and
 * from a text form in which each byte appears as its signed decimal value followed by 'X'. CrtFile
 * opens a descriptor, wraps it in a stdio FILE and closes it on destruction.
 */
#include "engine/common/file_contents.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/common/exceptions.h"
#include "engine/common/files.h"
#include "platform/com/com_types.h"
#include "platform/files/win_error.h"

namespace engine {
namespace {

int OpenError(int err, const std::string& path) {
  return static_cast<int>(platform::Win32ErrorForPath(err, path.c_str()));
}

void WriteAll(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw SystemErrorException("CFile::Open", OpenError(errno, path));
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so it is reported as ENOSPC.
      int err = n < 0 ? errno : ENOSPC;
      ::close(fd);
      throw SystemErrorException("CFile::Write", static_cast<int>(platform::Win32ErrorFromErrno(err)));
    }
    done += static_cast<std::size_t>(n);
  }
  // close can report a deferred write error, so its failure counts as a write failure.
  if (::close(fd) != 0) {
    throw SystemErrorException("CFile::Write", static_cast<int>(platform::Win32ErrorFromErrno(errno)));
  }
}

// An optionally signed decimal number and nothing else.
bool ParseNumber(std::u16string_view text, long* value) {
  std::size_t i = (!text.empty() && (text[0] == u'-' || text[0] == u'+')) ? 1 : 0;
  if (i == text.size()) return false;
  long number = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
    number = number * 10 + (text[i] - u'0');
  }
  *value = text[0] == u'-' ? -number : number;
  return true;
}

}  // namespace

void WriteUnicodeTextFile(const std::string& path, const std::u16string& text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    // Low byte first: u'A' (0x0041) is written as 0x41, 0x00.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  WriteAll(path, bytes);
}

std::u16string ConvertBinaryFileToText(const std::string& path) {
  std::u16string text;
  for (char byte : ReadFileBytes(path)) {
    // Bytes are signed, so 0xFF becomes "-1X" and 0x41 becomes "65X".
    for (char digit : std::to_string(static_cast<signed char>(byte))) text += static_cast<char16_t>(digit);
    text += u'X';
  }
  return text;
}

void WriteBinaryTextToFile(const std::string& path, const std::u16string& text) {
  std::string bytes;
  std::size_t start = 0;
  for (std::size_t x = text.find(u'X'); x != std::u16string::npos; x = text.find(u'X', start)) {
    std::u16string_view number(text.data() + start, x - start);
    long value = 0;
    // Pieces of 10 or more characters, or pieces that are not decimal, are skipped. Only the low
    // byte of a value is kept, so 255 and -1 both give 0xFF. Text after the last X is ignored.
    if (number.size() < 10 && ParseNumber(number, &value)) bytes += static_cast<char>(value & 0xFF);
    start = x + 1;
  }
  WriteAll(path, bytes);
}

CrtFile::CrtFile(const std::string& path, int flags, const char* mode) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
  // Both open and fdopen failures throw a bare long E_FAIL, not an engine exception.
  if (fd < 0) throw static_cast<long>(E_FAIL);
  file_ = ::fdopen(fd, mode);
  if (file_ == nullptr) {
    ::close(fd);
    throw static_cast<long>(E_FAIL);
  }
}

CrtFile::~CrtFile() {
  if (file_ != nullptr) std::fclose(file_);
}

}  // namespace engine
