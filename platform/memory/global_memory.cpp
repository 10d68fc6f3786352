#include "platform/memory/global_memory.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/files/win_error.h"

namespace {

// The header that describes a block. A moveable block's handle is the address
// of its header; a fixed block's handle is the address of its data, as callers
// of fixed blocks may use the handle as the pointer.
// Bytes between `size` and `capacity` are kept zero, so a block that grows
// in place shows zeros as a newly allocated one does.
struct Block {
  unsigned char* data = nullptr;
  SIZE_T size = 0;
  SIZE_T capacity = 0;
  int locks = 0;
  bool fixed = false;
};

struct Registry {
  std::mutex mutex;
  std::unordered_map<HGLOBAL, Block*> live;
};

Registry& registry() {
  static Registry* r = new Registry;  // never destroyed: blocks may be freed during exit
  return *r;
}

std::atomic<SIZE_T> block_limit{platform::kDefaultGlobalBlockLimit};

Block* find_locked(Registry& r, HGLOBAL h) {
  if (h == nullptr) return nullptr;
  auto it = r.live.find(h);
  return it == r.live.end() ? nullptr : it->second;
}

// As find_locked, but a handle that names no block sets ERROR_INVALID_HANDLE.
Block* find_or_fail(Registry& r, HGLOBAL h) {
  Block* b = find_locked(r, h);
  if (b == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return b;
}

// Storage for `bytes` bytes, at least one so that the data pointer is never null.
unsigned char* allocate_data(SIZE_T bytes) {
  return static_cast<unsigned char*>(std::calloc(std::max<SIZE_T>(bytes, 1), 1));
}

}  // namespace

extern "C" HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  if (bytes > block_limit.load()) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto* b = new (std::nothrow) Block;
  if (b == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  b->data = allocate_data(bytes);
  if (b->data == nullptr) {
    delete b;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  b->size = bytes;
  b->capacity = bytes;
  b->fixed = (flags & GMEM_MOVEABLE) == 0;
  HGLOBAL h = b->fixed ? reinterpret_cast<HGLOBAL>(b->data) : reinterpret_cast<HGLOBAL>(b);
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  r.live.emplace(h, b);
  return h;
}

extern "C" LPVOID GlobalLock(HGLOBAL block) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  Block* b = find_or_fail(r, block);
  if (b == nullptr) return nullptr;
  ++b->locks;
  return b->data;
}

extern "C" BOOL GlobalUnlock(HGLOBAL block) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  Block* b = find_or_fail(r, block);
  if (b == nullptr) return FALSE;
  if (b->locks == 0) {
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  --b->locks;
  if (b->locks == 0) {
    SetLastError(ERROR_SUCCESS);
    return FALSE;
  }
  return TRUE;
}

extern "C" HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  Block* b = find_or_fail(r, block);
  if (b == nullptr) return nullptr;
  if (bytes > block_limit.load()) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (bytes <= b->size) {
    std::memset(b->data + bytes, 0, b->size - bytes);
    b->size = bytes;
    return block;
  }
  if (bytes <= b->capacity) {
    b->size = bytes;
    return block;
  }
  if ((flags & GMEM_MOVEABLE) == 0 && (b->fixed || b->locks > 0)) {
    // Without leave a fixed or locked block may not move.
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // Callers grow output blocks by each write's worth; room for half as much
  // again keeps a long run of such growths from copying the block every time.
  SIZE_T limit = block_limit.load();
  SIZE_T roomy = b->capacity + b->capacity / 2;
  SIZE_T capacity = (roomy > bytes && roomy <= limit) ? roomy : bytes;
  unsigned char* data = allocate_data(capacity);
  if (data == nullptr && capacity != bytes) data = allocate_data(capacity = bytes);
  if (data == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::memcpy(data, b->data, b->size);
  std::free(b->data);
  b->data = data;
  b->size = bytes;
  b->capacity = capacity;
  if (!b->fixed) return block;
  r.live.erase(block);
  HGLOBAL moved = reinterpret_cast<HGLOBAL>(data);
  r.live.emplace(moved, b);
  return moved;
}

extern "C" SIZE_T GlobalSize(HGLOBAL block) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  Block* b = find_or_fail(r, block);
  if (b == nullptr) return 0;
  return b->size;
}

extern "C" HGLOBAL GlobalFree(HGLOBAL block) {
  if (block == nullptr) return nullptr;
  Block* b = nullptr;
  {
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.mutex);
    b = find_or_fail(r, block);
    if (b == nullptr) return block;
    r.live.erase(block);
  }
  std::free(b->data);
  delete b;
  return nullptr;
}

namespace platform {

SIZE_T SetGlobalBlockLimit(SIZE_T limit) { return block_limit.exchange(limit); }

int GlobalLockCount(HGLOBAL block) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  Block* b = find_locked(r, block);
  return b == nullptr ? -1 : b->locks;
}

SIZE_T GlobalBlockCount() {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  return r.live.size();
}

bool IsGlobalBlock(HGLOBAL block) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  return find_locked(r, block) != nullptr;
}

}  // namespace platform
