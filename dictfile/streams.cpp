/*
 * Implements the stream classes: a base with shared helpers, a disk stream over a platform file,
 * and a stream over one global-memory block. Reads and writes that fail record this in Status and
 * ErrorInfo rather than throwing; only the memory stream sets Status back to ok after a successful
 * read or write. Done closes the file or unlocks and frees the block, and DisposeStream calls it
 * before deleting. A disk stream can also take a shared or an exclusive whole-file lock that waits
 * up to two seconds.
 */
#include "dictfile/streams.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

#include "dictfile/internal_error.h"
#include "platform/files/file_lock.h"

namespace mireld {

namespace {

constexpr std::int64_t kMaxBlock = std::numeric_limits<std::int32_t>::max();
// The locked range covers any dictionary index.
constexpr DWORD kWholeIndexLock = 0xFFFFFF;
// An index is locked only while it is copied or one word is written to it,
// so a conflict is waited out rather than refused at once.
constexpr std::chrono::milliseconds kIndexLockWait(2000);

// Positions and sizes are 32-bit; a failure (-1) reads as 0.
std::int32_t ClampPos(std::int64_t v) {
  // A platform failure of -1 becomes 0, and a value above the int32 maximum is capped there, so a
  // 3 GB file reports 2147483647.
  if (v < 0) return 0;
  return static_cast<std::int32_t>(std::min<std::int64_t>(v, kMaxBlock));
}

}  // namespace

// ---- TStreamObj ------------------------------------------------------------

void TStreamObj::Error(std::int16_t code, std::int16_t info) {
  Status = code;
  ErrorInfo = info;
}

void TStreamObj::Read(void*, std::uint32_t) {
  // No caller reads a stream type that cannot read; reaching here is a bug.
  throw InternalError("read from a stream that cannot read");
}

std::uint32_t TStreamObj::ReadAvailable(void* buffer, std::uint32_t count) {
  std::int32_t pos = GetPos();
  // A negative position, or one past the end, gives nothing available. With size 10 at position 7
  // and a count of 20, Read is called for 3 and 3 is returned.
  std::int64_t avail = pos < 0 ? 0 : static_cast<std::int64_t>(GetSize()) - pos;
  if (avail < 0) avail = 0;
  if (static_cast<std::int64_t>(count) > avail) count = static_cast<std::uint32_t>(avail);
  Read(buffer, count);
  return count;
}

void TStreamObj::CopyFrom(TStreamObj& source, std::int64_t count) {
  std::uint8_t buffer[1024];
  while (count > 0) {
    // Each chunk is at most 1024 bytes, so a count of 2500 moves 1024, 1024 and then 452.
    auto n = static_cast<std::uint32_t>(std::min<std::int64_t>(count, sizeof buffer));
    source.Read(buffer, n);
    // A disk read that succeeds leaves an older error in place. A disk source already in error
    // therefore ends the copy after its first read, with nothing written.
    if (source.Status != kStreamOk) return;
    Write(buffer, n);
    if (Status != kStreamOk) return;
    count -= n;
  }
}

void TStreamObj::Reset() {
  Status = kStreamOk;
  ErrorInfo = 0;
}

void DisposeStream(TStreamObj* stream) {
  if (stream == nullptr) return;
  stream->Done();
  delete stream;
}

// ---- TDiskStream -----------------------------------------------------------

TDiskStream::TDiskStream(std::string_view fileName, std::uint16_t mode) {
  // ErrorInfo keeps the platform result even on success, where it is 0; any nonzero result marks
  // the stream as not opened.
  DWORD result = platform::OpenFile(File, fileName, mode);
  Status = kStreamOk;
  ErrorInfo = static_cast<std::int16_t>(result);
  if (result != 0) Status = kStreamInitError;
}

void TDiskStream::Done() {
  if (platform::IsOpen(File)) platform::CloseFile(File);
}

std::int32_t TDiskStream::GetPos() { return ClampPos(platform::FilePos(File)); }

std::int32_t TDiskStream::GetSize() { return ClampPos(platform::FileSize(File)); }

void TDiskStream::Read(void* buffer, std::uint32_t count) {
  std::size_t moved = 0;
  DWORD result = platform::BlockRead(File, buffer, count, moved);
  ErrorInfo = static_cast<std::int16_t>(result);
  // A short read is an error with ErrorInfo 0. A full read leaves Status as it was, so an earlier
  // error stays until Reset.
  if (result != 0 || moved < count) Status = kStreamReadError;
}

void TDiskStream::Write(const void* buffer, std::uint32_t count) {
  std::size_t moved = 0;
  DWORD result = platform::BlockWrite(File, buffer, count, moved);
  ErrorInfo = static_cast<std::int16_t>(result);
  if (result != 0 || moved < count) Status = kStreamWriteError;
}

void TDiskStream::Seek(std::int32_t pos) { platform::Seek(File, pos); }

void TDiskStream::Truncate() { platform::Truncate(File); }

bool TDiskStream::Lock() {
  // Both kinds of lock wait up to kIndexLockWait for holders of the other kind, and give false if
  // the file is still taken.
  return platform::LockWholeFile(File.handle, platform::LockMode::kShared, kIndexLockWait) != FALSE;
}

bool TDiskStream::LockForWriting() {
  return platform::LockWholeFile(File.handle, platform::LockMode::kExclusive, kIndexLockWait) != FALSE;
}

bool TDiskStream::Unlock() { return UnlockFile(File.handle, 0, 0, kWholeIndexLock, 0) != FALSE; }

// ---- TGlobalMemStream ------------------------------------------------------

TGlobalMemStream::TGlobalMemStream(std::int32_t size, UINT allocFlags) {
  InitBlock(size, allocFlags);
}

TGlobalMemStream* TGlobalMemStream::InitMoveable(std::int32_t size) {
  return new TGlobalMemStream(size, kAllocMoveable);
}

void TGlobalMemStream::InitBlock(std::int32_t size, UINT allocFlags) {
  // A negative size allocates nothing, yet Size still takes that negative value, so Fits refuses
  // every later read or write.
  Handle = size >= 0 ? GlobalAlloc(allocFlags, static_cast<SIZE_T>(size)) : nullptr;
  Status = Handle == nullptr ? kStreamInitError : kStreamOk;
  Memory = static_cast<std::uint8_t*>(GlobalLock(Handle));
  Position = 0;
  Size = size;
}

bool TGlobalMemStream::Fits(std::uint32_t count) const {
  if (Position < 0) return false;
  // The sum is taken in 64 bits so a huge count cannot wrap: position 4 with count 0xFFFFFFFF
  // gives 4294967299, which exceeds any Size.
  if (static_cast<std::int64_t>(Position) + count > Size) return false;
  // A block that was handed over or never locked holds nothing to touch.
  return count == 0 || Memory != nullptr;
}

void TGlobalMemStream::Read(void* buffer, std::uint32_t count) {
  if (!Fits(count)) {
    Status = kStreamReadError;
    return;
  }
  if (count > 0) std::memcpy(buffer, Memory + Position, count);
  // A failed read leaves Position where it was; only a read that fits advances it, and it also
  // sets Status back to ok.
  Position += static_cast<std::int32_t>(count);
  Status = kStreamOk;
}

void TGlobalMemStream::Write(const void* buffer, std::uint32_t count) {
  if (!Fits(count)) {
    Status = kStreamWriteError;
    return;
  }
  if (count > 0) std::memcpy(Memory + Position, buffer, count);
  Position += static_cast<std::int32_t>(count);
  Status = kStreamOk;
}

void TGlobalMemStream::Done() {
  if (Handle != nullptr) {
    GlobalUnlock(Handle);
    // GlobalFree returns null when it frees the block, so Handle is cleared and a second Done
    // skips the release.
    Handle = GlobalFree(Handle);
  }
  Memory = nullptr;
}

void TGlobalMemStream::LoadFromHandle(HGLOBAL source) {
  SIZE_T n = GlobalSize(source);
  // The source must be non-empty and no larger than this block, and this block must be locked. A
  // smaller source fills only the start of the block and leaves the rest as it was.
  if (n == 0 || n > static_cast<SIZE_T>(std::max<std::int32_t>(Size, 0)) || Memory == nullptr) {
    Status = kStreamInitError;
    return;
  }
  void* p = GlobalLock(source);
  if (p == nullptr) {
    Status = kStreamInitError;
    return;
  }
  std::memcpy(Memory, p, n);
  GlobalUnlock(source);
  Position = 0;
}

}  // namespace mireld
