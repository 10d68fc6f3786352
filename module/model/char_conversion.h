// Conversions between the module's single-byte text and the forms that meet it
// at the edges: UTF-16 code units of documents, the stored form of dictionary
// words (Cyrillic as in code page 866, Ä Ö Ü ä ö ü ß at 0xF2-0xF8) and the
// collation key of the user dictionary's word index.
#pragma once

#include <cstdint>

#include "platform/strings/short_string.h"

namespace mireld {

// One UTF-16 code unit to one engine byte; what has no byte becomes '_'.
char WideToSingle(char16_t w);
// One engine byte to UTF-16; `cyrillic` says the byte belongs to Russian text.
char16_t SingleToWide(char ch, bool cyrillic);

// Stored form. Writing needs the language (the engine byte alone does not tell
// the letter); reading does not. The Russian writer cannot keep Ё/ё.
platform::String255 GermanToStoredForm(const platform::String255& s);
platform::String255 RussianToStoredForm(const platform::String255& s);
platform::String255 ToStoredForm(const platform::String255& s, bool russian);
void FromStoredForm(platform::String255& s);

// Collation keys: case-blind, umlauts right after their base letter, ё as е.
platform::String255 GermanIndexKey(const platform::String255& s);
platform::String255 RussianIndexKey(const platform::String255& s);
platform::String255 MakeIndexKey(const platform::String255& s, bool russian);

// Three-way comparisons, unsigned byte-wise: 0 when a < b, 1 equal, 2 a > b.
int StrCompare3(const platform::String255& a, const platform::String255& b);
int CharsCompare3(const void* a, const void* b, std::uint16_t len);

}  // namespace mireld
