// RTF runs: the driver that installs the RTF reader and writer, the markup of
// alternatives and untranslated words chosen from the run's options, the
// document header (code page, default language) and font table rewritten for
// the target language, and destinations such as footnotes that begin inside a
// sentence, whose text is translated in a second pass and put back in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "module/interface/format_core.h"
#include "module/model/token_items.h"

namespace mireld {

class TStreamObj;
class TScratchMemStream;
class TRtfWriter;

// What a deferred pass puts aside and gives back.
struct TDeferredState {
  TStreamObj* SavedOut = nullptr;  // the writer's own stream while diverted
  TStreamObj* SavedIn = nullptr;   // the document's input during a pass
  TTokenItem* Items = nullptr;     // items pending when the pass began
  std::size_t Pos = 0;             // next entry of DeferredEnds to copy up to
  bool Diverted = false;
  bool InPass = false;
  // The document's reader where it stopped.
  std::string Unread;
  std::uint8_t EndOfDocument = 0;
  std::int32_t GroupDepth = 0;
  std::uint8_t UcValue = 1;
  std::string UcStack;
  ReadCharFn ReadChar = nullptr;
  ReadCharFn SavedReadChar = nullptr;
  std::uint8_t PushedChar = ItemMark;
};

struct TRtfRunState {
  // Scratch stream of the deferred passes; null outside RTF runs.
  TScratchMemStream* AuxStream = nullptr;
  // Where in the scratch stream the text after each deferred destination ends.
  std::vector<std::int32_t> DeferredEnds;
  TDeferredState Deferred;
};

inline constexpr std::int32_t kAuxStreamSize = 5120;

// 0 on success, 3 when a buffer or the writer cannot be allocated, 4 when the
// scratch stream cannot be made. The direction is the context's source language;
// `options` are the low 16 bits of the context's option word.
std::uint16_t RtfDriver(TStreamObj* inStream, TStreamObj* outStream, std::uint16_t options);

// Alternatives markup (bits 0-3), font mode (4-7), style of untranslated
// words (8-11), unescaped high bytes (12).
void SetupRtfMarkup(std::uint16_t options);

// The target language's id as text: "1049" for a Russian target, "1031" for
// a German one.
std::string TargetLanguageText();

// Hooks of the run.
bool RtfHeaderEndOfInput();
bool BeginDeferredPass();
bool DeferredEndOfInput();
void RtfFinish(bool cancelled, TStreamObj* outStream);

// The writer met the first control word of a destination that is to be
// translated apart.
void DeferredItemWritten(TRtfWriter& writer);
// Gives the writer its own output back and releases the scratch stream.
void ReleaseRtfRunStreams(TRtfWriter& writer);

}  // namespace mireld
