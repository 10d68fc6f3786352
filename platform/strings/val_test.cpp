/*
 * Tests both Val overloads, which parse text into a 32-bit integer or a double and return 0 on
 * success or a 1-based position where parsing failed. Each table row gives the text, the expected
 * code and the expected value. A failed parse must leave the caller's variable as it was, and the
 * checks catch any change by presetting the variable to a sentinel. IsInteger and IsReal are
 * checked as yes-or-no shorthands.
 */
#include "platform/strings/val.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform {
namespace {

struct IntCase {
  std::string text;
  int code;
  std::int32_t value;  // checked only when code is 0
};

void CheckIntegers(const std::initializer_list<IntCase>& cases) {
  for (const auto& c : cases) {
    // 12345 is a sentinel that no successful row yields, so any write made on failure shows up in
    // the check below.
    std::int32_t v = 12345;
    EXPECT_EQ(Val(c.text, v), c.code) << '"' << c.text << '"';
    if (c.code == 0) {
      EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(v, 12345) << "value changed on failure: \"" << c.text << '"';
    }
  }
}

TEST(ValInteger, Decimal) {
  CheckIntegers({
      {"0", 0, 0},
      {"42", 0, 42},
      {"+7", 0, 7},
      {"-15", 0, -15},
      {"007", 0, 7},
      {"  12", 0, 12},
      {"12  ", 0, 12},  // trailing blanks are ignored
      {"2147483647", 0, 2147483647},
      {"-2147483648", 0, INT32_MIN},
  });
}

TEST(ValInteger, Hexadecimal) {
  CheckIntegers({
      {"$1F", 0, 31},
      {"$ff", 0, 255},
      {"-$10", 0, -16},
      {"$7FFFFFFF", 0, 2147483647},
      {"$FFFFFFFF", 0, -1},
      {"$100", 0, 256},
  });
}

TEST(ValInteger, FirstBadCharacter) {
  // The code is the 1-based index of the first character that cannot continue the number, or the
  // length plus one when the text ends too soon: "12a" fails at 3 on the "a", and "   " fails at 4
  // after three blanks.
  CheckIntegers({
      {"", 1, 0},
      {"   ", 4, 0},
      {"-", 2, 0},
      {"$", 2, 0},
      {"12a", 3, 0},
      {"3.5", 2, 0},
      {"3,5", 2, 0},
      {"1 2", 3, 0},
      {"us$5", 1, 0},
      {"$1G", 3, 0},
      {"--1", 2, 0},
      {"2147483648", 10, 0},   // overflow at the last digit
      {"-2147483649", 11, 0},
      {"$100000000", 10, 0},   // more than 32 bits
      {"0x1F", 2, 0},
      {std::string("1\0", 2), 2, 0},
  });
}

struct RealCase {
  std::string text;
  int code;
  double value;
};

TEST(ValReal, SyntaxAndPositions) {
  const RealCase cases[] = {
      {"3", 0, 3.0},
      {"3.5", 0, 3.5},
      {"-0.25", 0, -0.25},
      {"+2", 0, 2.0},
      {"1e3", 0, 1000.0},
      {"1.5E-2", 0, 0.015},
      {"2e+2", 0, 200.0},
      {" 7.0 ", 0, 7.0},
      {"", 1, 0},
      {".5", 1, 0},
      {"5.", 3, 0},
      {"1e", 3, 0},
      {"1e+", 4, 0},
      {"3.5.1", 4, 0},
      {"12.05.1999", 6, 0},
      {"3,5", 2, 0},
      {"$10", 1, 0},  // hexadecimal is integer syntax only
      {"5m", 2, 0},
      {"1e999", 6, 0},  // too large: the position after the number
  };
  for (const auto& c : cases) {
    // -99.0 is the sentinel here; no successful row yields it, and failures must leave it in
    // place.
    double v = -99.0;
    EXPECT_EQ(Val(c.text, v), c.code) << '"' << c.text << '"';
    if (c.code == 0) {
      EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(v, -99.0) << '"' << c.text << '"';
    }
  }
}

TEST(ValShorthands, NumbersAsTheTextDriverTestsThem) {
  EXPECT_TRUE(IsInteger("1999"));
  EXPECT_TRUE(IsInteger("$100"));
  EXPECT_FALSE(IsInteger("3.5"));
  EXPECT_TRUE(IsReal("3.5"));
  EXPECT_FALSE(IsReal("z.B"));
  EXPECT_FALSE(IsInteger("Haus"));
}

}  // namespace
}  // namespace platform
