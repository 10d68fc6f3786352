/*
 * Checks that case mapping and case-blind comparison touch only A to Z and a to z, for char,
 * unsigned char and char16_t.
 */
#include "platform/strings/ascii.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace platform {
namespace {

TEST(AsciiTest, OnlyAsciiLettersChangeCase) {
  struct Case {
    char in, lower, upper;
  };
  // The neighbours of the letter ranges ('@', '[', '`', '{') catch an off-by-one at either end.
  const Case cases[] = {
      {'A', 'a', 'A'}, {'Z', 'z', 'Z'}, {'a', 'a', 'A'}, {'z', 'z', 'Z'},
      {'@', '@', '@'}, {'[', '[', '['}, {'`', '`', '`'}, {'{', '{', '{'}, {'0', '0', '0'},
      // Latin-1 and Windows-1251 letters are not ASCII: Ä / Д, ä / д.
      {'\xC4', '\xC4', '\xC4'}, {'\xE4', '\xE4', '\xE4'},
  };
  for (const Case& c : cases) {
    // Traced as an unsigned value, so 0xC4 shows as 196 rather than as a negative char.
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.in)));
    EXPECT_EQ(AsciiLower(c.in), c.lower);
    EXPECT_EQ(AsciiUpper(c.in), c.upper);
    EXPECT_EQ(AsciiLower(static_cast<unsigned char>(c.in)), static_cast<unsigned char>(c.lower));
  }
  EXPECT_EQ(AsciiLower(u'Q'), u'q');
  // The Cyrillic capital A in UTF-16 lies outside 'A' to 'Z' and stays as it is.
  EXPECT_EQ(AsciiLower(u'\u0410'), u'\u0410');
}

TEST(AsciiTest, ComparesIgnoringAsciiCase) {
  EXPECT_TRUE(EqualIgnoringAsciiCase("Rich Text Format", "rich text FORMAT"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("abc", "abcd"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("\xC4X", "\xE4x"));  // Ä and ä differ
  EXPECT_TRUE(EqualIgnoringAsciiCase(std::u16string_view(u"HTML"), std::u16string_view(u"html")));
  EXPECT_TRUE(StartsWithIgnoringAsciiCase("Software\\Tavmor", "SOFTWARE\\"));
  EXPECT_FALSE(StartsWithIgnoringAsciiCase("Soft", "Software"));
  // Only the ASCII part is lowered; the trailing 0xC4 byte is kept.
  EXPECT_EQ(AsciiLowered("DR.dic \xC4"), "dr.dic \xC4");
}

}  // namespace
}  // namespace platform
