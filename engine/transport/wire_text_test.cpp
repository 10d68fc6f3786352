#include "engine/transport/wire_text.h"

#include <gtest/gtest.h>

namespace engine::transport {
namespace {

TEST(WireTextTest, ToTheWire) {
  struct Case {
    std::u16string text;
    std::string expected;
  };
  const Case cases[] = {
      {u"", ""},
      {u"Haus", "Haus"},
      {u"Straße дом", "Stra\xC3\x9F" "e \xD0\xB4\xD0\xBE\xD0\xBC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      // One, two, three and four bytes side by side.
      {u"a\u00E9\u20AC\U0001F600z", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"},
      // A lone surrogate, high or low, becomes U+FFFD.
      {std::u16string(u"a") + char16_t(0xD800) + u"b", "a\xEF\xBF\xBD" "b"},
      {std::u16string(u"a") + char16_t(0xDC00), "a\xEF\xBF\xBD"},
      {std::u16string(1, char16_t(0xDBFF)) + char16_t(0xD800), "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {u"\u00E9" + std::u16string(1, char16_t(0xD83D)), "\xC3\xA9\xEF\xBF\xBD"},
      // Noncharacters, which the bus refuses, become U+FFFD; their
      // neighbours stay.
      {u"a\uFFFEb\uFFFF", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
      {u"\uFDD0\uFDEF\uFDCF\uFDF0", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xB7\x8F\xEF\xB7\xB0"},
      {u"\U0001FFFE\U0010FFFF\U0001FFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\xBF\xBD"},
      {u"\uFFFD\uFFFC", "\xEF\xBF\xBD\xEF\xBF\xBC"},
      // The text ends at its first NUL.
      {std::u16string(u"ab\0cd", 5), "ab"},
      {std::u16string(u"\0x", 2), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToWire(c.text), c.expected);
}

TEST(WireTextTest, FromTheWire) {
  struct Case {
    std::string text;
    std::u16string expected;
  };
  const Case cases[] = {
      {"", u""},
      {"Haus, 1 + 2 = 3.\r\n", u"Haus, 1 + 2 = 3.\r\n"},
      {"Stra\xC3\x9F" "e", u"Straße"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {std::string("ab\0cd", 5), u"ab"},
      {"x\xEF\xBF\xBEy\xEF\xB7\x90", u"x\uFFFDy\uFFFD"},
      {"\xF4\x8F\xBF\xBF!", u"\uFFFD!"},
      // Characters of every length, then a sequence cut short at the end.
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE2\x82", u"a\u00E9\u20AC\U0001F600\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(FromWire(c.text), c.expected) << c.text;
}

TEST(WireTextTest, AHostsTextIsMadeFitForTheBus) {
  EXPECT_EQ(WireSafe("Haus \xEF\xBF\xBE\xFF."), "Haus \xEF\xBF\xBD\xEF\xBF\xBD.");
  EXPECT_EQ(WireSafe("Stra\xC3\x9F" "e"), "Stra\xC3\x9F" "e");
}

}  // namespace
}  // namespace engine::transport
