// Memory streams for tests: one over given bytes, one that collects what is
// written to it.
#pragma once

#include <cstdint>
#include <string>

#include "module/model/streams.h"

namespace testkit {

class InputStream : public mireld::TScratchMemStream {
 public:
  explicit InputStream(const std::string& bytes) : TScratchMemStream(0) {
    Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    Seek(0);
  }
  ~InputStream() override { Done(); }
};

class OutputStream : public mireld::TScratchMemStream {
 public:
  OutputStream() : TScratchMemStream(0) {}
  ~OutputStream() override { Done(); }
  std::string Text() { return std::string(reinterpret_cast<char*>(Memory), static_cast<std::size_t>(GetSize())); }
};

}  // namespace testkit
