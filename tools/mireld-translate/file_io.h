// Reading the input and writing the output so that a failure never
// leaves a half-written file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace translate_cli {

// Hands the bytes of `path` (of standard input when `path` is "-") to `take`
// as they are read, until the end or until `take` returns false. `size` is
// first told the size of a regular file (nothing for a pipe or a device);
// nothing is read when it returns false. On failure returns false and `error`
// says why ("Is a directory", "No such file or directory", ...), without the
// name.
bool ReadChunks(const std::string& path, const std::function<bool(std::optional<std::uint64_t>)>& size,
                const std::function<bool(std::string_view)>& take, std::string& error);

// How many bytes ReadChunks asks for at a time: a shorter chunk from a pipe
// means the writer has given no more for now.
inline constexpr std::size_t kReadChunkBytes = std::size_t{1} << 16;

// The output, written as it comes. Standard output (path "-") is written
// directly. A regular file is written under a temporary name in its folder
// and renamed over the target only by Commit, so on failure the old file (or
// no file) is left as it was; the file keeps its permissions. A device or
// pipe is written directly. Failures give the reason without the name.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();  // removes a temporary file that was not committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool Open(const std::string& path, std::string& error);
  bool Write(std::string_view bytes, std::string& error);
  // Flushes the data to the disk (a full disk may say so only then) and puts
  // a temporary file in place of the target.
  bool Commit(std::string& error);

 private:
  int fd_ = -1;
  bool own_fd_ = false;
  std::string temp_;    // the temporary file while it is not committed
  std::string target_;  // what it replaces
  unsigned mode_ = 0;
};

}  // namespace translate_cli
