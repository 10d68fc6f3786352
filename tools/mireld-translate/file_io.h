// Reading the input and writing the output so that a failure never
// leaves a half-written file behind.
#pragma once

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

// Writes all bytes to standard output and flushes it; false with the reason
// when the write fails (a full disk, a closed pipe).
bool WriteStandardOutput(std::string_view bytes, std::string& error);

// Replaces the file `path` with `bytes`. A regular file is written under a
// temporary name in its folder and renamed over the target only once it is
// complete, so on failure the old file (or no file) is left as it was; the
// file keeps its permissions. A device or pipe is written directly.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace translate_cli
