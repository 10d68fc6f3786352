// Number conversion with the syntax of the Pascal run-time's Val:
//   integer: blanks, optional "+" or "-", then decimal digits or "$" and
//            hexadecimal digits (either case), then blanks;
//   real:    blanks, optional sign, digits, optional "." and digits,
//            optional "E" or "e", optional sign and digits, then blanks.
// The result code is 0 when the whole text is a number, else the 1-based
// position of the first character that does not fit (the length plus one when
// the text ends too early, e.g. "", "-", "$", "1e"). The value is set only on
// success.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Decimal values must fit a signed 32-bit integer; hexadecimal ones may use all
// 32 bits ($FFFFFFFF is -1), as the run-time reads them. On overflow the code
// names the digit that overflowed.
int Val(std::string_view text, std::int32_t& value);

// A finite double; a value too large to hold gives the position after the
// number's last character.
int Val(std::string_view text, double& value);

// Shorthands for the tests the text driver makes.
inline bool IsInteger(std::string_view text) {
  std::int32_t v;
  return Val(text, v) == 0;
}
inline bool IsReal(std::string_view text) {
  double v;
  return Val(text, v) == 0;
}

}  // namespace platform
