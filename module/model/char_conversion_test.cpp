/*
 * Checks the byte/UTF-16 conversions case by case, then a round trip over Cyrillic and Latin-1,
 * and then both three-way comparisons. The comparisons are checked against the 0/1/2 convention,
 * including bytes above 0x7F.
 */
#include "module/model/char_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>


namespace mireld {
namespace {

using platform::String255;

// Builds a string from raw byte values, so bytes above 0x7F need no escapes.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// --- UTF-16 to engine bytes ---

TEST(CharConversionTest, WideToSingle) {
  const struct {
    char16_t in;
    int out;
  } cases[] = {
      {u'A', 'A'},   {0x007E, 0x7E}, {0x007F, 0x7F},  // 0x7F is not in the ASCII row but keeps its byte
      {0x2014, 0x5F}, {0x2013, 0x5F}, {0x00AD, 0x2D}, {0x0096, 0x2D}, {0x0097, 0x2D},
      {0x0082, 0x27}, {0x00B4, 0x27}, {0x2019, 0x27}, {0x203A, 0x27}, {0x2032, 0x27},
      {0x0084, 0x22}, {0x00AB, 0x22}, {0x201E, 0x22}, {0x2033, 0x22},
      {0x00E9, 0xE9}, {0x00C4, 0xC4}, {0x00DF, 0xDF}, {0x0085, 0x85},
      {0x0401, 0xA8}, {0x0451, 0xB8}, {0x0410, 0xC0}, {0x0414, 0xC4}, {0x044F, 0xFF},
      {0x0400, 0x5F}, {0x0450, 0x5F}, {0x0452, 0x5F}, {0x20AC, 0x5F}, {0xFFFF, 0x5F},
  };
  for (const auto& c : cases) {
    // The cast makes bytes above 0x7F compare as 0..255 with out.
    EXPECT_EQ(static_cast<std::uint8_t>(WideToSingle(c.in)), c.out) << std::hex << int(c.in);
  }
}

TEST(CharConversionTest, SingleToWide) {
  const struct {
    int in;
    bool cyrillic;
    char16_t out;
  } cases[] = {
      {0xC4, true, 0x0414},  {0xC4, false, 0x00C4}, {0xB8, true, 0x0451}, {0xA8, false, 0x0401},
      {0xB8, false, 0x0451}, {0xFF, true, 0x044F},  {0xC0, true, 0x0410}, {0xBF, true, 0x00BF},
      {0xDF, false, 0x00DF}, {'z', true, u'z'},     {0x00, true, 0x0000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleToWide(static_cast<char>(c.in), c.cyrillic), c.out) << c.in << " " << c.cyrillic;
  }
}

// Every Cyrillic letter but Ё/ё and every Latin-1 byte survive the trip
// UTF-16 -> engine -> UTF-16 in its own language.
TEST(CharConversionTest, WideRoundTrip) {
  for (char16_t w = 0x0401; w <= 0x0451; ++w) {
    // Skips 0x0402..0x040F and 0x0450, which become '_'.
    if (w != 0x0401 && w != 0x0451 && (w < 0x0410 || w > 0x044F)) continue;
    EXPECT_EQ(SingleToWide(WideToSingle(w), true), w) << int(w);
  }
  for (char16_t w = 0; w < 0x100; ++w) {
    const char b = WideToSingle(w);
    if (static_cast<std::uint8_t>(b) != w) continue;  // quotes and dashes are folded on purpose
    if (w == 0xA8 || w == 0xB8) continue;             // read back as Ё/ё whatever the flag
    EXPECT_EQ(SingleToWide(b, false), w) << int(w);
  }
}

// --- Three-way comparisons ---

TEST(CharConversionTest, Compare3) {
  const struct {
    std::string a, b;
    int expected;
  } cases[] = {
      {"ab", "abc", 0}, {"b", "a", 2}, {"A", "a", 0}, {"abc", "abc", 1}, {"", "", 1},
      {"", "a", 0},     {Bytes({0xFF}), "z", 2},      {"abc", "ab", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrCompare3(String255(c.a), String255(c.b)), c.expected) << c.a << " " << c.b;
    // CharsCompare3 compares a fixed count with no length tie-break, so it is checked only on
    // equal lengths.
    if (c.a.size() == c.b.size()) {
      EXPECT_EQ(CharsCompare3(c.a.data(), c.b.data(), static_cast<std::uint16_t>(c.a.size())), c.expected);
    }
  }
  EXPECT_EQ(CharsCompare3("ax", "ay", 1), 1);
  EXPECT_EQ(CharsCompare3("x", "y", 0), 1);
  // 0x80 above 0x7F shows the comparison is unsigned.
  EXPECT_EQ(CharsCompare3("\x80", "\x7F", 1), 2);
}

}  // namespace
}  // namespace mireld
