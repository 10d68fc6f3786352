// What the fuzz targets share: fuzz bytes as engine text, files for readers
// that open them, and stopping the run with a message when a target finds a
// broken promise.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/common/code_page_codec.h"

namespace tavmor_fuzz {

// The bytes read by the engine's lenient UTF-8 decoder: seeds stay readable
// text, and short byte sequences still reach every UTF-16 unit, lone
// surrogates and U+0000 included.
inline std::u16string TextOf(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size + 5, u'\0');
  std::size_t room = text.size();
  engine::Utf8ToWide(reinterpret_cast<const char*>(data), size, text.data(), room);
  text.resize(room);
  return text;
}

// Takes the first byte off the input, 0 when there is none.
inline std::uint8_t TakeByte(const std::uint8_t*& data, std::size_t& size) {
  if (size == 0) return 0;
  --size;
  return *data++;
}

// Stops the run as a crash, so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

// Writes the file a reader then opens. A new file each time: on ext4 a file
// cut short and written again goes out to disk when it is closed, which
// would be most of a run's time.
inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  ::unlink(path.c_str());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || (size != 0 && std::fwrite(data, 1, size, file) != size)) Fail("cannot write " + path);
  std::fclose(file);
}

}  // namespace tavmor_fuzz
