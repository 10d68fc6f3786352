/*
 * Moves stream data through the Windows clipboard. The input stream opens the clipboard, copies
 * one format's global block into its own memory and closes it again, recording an init error and
 * an info code on any failure. The output stream writes into a moveable block, and Flush appends a
 * terminator and hands the block to the clipboard. For CF_TEXT, Flush also publishes a CF_LOCALE
 * value, and afterwards it clears Memory.
 */
#include "module/model/clipboard_streams.h"

#include <cstring>
#include <limits>

namespace mireld {

namespace {

constexpr std::int64_t kMaxBlock = std::numeric_limits<std::int32_t>::max();
constexpr UINT kCfText = CF_TEXT;
constexpr UINT kCfLocale = CF_LOCALE;

}  // namespace

// ---- TClipboardInStream ----------------------------------------------------

TClipboardInStream::TClipboardInStream(UINT format) {
  if (!OpenClipboard(nullptr)) {
    Error(kStreamInitError, kClipInfoOpenFailed);
    return;
  }
  HGLOBAL h = GetClipboardData(format);
  if (h == nullptr) {
    Error(kStreamInitError, IsClipboardFormatAvailable(format) ? kClipInfoCopyFailed : kClipInfoNoData);
  } else {
    SIZE_T n = GlobalSize(h);
    // InitBlock takes a 32-bit size, so a larger block is refused.
    if (static_cast<std::int64_t>(n) > kMaxBlock) {
      Error(kStreamInitError, kClipInfoCopyFailed);
    } else {
      InitBlock(static_cast<std::int32_t>(n), kAllocFixed);
      if (Status == kStreamOk) LoadFromHandle(h);
      // A copy that failed must not leave an empty stream looking readable.
      if (Status != kStreamOk) ErrorInfo = kClipInfoCopyFailed;
    }
  }
  CloseClipboard();
}

// ---- TClipboardOutStream ---------------------------------------------------

TClipboardOutStream::TClipboardOutStream(std::uint16_t format, std::int32_t initialSize, std::uint16_t language) {
  InitBlock(initialSize, kAllocMoveable);
  ClipFormat = format;
  // ORs 0x400 into the language, e.g. 0x07 becomes 0x407.
  LocaleId = static_cast<std::uint16_t>(language | 0x400);
}

void TClipboardOutStream::Flush() {
  if (Status != kStreamOk) return;
  WriteTerminator();
  if (Status != kStreamOk) return;  // nothing half-written goes onto the clipboard
  if (!OpenClipboard(nullptr)) {
    Status = kStreamWriteError;
    return;
  }
  EmptyClipboard();
  GlobalUnlock(Handle);
  if (SetClipboardData(ClipFormat, Handle) != nullptr) {
    Handle = nullptr;  // the clipboard owns it now
  } else {
    Status = kStreamWriteError;
  }
  if (ClipFormat == kCfText) {
    HGLOBAL h = GlobalAlloc(kAllocMoveable, 4);
    if (void* p = GlobalLock(h)) {
      std::uint32_t locale = LocaleId;
      std::memcpy(p, &locale, 4);
      GlobalUnlock(h);
      // A block the clipboard refuses stays ours and is freed.
      if (SetClipboardData(kCfLocale, h) == nullptr) GlobalFree(h);
    } else if (h != nullptr) {
      GlobalFree(h);
    }
  }
  CloseClipboard();
  Memory = nullptr;
}

}  // namespace mireld
