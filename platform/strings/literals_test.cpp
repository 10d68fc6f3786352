#include "platform/strings/literals.h"

#include <gtest/gtest.h>

using platform::cp1251;
using platform::latin1;

// Each literal is its own object; keep one alive where a view of it is needed.
TEST(Literals, ConvertUtf8SourceToSingleByteText) {
  struct Case { std::string got; std::string_view want; };
  const Case cases[] = {
      {cp1251("дом").str(), "\xE4\xEE\xEC"},
      {cp1251("АЯая").str(), "\xC0\xDF\xE0\xFF"},
      {cp1251("Ёё").str(), "\xA8\xB8"},
      {cp1251("a-b").str(), "a-b"},
      {latin1("für").str(), "f\xFCr"},
      {latin1("Straße").str(), "Stra\xDF" "e"},
      {latin1("ÄÖÜ").str(), "\xC4\xD6\xDC"},
      {latin1("").str(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}
