/*
 * Rewrites a word for a character set that lacks some of its letters, either through
 * transliteration or by replacing each umlaut or sharp s that BaseLetter knows with its base
 * letter plus a second letter. HasHighChars tells whether a string holds any byte of 0x80 or
 * above.
 */
#include "module/driver/spell_out.h"

#include "module/model/translit.h"

namespace mireld {

namespace {

// Latin-1 umlauts and sharp s with their base letters.
char BaseLetter(unsigned char c) {
  // Returns 0 for every other byte, which SpellOutWord then copies unchanged.
  switch (c) {
    case 0xC4: return 'A';
    case 0xD6: return 'O';
    case 0xDC: return 'U';
    case 0xE4: return 'a';
    case 0xF6: return 'o';
    case 0xFC: return 'u';
    case 0xDF: return 's';
    default: return 0;
  }
}

}  // namespace

void SpellOutWord(const platform::String255& word, platform::String255& out, bool transliterate) {
  if (transliterate) {
    platform::String255 result;
    TranslitWord(true, word, result);
    out = result;
    return;
  }
  platform::String255 result;
  for (std::size_t i = 1; i <= word.size(); ++i) {
    auto c = static_cast<unsigned char>(word[i]);
    char base = BaseLetter(c);
    if (base == 0) {
      result += static_cast<char>(c);
      continue;
    }
    result += base;
    // Sharp s doubles to SS only after an ASCII capital, so STRAßE gives STRASSE, while after a
    // high byte such as Ü it stays ss.
    if (c == 0xDF) {
      char prev = i > 1 ? word[i - 1] : 0;
      if (prev >= 'A' && prev <= 'Z') {
        // Raises the base s just appended.
        result[result.size()] = 'S';  // "SS" inside a word in capitals
        result += 'S';
      } else {
        result += 's';
      }
    } else {
      // Only a capital umlaut past the first character takes E: BÄR gives BAER, but ÄRGER gives
      // AeRGER.
      bool upper = c == 0xC4 || c == 0xD6 || c == 0xDC;
      result += (upper && i > 1) ? 'E' : 'e';
    }
  }
  out = result;
}

// Strings index from 1 to size(), and an empty string returns false.
bool HasHighChars(const platform::String255& s) {
  for (std::size_t i = 1; i <= s.size(); ++i) {
    if (static_cast<unsigned char>(s[i]) >= 0x80) return true;
  }
  return false;
}

}  // namespace mireld
