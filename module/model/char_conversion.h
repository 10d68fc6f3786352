// Conversions between the module's single-byte text and the UTF-16 code units
// of documents, and the byte-wise comparisons. The stored form of dictionary
// words and the index keys are the dictionary files' (dictfile/stored_form.h).
#pragma once

#include <cstdint>

#include "platform/strings/short_string.h"

namespace mireld {

// One UTF-16 code unit to one engine byte; what has no byte becomes '_'.
char WideToSingle(char16_t w);
// One engine byte to UTF-16; `cyrillic` says the byte belongs to Russian text.
char16_t SingleToWide(char ch, bool cyrillic);

// Three-way comparisons, unsigned byte-wise: 0 when a < b, 1 equal, 2 a > b.
int StrCompare3(const platform::String255& a, const platform::String255& b);
int CharsCompare3(const void* a, const void* b, std::uint16_t len);

}  // namespace mireld
