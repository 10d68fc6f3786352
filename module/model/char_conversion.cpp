/*
 * Maps UTF-16 code units to single engine bytes and back. Quote, apostrophe and dash variants fold
 * to ASCII, Cyrillic goes to the upper byte range, other code units below 0x100 pass through, and
 * anything else becomes '_'. The compare helpers turn an ordering into 0, 1 or 2.
 */
#include "module/model/char_conversion.h"

#include <cstring>

namespace mireld {

char WideToSingle(char16_t w) {
  switch (w) {
    case 0x0082: case 0x008B: case 0x0091: case 0x0092: case 0x009B: case 0x00B4:
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x2039: case 0x203A:
      return '\'';
    case 0x0084: case 0x0093: case 0x0094: case 0x00AB: case 0x00BB:
    case 0x201C: case 0x201D: case 0x201E: case 0x2033:
      return '"';
    case 0x0096: case 0x0097: case 0x00AD:
      return '-';
    case 0x0401: return static_cast<char>(0xA8);
    case 0x0451: return static_cast<char>(0xB8);
  }
  // Subtracting 0x350 puts 0x0410..0x044F onto 0xC0..0xFF, e.g. 0x0414 gives 0xC4.
  if (w >= 0x0410 && w <= 0x044F) return static_cast<char>(w - 0x350);
  if (w < 0x0100) return static_cast<char>(w);
  return '_';
}

char16_t SingleToWide(char ch, bool cyrillic) {
  auto b = static_cast<std::uint8_t>(ch);
  // Bytes from 0xC0 up mean Cyrillic only with the flag, e.g. 0xC4 gives 0x0414, otherwise 0x00C4.
  if (cyrillic && b >= 0xC0) return static_cast<char16_t>(0x0410 + (b - 0xC0));
  if (b == 0xA8) return u'\u0401';
  if (b == 0xB8) return u'\u0451';
  return static_cast<char16_t>(b);
}

int StrCompare3(const platform::String255& a, const platform::String255& b) {
  auto order = a <=> b;
  return order < 0 ? 0 : order == 0 ? 1 : 2;
}

int CharsCompare3(const void* a, const void* b, std::uint16_t len) {
  // A zero length counts as equal.
  int c = len == 0 ? 0 : std::memcmp(a, b, len);  // memcmp compares as unsigned char
  return c < 0 ? 0 : c == 0 ? 1 : 2;
}

}  // namespace mireld
