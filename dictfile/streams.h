// The stream objects of the dictionary files: every byte the module reads or
// writes in bulk goes through them (dictionary files, index copies, and below
// the module's document streams of module/model/streams.h). No operation
// throws or reports by return value: each records its outcome in
// Status/ErrorInfo and the caller tests Status after the calls that matter.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/files/run_time_file.h"
#include "platform/memory/global_memory.h"

namespace mireld {

// Status values shared by every stream.
enum : std::int16_t {
  kStreamOk = 0,
  kStreamRefused = -1,     // Truncate on a memory stream, Write on clipboard input
  kStreamInitError = -2,   // the constructor could not open or allocate
  kStreamReadError = -3,   // a read failed or came short
  kStreamWriteError = -4,  // a write failed, a block could not grow, a hand-over failed
};

// Disk stream mode words in use.
enum : std::uint16_t {
  kModeReadShareRead = 0x120,
  kModeReadShareAll = 0x140,
  kModeReadWriteShareRead = 0x122,
  kModeReadWriteExclusive = 0x112,
  kModeCreateExclusive = 0x1202,
};

// Global-memory allocation flags the streams use.
inline constexpr UINT kAllocFixed = GMEM_FIXED;
inline constexpr UINT kAllocMoveable = GMEM_MOVEABLE;

class TBaseObj {
 public:
  virtual ~TBaseObj() = default;
  virtual void Done() {}  // slot 0
};

class TStreamObj : public TBaseObj {
 public:
  std::int16_t Status = 0;
  std::int16_t ErrorInfo = 0;

  // Slots 1..11, in this order.
  virtual void Error(std::int16_t code, std::int16_t info);
  virtual void Flush() {}
  virtual std::int32_t GetPos() = 0;
  virtual std::int32_t GetSize() = 0;
  virtual void Read(void* buffer, std::uint32_t count);  // abstract: throws
  virtual void Seek(std::int32_t pos) = 0;
  virtual void Truncate() = 0;
  virtual void Write(const void* buffer, std::uint32_t count) = 0;
  virtual std::uint32_t ReadAvailable(void* buffer, std::uint32_t count);
  virtual bool Lock() { return true; }
  virtual bool Unlock() { return true; }

  // Copies count bytes from source's position to ours in chunks of 1024 and
  // stops at the first chunk that leaves either stream with an error status.
  void CopyFrom(TStreamObj& source, std::int64_t count);
  void Reset();
};

// Done followed by release: the way every stream is destroyed.
void DisposeStream(TStreamObj* stream);
struct StreamDisposer {
  void operator()(TStreamObj* s) const { DisposeStream(s); }
};
using StreamPtr = std::unique_ptr<TStreamObj, StreamDisposer>;

class TDiskStream : public TStreamObj {
 public:
  // Opens name by the mode word: access from Mode AND 0x1F0F, sharing from
  // bits 4..6. A name is used whole, never cut.
  TDiskStream(std::string_view fileName, std::uint16_t mode);

  void Done() override;
  std::int32_t GetPos() override;
  std::int32_t GetSize() override;
  void Read(void* buffer, std::uint32_t count) override;
  void Seek(std::int32_t pos) override;
  void Truncate() override;
  void Write(const void* buffer, std::uint32_t count) override;
  // The whole-file lock of an index. Readers copying it share the lock; a
  // writer holds it alone (LockForWriting). Either waits a moment for the
  // holders of the other kind before giving up.
  bool Lock() override;
  bool LockForWriting();
  bool Unlock() override;

  platform::RunTimeFile File;
};

class TGlobalMemStream : public TStreamObj {
 public:
  TGlobalMemStream(std::int32_t size, UINT allocFlags);
  static TGlobalMemStream* InitMoveable(std::int32_t size);

  void Done() override;
  std::int32_t GetPos() override { return Position; }
  std::int32_t GetSize() override { return Size; }
  void Read(void* buffer, std::uint32_t count) override;
  void Seek(std::int32_t pos) override { Position = pos; }
  void Truncate() override { Status = kStreamRefused; }
  void Write(const void* buffer, std::uint32_t count) override;

  // Copies the whole content of another block to the start of ours.
  void LoadFromHandle(HGLOBAL source);

  std::int32_t Position = 0;
  HGLOBAL Handle = nullptr;
  std::uint8_t* Memory = nullptr;
  std::int32_t Size = 0;

 protected:
  TGlobalMemStream() = default;
  void InitBlock(std::int32_t size, UINT allocFlags);
  bool Fits(std::uint32_t count) const;
};

}  // namespace mireld
