// Letter case and letter classes of the module's two single-byte layouts:
// German text in Latin-1, Russian text in Windows-1251. The same byte is a
// different letter in each (0xC4 is Ä or Д), so callers pick the routine of the
// text's language. Nothing here goes through the C locale.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mireld {

namespace letters {

// Byte-indexed maps of one layout, so that a case change or a class test is
// one load: the rules and the analysis ask them of nearly every byte of the
// text, many times over, and a call costs more than the answer.
struct LetterMaps {
  std::array<std::uint8_t, 256> up{};
  std::array<std::uint8_t, 256> low{};
  std::array<bool, 256> is_upper{};
  std::array<bool, 256> is_lower{};
  // Every byte maps to itself until a pair of letters is named.
  constexpr LetterMaps() {
    for (int b = 0; b < 256; ++b) {
      up[b] = static_cast<std::uint8_t>(b);
      low[b] = static_cast<std::uint8_t>(b);
    }
  }
  constexpr void Pair(int upper, int lower) {
    up[lower] = static_cast<std::uint8_t>(upper);
    low[upper] = static_cast<std::uint8_t>(lower);
    is_upper[upper] = true;
    is_lower[lower] = true;
  }
};

// German in Latin-1: A-Z, Ä, Ö, Ü and their lower case; ß is lower case
// without an upper one.
constexpr LetterMaps MakeGermanMaps() {
  LetterMaps m;
  for (int c = 'A'; c <= 'Z'; ++c) m.Pair(c, c + 0x20);
  m.Pair(0xC4, 0xE4);
  m.Pair(0xD6, 0xF6);
  m.Pair(0xDC, 0xFC);
  m.is_lower[0xDF] = true;
  return m;
}

// Russian in Windows-1251: the 33 letters, Ё/ё (0xA8/0xB8) after Е/е, upper
// case 0xC0-0xDF, lower case 0xE0-0xFF.
constexpr LetterMaps MakeCyrMaps() {
  LetterMaps m;
  for (int i = 0; i < 32; ++i) m.Pair(0xC0 + i, 0xE0 + i);
  m.Pair(0xA8, 0xB8);
  return m;
}

inline constexpr LetterMaps kGerman = MakeGermanMaps();
inline constexpr LetterMaps kCyr = MakeCyrMaps();

constexpr std::uint8_t U(char ch) { return static_cast<std::uint8_t>(ch); }

}  // namespace letters

inline char UpCaseGerman(char ch) { return static_cast<char>(letters::kGerman.up[letters::U(ch)]); }
inline char LoCaseGerman(char ch) { return static_cast<char>(letters::kGerman.low[letters::U(ch)]); }
inline bool IsGermanUpper(char ch) { return letters::kGerman.is_upper[letters::U(ch)]; }
inline bool IsGermanLower(char ch) { return letters::kGerman.is_lower[letters::U(ch)]; }

inline char UpCaseCyr(char ch) { return static_cast<char>(letters::kCyr.up[letters::U(ch)]); }
inline char LoCaseCyr(char ch) { return static_cast<char>(letters::kCyr.low[letters::U(ch)]); }
inline bool IsCyrUpper(char ch) { return letters::kCyr.is_upper[letters::U(ch)]; }
inline bool IsCyrLower(char ch) { return letters::kCyr.is_lower[letters::U(ch)]; }

// The directory of the module's own file, ending in "/", read in full (a long
// path is never cut). Empty when the system cannot tell.
std::string ModuleDirectory();

}  // namespace mireld
