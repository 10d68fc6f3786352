// One translation run inside the open context: the streams of the source mode
// (memory block, files, clipboard), the format driver of the document kind,
// the text driver over the whole input, and the hand-over of the result.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

namespace mireld {

class TStreamObj;
struct Context;

// Document kinds that FormatToKind produces.
enum : std::uint8_t {
  kKindText = 1,
  kKindRtf = 3,
  kKindHtml = 8,
  kKindUnicode = 10,
  kKindNone = 255,
};

// Where a run's input comes from.
enum : std::uint8_t {
  kModeClipboard = 0,
  kModeMemory = 1,
  kModeFile = 2,
};

// What the current run has made, so that every way out releases it.
struct RunState {
  std::uint8_t Mode = kModeMemory;
  std::uint8_t Kind = kKindNone;
  TStreamObj* Input = nullptr;
  std::string TempPath;  // file mode: the output is written here, then renamed
  std::string TargetPath;
};

// Opens the source file of a file run; a context's default. Tests give their
// context one that fails on purpose.
using OpenSourceFn = TStreamObj* (*)(const char* name);
TStreamObj* OpenDiskSource(const char* name);

// 1 -> 1, 13 -> 10, the registered RTF format -> 3, the registered HTML
// format -> 8, anything else 255.
std::uint8_t FormatToKind(std::uint32_t format);

// The three translate operations. Each returns 0 or an error code (its low
// 16 bits); an internal error inside the run releases the run and gives
// 0x100C, with the context still open.
std::int32_t TranslateMemWork(Context& cx, std::uint32_t format, HGLOBAL input, HGLOBAL* output);
std::int32_t TranslateFileWork(Context& cx, std::uint32_t format, const char* source, const char* target);
std::int32_t TranslateClipboardWork(Context& cx, std::uint32_t format);

inline constexpr std::int32_t kResultInternalError = 0x100C;

}  // namespace mireld
