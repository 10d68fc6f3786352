/*
 * Implements the growing memory streams. TGrowMemStream reallocates its global block to exactly
 * the end of a write that passes it. TScratchMemStream reports the furthest written position as
 * its size. THandleStream either writes a two-byte zero terminator and hands its block to the
 * caller's variable at Flush, or reads a block the caller owns. Blocks are capped at the int32
 * maximum.
 */
#include "module/model/streams.h"

#include <algorithm>
#include <limits>

namespace mireld {

namespace {

constexpr std::int64_t kMaxBlock = std::numeric_limits<std::int32_t>::max();

}  // namespace

// ---- TGrowMemStream --------------------------------------------------------

void TGrowMemStream::Write(const void* buffer, std::uint32_t count) {
  // Computed in 64 bits so the sum cannot wrap: Position 10 with count 0x7FFFFFF8 gives an end
  // past kMaxBlock, and the write is refused.
  std::int64_t end = static_cast<std::int64_t>(Position) + count;
  if (Position < 0 || end > kMaxBlock) {
    Status = kStreamWriteError;
    return;
  }
  if (end > Size) {
    // The block is unlocked before GlobalReAlloc so a moveable block may move. With no Handle
    // there is nothing to grow, so the write fails.
    if (Handle != nullptr) GlobalUnlock(Handle);
    HGLOBAL grown = Handle == nullptr ? nullptr : GlobalReAlloc(Handle, static_cast<SIZE_T>(end), kAllocMoveable);
    if (grown == nullptr) {
      // The old block stays valid and locked as before.
      if (Handle != nullptr) Memory = static_cast<std::uint8_t*>(GlobalLock(Handle));
      Status = kStreamWriteError;
      return;
    }
    Handle = grown;
    Memory = static_cast<std::uint8_t*>(GlobalLock(Handle));
    // GlobalSize may exceed the request; Size takes it, capped at kMaxBlock, so the base Write
    // finds room.
    Size = static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(GlobalSize(Handle)), kMaxBlock));
  }
  TGlobalMemStream::Write(buffer, count);
}

void TGrowMemStream::WriteTerminator() {
  const std::uint8_t zeros[2] = {0, 0};
  Write(zeros, 2);
}

// ---- TScratchMemStream -----------------------------------------------------

TScratchMemStream::TScratchMemStream(std::int32_t size) { InitBlock(size, kAllocFixed); }

void TScratchMemStream::Truncate() {
  Seek(0);
  HighWater = 0;
}

void TScratchMemStream::Write(const void* buffer, std::uint32_t count) {
  TGrowMemStream::Write(buffer, count);
  // Position after a write is its end, so rewriting below HighWater leaves it unchanged.
  if (Status == kStreamOk) HighWater = std::max(HighWater, Position);
}

// ---- THandleStream ---------------------------------------------------------

THandleStream* THandleStream::InitOutput(HGLOBAL* handleVar, std::int32_t initialSize) {
  auto* s = new THandleStream();
  s->HandleVar = handleVar;
  if (handleVar != nullptr) *handleVar = nullptr;
  s->InitBlock(initialSize, kAllocMoveable);
  return s;
}

THandleStream* THandleStream::InitInput(HGLOBAL handle) {
  auto* s = new THandleStream();
  s->Status = handle == nullptr ? kStreamInitError : kStreamOk;
  s->Handle = handle;
  s->HandleVar = &s->Handle;
  s->Position = 0;
  SIZE_T n = GlobalSize(handle);
  s->Size = static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(n), kMaxBlock));
  s->Memory = static_cast<std::uint8_t*>(GlobalLock(handle));
  if (s->Memory == nullptr) s->Status = kStreamInitError;
  return s;
}

void THandleStream::Done() {
  // Input streams point HandleVar at their own Handle; any other value, null included, marks
  // output.
  bool isOutput = HandleVar != &Handle;
  if (isOutput && Handle != nullptr) {
    GlobalUnlock(Handle);
    GlobalFree(Handle);
    Handle = nullptr;
  }
  Memory = nullptr;
}

void THandleStream::Flush() {
  if (Status != kStreamOk) return;
  WriteTerminator();
  if (Status != kStreamOk) return;  // a block without its terminator is not handed over
  if (HandleVar == nullptr) return;  // nobody to receive it: Done frees it
  *HandleVar = Handle;
  GlobalUnlock(Handle);
  Memory = nullptr;
  Handle = nullptr;
}

}  // namespace mireld
