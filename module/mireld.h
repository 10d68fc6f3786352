// The translation module's public interface: the five functions a host calls,
// resolved by name from libmireld.so. Results are error codes (0 = success).
//
// There is one translation context per process, shared by every thread. The
// five functions take turns: calls made from several threads at once give
// the results of the same calls made one after another, but a context that
// one thread opens (or closes) is the context of all. The progress callback
// runs inside a translate call and must not call these functions: such a call
// is refused (0x100C; CloseContext gives false and closes nothing).
#pragma once

#include <cstdint>

#include "platform/win_types.h"

extern "C" {

// Progress hook: percent of the input consumed; the result is ignored. It
// must not call the module.
typedef std::int32_t (*MireldProgressCallback)(std::int32_t percent);

// Opens the one translation context. `dictionaries` holds zero-terminated base
// paths one after another, ended by an empty string; the first eight are used.
// `options`: bit 0 word correspondences, bit 1 alternative markers, the low
// 16 bits RTF markup, kOptionReportTables below.
typedef std::int32_t (*InitContextFn)(std::uint8_t direction, const char* dictionaries,
                                      std::uint8_t special_slot, std::uint8_t alternatives,
                                      std::uint8_t no_output, std::uint32_t options,
                                      MireldProgressCallback progress, std::uint8_t no_index_lock);
// Always true.
typedef std::uint8_t (*CloseContextFn)();
// Translates the document in `input` (a global memory block the caller keeps);
// the module allocates the result block and stores its handle in *output.
typedef std::int32_t (*TranslateMemFn)(std::uint32_t format, HGLOBAL input, HGLOBAL* output);
typedef std::int32_t (*TranslateFileFn)(std::uint32_t format, const char* source, const char* target);
typedef std::int32_t (*TranslateClipboardFn)(std::uint32_t format);

}  // extern "C"

// Without its inflection tables (flex0.dat and, German to Russian, armoks.dat
// or, Russian to German, armok.dat beside the module, missing or refused as
// damaged) a context still opens and translates word by word: German words
// keep their dictionary form, Russian words stay untranslated. InitContext
// gives 0 all the same, as hosts expect of an open context; a host that sets
// this option bit gets kResultTablesMissing instead, with the context open.
inline constexpr std::uint32_t kOptionReportTables = 0x10000;
inline constexpr std::int32_t kResultTablesMissing = 0x1050;

// Clipboard format numbers the module accepts besides the registered
// "Rich Text Format" and "HTML Format".
inline constexpr std::uint32_t kFormatText = 1;          // CF_TEXT
inline constexpr std::uint32_t kFormatUnicodeText = 13;  // CF_UNICODETEXT
