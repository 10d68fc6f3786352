// Spelling out a word for a character set that lacks some of its letters.
#pragma once

#include "platform/strings/short_string.h"

namespace mireld {

// transliterate (Russian source): the word in Latin letters. Otherwise the
// German word with its umlauts and sharp s written out: Ärger -> Aerger,
// BÄR -> BAER, Straße -> Strasse, STRAßE -> STRASSE.
void SpellOutWord(const platform::String255& word, platform::String255& out, bool transliterate);

// Some character is 0x80 or above.
bool HasHighChars(const platform::String255& s);

}  // namespace mireld
