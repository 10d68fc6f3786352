// The letters of dictionary files: the stored form of dictionary words
// (Cyrillic as in code page 866, Ä Ö Ü ä ö ü ß at 0xF2-0xF8) and the collation
// key of the user dictionary's word index, each against the module's
// single-byte text (Latin-1 for German, Windows-1251 for Russian).
#pragma once

#include "platform/strings/short_string.h"

namespace mireld {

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

}  // namespace mireld
