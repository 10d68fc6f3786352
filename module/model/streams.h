// The module's document streams: output that goes nowhere, memory blocks that
// grow as they are written and the hand-over of a block to the caller. They
// build on the dictionary files' streams (dictfile/streams.h).
#pragma once

#include <cstdint>

#include "dictfile/streams.h"

namespace mireld {

// Output that goes nowhere; nothing reads from it.
class TNullStream : public TStreamObj {
 public:
  std::int32_t GetPos() override { return 0; }
  std::int32_t GetSize() override { return 0; }
  void Seek(std::int32_t) override {}
  void Truncate() override {}
  void Write(const void*, std::uint32_t) override {}
};

// A memory stream whose Write grows the block by exactly what it needs.
class TGrowMemStream : public TGlobalMemStream {
 public:
  void Write(const void* buffer, std::uint32_t count) override;
  void WriteTerminator();

 protected:
  TGrowMemStream() = default;
};

class TScratchMemStream : public TGrowMemStream {
 public:
  explicit TScratchMemStream(std::int32_t size);
  void Flush() override {}
  std::int32_t GetSize() override { return HighWater; }
  void Truncate() override;
  void Write(const void* buffer, std::uint32_t count) override;

  std::int32_t HighWater = 0;  // largest Position reached by writing
};

class THandleStream : public TGrowMemStream {
 public:
  // Output: the caller's variable is cleared now and receives the block at Flush.
  static THandleStream* InitOutput(HGLOBAL* handleVar, std::int32_t initialSize);
  // Input: reads a block the caller owns and keeps owning.
  static THandleStream* InitInput(HGLOBAL handle);

  // An output block that was never handed over is freed here, so a failed run
  // leaks nothing; an input block stays the caller's.
  void Done() override;
  void Flush() override;  // hands the block to the caller
  void Truncate() override { Status = kStreamRefused; }

  HGLOBAL* HandleVar = nullptr;

 private:
  THandleStream() = default;
};

}  // namespace mireld
