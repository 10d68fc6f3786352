// Global memory blocks: the handles the module hands across its boundary
// (memory translation input and output, clipboard data, index copies).
// One implementation per process lives in libtavmor_platform.so, so a block
// allocated by one binary can be locked, resized and freed by another.
// Every call is thread-safe. A null, freed or foreign handle is refused with
// a failure result; it is never dereferenced.
#pragma once

#include "platform/win_types.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;
inline constexpr UINT GMEM_SHARE = 0x2000;  // accepted; every block is process-wide anyway

extern "C" {

// A new block of exactly `bytes` bytes, zero-filled. For a fixed block the
// handle is also the address of the data. Null when the size is above the
// block limit (a negative size converted to SIZE_T always is) or memory runs out.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);

// The block's data; raises the lock count. Null for an invalid handle.
LPVOID GlobalLock(HGLOBAL block);

// Lowers the lock count, never below zero. TRUE while the block stays locked;
// FALSE once it is unlocked (last error 0) or for an invalid handle or a block
// that was not locked (last error set).
BOOL GlobalUnlock(HGLOBAL block);

// Resizes to exactly `bytes` bytes; new bytes are zero. A block grows in place
// while its storage has room; beyond that the data move, which needs
// GMEM_MOVEABLE in `flags` when the block is fixed or locked (pointers from
// earlier locks are then stale). A moveable block keeps its handle; a fixed
// block that moves gets a new handle and the old one becomes invalid. On
// failure the result is null and the block stays valid and unchanged. The
// lock count is kept.
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);

// The size asked for at allocation or resize; 0 for a null or invalid handle.
SIZE_T GlobalSize(HGLOBAL block);

// Frees the block, locked or not. Null on success; the handle itself when it
// was not a live block (a double free is refused, not repeated).
HGLOBAL GlobalFree(HGLOBAL block);

}  // extern "C"

namespace platform {

// The largest block GlobalAlloc/GlobalReAlloc will make.
inline constexpr SIZE_T kDefaultGlobalBlockLimit = 0x7FFFFFFF;

// Lowers (or restores) the block limit, so tests can make allocation and
// growth fail. Returns the previous limit.
SIZE_T SetGlobalBlockLimit(SIZE_T limit);

// Current lock count of a live block; -1 for an invalid handle.
int GlobalLockCount(HGLOBAL block);

// Number of live blocks in the process (tests use it to find leaks).
SIZE_T GlobalBlockCount();

// True when `block` is a live global memory block.
bool IsGlobalBlock(HGLOBAL block);

}  // namespace platform
