/*
 * Ties one GlobalAlloc block to one GlobalMemory object: the constructor allocates it or throws
 * with the last error, and Free or the destructor releases it. A move hands over the handle and
 * leaves the source null, so the block is freed once.
 */
#include "engine/common/global_memory_holder.h"

#include <utility>

#include "engine/common/exceptions.h"
#include "platform/files/win_error.h"

namespace engine {

GlobalMemory::GlobalMemory(UINT flags, SIZE_T bytes) { Allocate(flags, bytes); }

GlobalMemory::~GlobalMemory() { Free(); }

GlobalMemory::GlobalMemory(GlobalMemory&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

GlobalMemory& GlobalMemory::operator=(GlobalMemory&& other) noexcept {
  // A self-move skips Free, which would otherwise release the block this object keeps.
  if (this != &other) {
    Free();
    handle = std::exchange(other.handle, nullptr);
  }
  return *this;
}

void GlobalMemory::Allocate(UINT flags, SIZE_T bytes) {
  handle = nullptr;
  handle = GlobalAlloc(flags, bytes);
  if (handle == nullptr) throw SystemErrorException("GlobalAlloc", static_cast<int>(GetLastError()));
}

void GlobalMemory::Free() {
  if (handle != nullptr) GlobalFree(std::exchange(handle, nullptr));
}

}  // namespace engine
