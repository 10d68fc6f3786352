#include "engine/transport/wire_text.h"

#include <algorithm>
#include <stdexcept>

#include "platform/codepage/codepage.h"

namespace engine::transport {

namespace {

// The converters count in int; no message on the bus comes near this.
constexpr std::size_t kLongestText = 0x7FFFFFFF / 4;

void CheckLength(std::size_t length) {
  if (length > kLongestText) throw std::length_error("text too long for the bus");
}

bool IsNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The length in UTF-8 of a text without noncharacters (a lone surrogate
// counts as the U+FFFD it becomes), and whether it is all ASCII.
std::size_t Utf8Length(std::u16string_view text, bool& ascii) {
  std::size_t bytes = 0;
  ascii = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u < 0x80) {
      ++bytes;
      continue;
    }
    ascii = false;
    if (u < 0x800) {
      bytes += 2;
    } else if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      bytes += 4;
      ++i;
    } else {
      bytes += 3;
    }
  }
  return bytes;
}

// The position of the first noncharacter (a pair counts at its first unit).
std::size_t FindNoncharacter(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u < 0xD800) continue;
    if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      const char32_t c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      if (IsNoncharacter(c)) return i;
      ++i;
    } else if (IsNoncharacter(u)) {
      return i;
    }
  }
  return std::u16string_view::npos;
}

// The bus refuses a text that holds one: each becomes U+FFFD, as a lone
// surrogate does.
void ReplaceNoncharacters(std::u16string& text, std::size_t from) {
  std::size_t out = from;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      const char32_t c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      if (IsNoncharacter(c)) {
        text[out++] = u'\uFFFD';
      } else {
        text[out++] = u;
        text[out++] = text[i + 1];
      }
      ++i;
    } else {
      text[out++] = IsNoncharacter(u) ? u'\uFFFD' : u;
    }
  }
  text.resize(out);
}

}  // namespace

// Each text is measured and converted once: a call's texts cross here
// twice per call, and the converters' own sizing pass would double it.
std::string ToWire(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  if (text.empty()) return {};
  if (const std::size_t at = FindNoncharacter(text); at != std::u16string_view::npos) {
    std::u16string replaced(text);
    ReplaceNoncharacters(replaced, at);
    return ToWire(replaced);
  }
  CheckLength(text.size());
  bool ascii = true;
  std::string out(Utf8Length(text, ascii), '\0');
  if (ascii) {
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i]);
    return out;
  }
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(),
                      static_cast<int>(out.size()), nullptr, nullptr);
  return out;
}

// UTF-8 gives at most one UTF-16 unit per byte (a four-byte character two,
// a byte that is not UTF-8 one U+FFFD), so one pass fills a buffer of that
// size.
std::u16string FromWire(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return {};
  CheckLength(text.size());
  std::u16string out(text.size(), u'\0');
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::copy(text.begin(), text.end(), out.begin());
    return out;
  }
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(),
                                       static_cast<int>(out.size()));
  out.resize(static_cast<std::size_t>(size));
  if (const std::size_t at = FindNoncharacter(out); at != std::u16string::npos) ReplaceNoncharacters(out, at);
  return out;
}

std::string WireSafe(std::string_view text) { return ToWire(FromWire(text)); }

}  // namespace engine::transport
