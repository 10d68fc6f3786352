// One translation run inside the open context: the streams of the source mode
// (memory block, files, clipboard), the format driver of the document kind,
// the text driver over the whole input, and the hand-over of the result.
#pragma once

#include <cstdint>
#include <string>

#include "module/driver/run_state.h"
#include "platform/win_types.h"

namespace mireld {

struct Context;

// 1 -> 1, 13 -> 10, the registered RTF format -> 3, the registered HTML
// format -> 8, anything else 255.
std::uint8_t FormatToKind(std::uint32_t format);

// The three translate operations. Each returns 0 or an error code (its low
// 16 bits); an internal error inside the run releases the run and gives
// 0x100C, with the context still open; so does a dictionary that cannot be
// read, with its own code below.
std::int32_t TranslateMemWork(Context& cx, std::uint32_t format, HGLOBAL input, HGLOBAL* output);
std::int32_t TranslateFileWork(Context& cx, std::uint32_t format, const char* source, const char* target);
std::int32_t TranslateClipboardWork(Context& cx, std::uint32_t format);

inline constexpr std::int32_t kResultInternalError = 0x100C;
// A dictionary whose entry file the system failed to read during the run:
// 0x1030 + the number of dictionaries before it, the code InitContext gives
// for a dictionary whose entry file it cannot open. Nothing is handed over.
inline constexpr std::int32_t kResultDictionaryUnreadable = 0x1030;

}  // namespace mireld
