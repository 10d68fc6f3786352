#pragma once
// One global memory block owned by one holder: allocated by the constructor
// (which throws when it cannot), freed by the destructor. Never copied; a
// move hands the block over.

#include "platform/memory/global_memory.h"

namespace engine {

class GlobalMemory {
 public:
  // Throws SystemErrorException("GlobalAlloc", last error) on failure.
  GlobalMemory(UINT flags, SIZE_T bytes);
  ~GlobalMemory();
  GlobalMemory(GlobalMemory&& other) noexcept;
  GlobalMemory& operator=(GlobalMemory&& other) noexcept;
  GlobalMemory(const GlobalMemory&) = delete;
  GlobalMemory& operator=(const GlobalMemory&) = delete;

  void Free();

  HGLOBAL handle = nullptr;

 private:
  void Allocate(UINT flags, SIZE_T bytes);
};

}  // namespace engine
