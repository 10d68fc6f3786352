#pragma once
// The user's language, taken from the POSIX locale environment and given the
// way the engine asks for it: as a Windows locale id.

#include <cstdint>
#include <string>

typedef std::uint32_t LCID;
typedef std::uint16_t LANGID;

namespace platform {

// The language part ("de" of "de_CH.UTF-8") of the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; "" for none, "C" or "POSIX".
std::string UserLanguageCode();

// The Windows primary language id of a two- or three-letter language code,
// 0 (neutral) for a code the table does not know.
std::uint16_t PrimaryLanguageOfCode(const std::string& code);

}  // namespace platform

extern "C" {

// The user's locale as a locale id: primary language in the low 10 bits,
// default sublanguage above it. No language at all means English (0x0409).
LCID GetUserDefaultLCID();
LANGID GetUserDefaultLangID();

}  // extern "C"
