// Streams over the clipboard: the input stream reads its own copy of the
// clipboard's data, the output stream hands its block to the clipboard at Flush.
#pragma once

#include <cstdint>

#include "module/model/streams.h"
#include "platform/clipboard/clipboard.h"

namespace mireld {

// ErrorInfo of the clipboard input stream.
enum : std::int16_t {
  kClipInfoOpenFailed = 6,
  kClipInfoNoData = 7,
  kClipInfoCopyFailed = 3,
};

class TClipboardInStream : public TGlobalMemStream {
 public:
  explicit TClipboardInStream(UINT format);
  void Write(const void*, std::uint32_t) override { Status = kStreamRefused; }
};

class TClipboardOutStream : public TGrowMemStream {
 public:
  // language is the primary language (0x19 Russian, 0x07 German).
  TClipboardOutStream(std::uint16_t format, std::int32_t initialSize, std::uint16_t language);
  void Flush() override;  // hands the block to the clipboard
  void Truncate() override { Status = kStreamRefused; }

  std::uint16_t ClipFormat = 0;
  std::uint16_t LocaleId = 0;
};

}  // namespace mireld
