// Transliteration of one word into the other alphabet: Russian (Windows-1251)
// to Latin letters, or German (Latin-1) to Cyrillic, keeping its capitals.
#pragma once

#include "platform/strings/short_string.h"

namespace mireld {

// `to_latin` is true when the word is Russian. What would pass 255 characters
// is cut off.
void TranslitWord(bool to_latin, const platform::String255& word, platform::String255& result);

}  // namespace mireld
