// What a context keeps of its current run: the document kind, where the
// input comes from, the streams and files it has made.
#pragma once

#include <cstdint>
#include <string>

namespace mireld {

class TStreamObj;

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

}  // namespace mireld
