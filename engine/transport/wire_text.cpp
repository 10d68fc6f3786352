#include "engine/transport/wire_text.h"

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

// The position of the first noncharacter (a pair counts at its first unit).
std::size_t FindNoncharacter(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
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

std::string ToWire(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  if (text.empty()) return {};
  if (const std::size_t at = FindNoncharacter(text); at != std::u16string_view::npos) {
    std::u16string replaced(text);
    ReplaceNoncharacters(replaced, at);
    return ToWire(replaced);
  }
  CheckLength(text.size());
  const int units = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), units, out.data(), size, nullptr, nullptr);
  return out;
}

std::u16string FromWire(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return {};
  CheckLength(text.size());
  const int bytes = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
  std::u16string out(static_cast<std::size_t>(size), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, out.data(), size);
  if (const std::size_t at = FindNoncharacter(out); at != std::u16string::npos) ReplaceNoncharacters(out, at);
  return out;
}

std::string WireSafe(std::string_view text) { return ToWire(FromWire(text)); }

}  // namespace engine::transport
