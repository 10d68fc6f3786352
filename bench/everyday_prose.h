// The everyday prose of examples/ as UTF-16 text for TranslateMem, repeated
// to a given number of words.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// UTF-8 to UTF-16 (the examples hold no character beyond the BMP), lines
// ended by CR LF; `counted` receives the words of the result.
inline std::u16string Utf16Lines(const std::string& utf8, int& counted) {
  std::u16string out;
  counted = 0;
  bool in_word = false;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char16_t c = b;
    if (b >= 0xE0 && i + 2 < utf8.size()) {
      c = static_cast<char16_t>(((b & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F));
      i += 3;
    } else if (b >= 0xC0 && i + 1 < utf8.size()) {
      c = static_cast<char16_t>(((b & 0x1F) << 6) | (utf8[i + 1] & 0x3F));
      i += 2;
    } else {
      i += 1;
    }
    const bool letter = c > 0x7F || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (letter && !in_word) ++counted;
    in_word = letter;
    out.push_back(c == u'\n' ? u'\r' : c);
    if (c == u'\n') out.push_back(u'\n');
  }
  return out;
}

// examples/<name> repeated to at least `words` words; `counted` receives how
// many the result holds.
inline std::u16string Prose(const char* name, int words, int& counted) {
  std::ifstream f(std::string(TAVMOR_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  int per_copy = 0;
  const std::u16string one = Utf16Lines(s.str(), per_copy);
  std::u16string text;
  counted = 0;
  while (per_copy > 0 && counted < words) {
    text += one;
    counted += per_copy;
  }
  return text;
}
