/*
 * Percent-encodes and decodes byte strings; the UTF-16 forms convert to bytes with WideToAnsi, run
 * the byte version and convert back with AnsiToWide. Letters, digits and -_!*'() stay; every other
 * byte becomes '%' and two lower-case hex digits.
 */
#include "engine/common_locale/url_encoding.h"

#include "engine/common/code_page_codec.h"

namespace engine {

namespace {

bool KeptAsIs(unsigned char b) {
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) return true;
  switch (b) {
    case '-':
    case '_':
    case '!':
    case '*':
    case '\'':
    case '(':
    case ')':
      return true;
    default:
      return false;
  }
}

// No validity test: whatever the byte, it gives a value, so that a broken
// escape still decodes to a definite byte.
int DigitValue(unsigned char b) {
  // 'f' gives 102-87 = 15, 'F' gives 70-55 = 15, '3' gives 51-48 = 3; 'g' gives 16, so '%g0'
  // decodes to 256 & 0xFF = 0.
  if (b >= 'a' && b <= 'z') return b - 87;
  if (b >= 'A' && b <= 'Z') return b - 55;
  return b - 48;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * text.size());
  for (char ch : text) {
    // Unsigned, so a byte from 0x80 up gives a high digit of 8 to 15, e.g. 0xE9 gives '%e9'.
    const auto b = static_cast<unsigned char>(ch);
    if (KeptAsIs(b)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

std::string UrlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A '%' with fewer than two bytes after it is copied as is, so 'a%4' stays.
    if (text[i] != '%' || text.size() - i < 3) {
      out += text[i];
      ++i;
      continue;
    }
    const int value = 16 * DigitValue(static_cast<unsigned char>(text[i + 1])) +
                      DigitValue(static_cast<unsigned char>(text[i + 2]));
    out += static_cast<char>(static_cast<unsigned char>(value & 0xFF));
    i += 3;
  }
  return out;
}

std::u16string UrlEncodeW(std::u16string_view text) { return AnsiToWide(UrlEncode(WideToAnsi(text))); }

std::u16string UrlDecodeW(std::u16string_view text) { return AnsiToWide(UrlDecode(WideToAnsi(text))); }

}  // namespace engine
