#include "platform/strings/literals.h"

#include <gtest/gtest.h>

using platform::cp1251;
using platform::latin1;

TEST(Literals, ConvertUtf8SourceToSingleByteText) {
  struct Case { std::string_view got, want; };
  const Case cases[] = {
      {cp1251("дом"), "\xE4\xEE\xEC"},
      {cp1251("АЯая"), "\xC0\xDF\xE0\xFF"},
      {cp1251("Ёё"), "\xA8\xB8"},
      {cp1251("a-b"), "a-b"},
      {latin1("für"), "f\xFCr"},
      {latin1("Straße"), "Stra\xDF" "e"},
      {latin1("ÄÖÜ"), "\xC4\xD6\xDC"},
      {latin1(""), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}
