// RTF runs: the driver that installs the RTF reader and writer, the markup of
// alternatives and untranslated words chosen from the run's options, the
// document header (code page, default language) and font table rewritten for
// the target language, and destinations such as footnotes that begin inside a
// sentence, whose text is translated in a second pass and put back in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mireld {

class TStreamObj;
class TScratchMemStream;
class TRtfWriter;

// Scratch stream of the deferred passes; null outside RTF runs.
extern TScratchMemStream* AuxStream;
// Where in the scratch stream the text after each deferred destination ends.
extern std::vector<std::int32_t> DeferredEnds;

inline constexpr std::int32_t kAuxStreamSize = 5120;

// 0 on success, 3 when a buffer or the writer cannot be allocated, 4 when the
// scratch stream cannot be made. The direction comes from SourceIsRussian;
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
