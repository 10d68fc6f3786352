/*
 * Converts text between UTF-8 and UTF-32, and sorts, normalizes and splits the converter's words
 * and lines. Decode and Encode are the pair the rest relies on: PlainYo decodes, swaps ё and Ё,
 * then encodes again, while the word tests take text already decoded. The letter classes are plain
 * code-point ranges, and WordOf lets the Russian and German tests share one hyphen rule.
 */
#include "tools/opendict/text.h"

#include <fstream>
#include <sstream>

#include "platform/codepage/utf8.h"

namespace opendict {

// A malformed sequence becomes one U+FFFD and decoding goes on, so every input gives some output.
// A negative Peek means the span is used up. The lead byte is taken off the span before DecodeUtf8
// reads any continuation bytes that follow it.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  platform::Utf8ByteSpan source{reinterpret_cast<const std::uint8_t*>(s.data()),
                                reinterpret_cast<const std::uint8_t*>(s.data()) + s.size()};
  while (source.Peek() >= 0) {
    const auto lead = static_cast<std::uint8_t>(source.Peek());
    source.Take();
    const platform::Utf8Char c = platform::DecodeUtf8<platform::Utf8Policy::Strict>(lead, source);
    out.push_back(c.status == platform::Utf8Char::Ok ? c.value : U'\uFFFD');
  }
  return out;
}

// The code point's range sets the byte count, from one to four. For example, я (0x44F) is below
// 0x800, so it becomes 0xC0|(0x44F>>6) = 0xD1, then 0x80|(0x44F&0x3F) = 0x8F.
std::string Encode(std::u32string_view text) {
  std::string s;
  for (char32_t c : text) {
    if (c < 0x80) {
      s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      s.push_back(static_cast<char>(0xC0 | (c >> 6)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      s.push_back(static_cast<char>(0xE0 | (c >> 12)));
      s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      s.push_back(static_cast<char>(0xF0 | (c >> 18)));
      s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return s;
}

namespace {
// А..я covers the 64 basic letters in one block. ё and Ё lie outside that block, so they are
// listed separately.
bool Cyr(char32_t c) { return (c >= U'А' && c <= U'я') || c == U'ё' || c == U'Ё'; }
bool Lat(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Ger(char32_t c) {
  return Lat(c) || c == U'ä' || c == U'ö' || c == U'ü' || c == U'Ä' || c == U'Ö' || c == U'Ü' || c == U'ß';
}
// Shared by IsRussianWord and IsGermanWord. `letter` decides which characters count as letters,
// and a hyphen is always allowed.
template <typename F>
bool WordOf(std::u32string_view w, F letter) {
  // A hyphen may only stand inside: кто-то passes, but "-", "а-" and the empty string fail.
  if (w.empty() || w.front() == '-' || w.back() == '-') return false;
  for (char32_t c : w) {
    if (!letter(c) && c != '-') return false;
  }
  return true;
}
}  // namespace

bool IsRussianWord(std::u32string_view w) { return WordOf(w, Cyr); }
bool IsGermanWord(std::u32string_view w) { return WordOf(w, Ger); }
bool HasCyrillic(std::u32string_view w) {
  for (char32_t c : w)
    if (Cyr(c)) return true;
  return false;
}
bool HasLatin(std::u32string_view w) {
  for (char32_t c : w)
    if (Lat(c)) return true;
  return false;
}

std::string PlainYo(std::string_view utf8) {
  std::u32string w = Decode(utf8);
  for (char32_t& c : w) {
    if (c == U'ё') c = U'е';
    if (c == U'Ё') c = U'Е';
  }
  return Encode(w);
}

// Empty fields are kept. "a,,b" gives three parts, a trailing separator adds an empty last part,
// and "" gives one empty string.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(sep, start);
    out.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// Strips only space, tab, CR and LF from both ends. Text that is all whitespace gives "".
std::string Trim(std::string_view t) {
  std::size_t a = 0, b = t.size();
  while (a < b && (t[a] == ' ' || t[a] == '\t' || t[a] == '\r' || t[a] == '\n')) ++a;
  while (b > a && (t[b - 1] == ' ' || t[b - 1] == '\t' || t[b - 1] == '\r' || t[b - 1] == '\n')) --b;
  return std::string(t.substr(a, b - a));
}

// Only a, o and u in either case have an umlaut here. Any other letter, e included, gives 0.
char32_t Umlaut(char32_t c) {
  switch (c) {
    case 'a':
      return U'ä';
    case 'o':
      return U'ö';
    case 'u':
      return U'ü';
    case 'A':
      return U'Ä';
    case 'O':
      return U'Ö';
    case 'U':
      return U'Ü';
  }
  return 0;
}

// Opened in binary mode so the bytes come through unchanged. On failure `out` is left as it was.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  out = s.str();
  return true;
}

}  // namespace opendict
