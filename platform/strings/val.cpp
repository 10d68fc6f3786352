/*
 * Parses Pascal-style integers and reals by scanning the text by hand, so that the 1-based error
 * position can be reported. For a real, it hands the checked span to std::from_chars. SkipBlanks
 * skips spaces only, and CodeAtTail turns anything but trailing spaces into an error position.
 */
#include "platform/strings/val.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

// 0 when only blanks remain from i, else the 1-based position of the first other character.
int CodeAtTail(std::string_view s, std::size_t i) {
  i = SkipBlanks(s, i);
  return i == s.size() ? 0 : static_cast<int>(i + 1);
}

int Position(std::size_t i) { return static_cast<int>(i + 1); }

}  // namespace

int Val(std::string_view s, std::int32_t& value) {
  std::size_t i = SkipBlanks(s, 0);
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i < s.size() && s[i] == '$') {
    ++i;
    std::size_t first = i;
    std::uint32_t v = 0;
    for (; i < s.size() && HexDigit(s[i]) >= 0; ++i) {
      // Above 0x0FFFFFFF one more digit would pass 32 bits: in "$100000000" the ninth digit, at
      // position 10, is reported.
      if (v > 0x0FFFFFFFu) return Position(i);
      v = v * 16 + static_cast<std::uint32_t>(HexDigit(s[i]));
    }
    if (i == first) return Position(i);
    if (int code = CodeAtTail(s, i); code != 0) return code;
    // Negation wraps modulo 2^32, so "-$1" gives -1 just as "$FFFFFFFF" does.
    if (negative) v = 0u - v;
    value = static_cast<std::int32_t>(v);
    return 0;
  }
  std::size_t first = i;
  // One more on the negative side lets "-2147483648" parse; the product stays in 64 bits.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t v = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    v = v * 10 + (s[i] - '0');
    if (v > limit) return Position(i);
  }
  if (i == first) return Position(i);
  if (int code = CodeAtTail(s, i); code != 0) return code;
  value = static_cast<std::int32_t>(negative ? -v : v);
  return 0;
}

int Val(std::string_view s, double& value) {
  std::size_t i = SkipBlanks(s, 0);
  std::size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  // Digits before any point are required: ".5" gives 1, and "1." gives 3 at the fraction check.
  if (i == digits) return Position(i);
  if (i < s.size() && s[i] == '.') {
    ++i;
    std::size_t fraction = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == fraction) return Position(i);
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == exponent) return Position(i);
  }
  std::size_t end = i;
  if (int code = CodeAtTail(s, i); code != 0) return code;
  // from_chars takes no "+" sign.
  std::size_t from = (s[start] == '+') ? start + 1 : start;
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data() + from, s.data() + end, v);
  // An exponent past double's range, as in "1e999", reports the position after the number, 6.
  if (ec != std::errc() || !std::isfinite(v)) return Position(end);
  value = v;
  return 0;
}

}  // namespace platform
