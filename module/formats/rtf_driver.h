// RTF runs: the driver that installs the RTF reader and writer, the markup of
// alternatives and untranslated words chosen from the run's options, the
// document header (code page, default language) and font table rewritten for
// the target language, and destinations such as footnotes that begin inside a
// sentence, whose text is translated in a second pass and put back in place.
#pragma once

#include <cstdint>
#include <string>

namespace mireld {

class TStreamObj;
struct Context;

inline constexpr std::int32_t kAuxStreamSize = 5120;

// 0 on success, 3 when a buffer or the writer cannot be allocated, 4 when the
// scratch stream cannot be made. The direction is the context's source language;
// `options` are the low 16 bits of the context's option word (see
// RtfMarkupFor).
std::uint16_t RtfDriver(Context& cx, TStreamObj* inStream, TStreamObj* outStream, std::uint16_t options);

// The target language's id as text: "1049" for a Russian target, "1031" for
// a German one.
std::string TargetLanguageText(const Context& cx);

}  // namespace mireld
