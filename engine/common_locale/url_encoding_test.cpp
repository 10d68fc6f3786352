/*
 * Table-driven checks of UrlEncode and UrlDecode, a loop over all 256 byte values that must encode
 * to printable ASCII and decode back to the same bytes, and round trips of the wide forms through
 * the UTF-8 ANSI code page.
 */
#include "engine/common_locale/url_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Case {
  std::string input;
  std::string expected;
};

TEST(UrlEncodingTest, Encode) {
  const Case cases[] = {
      {"", ""},
      {"a b&c", "a%20b%26c"},
      {"A-Z_0.9~", "A-Z_0%2e9%7e"},
      {"-_!*'()", "-_!*'()"},
      {"1+1=2", "1%2b1%3d2"},
      {"\xE9\xFF", "%e9%ff"},
      {std::string("a\0b", 3), "a%00b"},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlEncode(c.input), c.expected) << c.input;
}

TEST(UrlEncodingTest, Decode) {
  const Case cases[] = {
      {"", ""},
      {"a%20b+c", "a b+c"},
      {"%4a%4A%41", "JJA"},
      {"%e9", "\xE9"},
      {"%zz", "S"},  // no digit test: (35 * 16 + 35) mod 256
      {"100%25", "100%"},
      {"100%4", "100%4"},  // an escape cut short by the end stays as written
      {"100%", "100%"},
      {"%", "%"},
      {"%%41", std::string(1, static_cast<char>((16 * -11 + 4) & 0xFF)) + "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlDecode(c.input), c.expected) << c.input;
}

TEST(UrlEncodingTest, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string encoded = UrlEncode(all);
  for (char ch : encoded) {
    const auto b = static_cast<unsigned char>(ch);
    // Encoded text holds only the kept ASCII characters, "%" and hexadecimal digits, so no space,
    // control byte or byte above 126 may appear.
    EXPECT_TRUE(b > 32 && b < 127) << int(b);
  }
  EXPECT_EQ(UrlDecode(encoded), all);
}

TEST(UrlEncodingTest, WideFormsUseTheAnsiCodePage) {
  // The ANSI code page is UTF-8: "é" is the two bytes C3 A9.
  EXPECT_EQ(UrlEncodeW(u"caf\u00e9 x"), u"caf%c3%a9%20x");
  // Decoding accepts upper-case hexadecimal digits, and "+" is left as it is, as in the narrow
  // form.
  EXPECT_EQ(UrlDecodeW(u"caf%C3%A9+x"), u"caf\u00e9+x");
  const std::u16string texts[] = {u"", u"a b/c?d=e&f", u"\u0434\u043e\u043c \u00fcber", u"\U0001F600<>"};
  // Each text must come back unchanged after encode then decode, including the empty text and
  // characters needing several UTF-8 bytes.
  for (const std::u16string& text : texts) EXPECT_EQ(UrlDecodeW(UrlEncodeW(text)), text);
}

}  // namespace
}  // namespace engine
