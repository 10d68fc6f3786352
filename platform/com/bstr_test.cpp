/*
 * Checks that lengths come from the prefix rather than a search for NUL, that a null string reads
 * as empty, and that a length too large for the prefix is refused.
 */
#include "platform/com/bstr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Bstr, LengthIsCountedNotSearched) {
  struct Case {
    std::u16string text;
  };
  const Case cases[] = {{u""}, {u"abc"}, {std::u16string(u"a\0b", 3)}, {u"дом"}};
  for (const Case& c : cases) {
    BSTR s = SysAllocStringLen(c.text.data(), static_cast<UINT>(c.text.size()));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), c.text.size());
    EXPECT_EQ(SysStringByteLen(s), c.text.size() * 2);
    // The embedded-NUL case would come back short if the length were found by searching.
    EXPECT_EQ(std::u16string(s, SysStringLen(s)), c.text);
    EXPECT_EQ(s[c.text.size()], 0);  // terminated
    SysFreeString(s);
  }
}

TEST(Bstr, NullAndZeroFilled) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);

  BSTR copy = SysAllocString(u"text");
  EXPECT_EQ(SysStringLen(copy), 4u);
  SysFreeString(copy);

  BSTR zeroed = SysAllocStringLen(nullptr, 3);
  ASSERT_NE(zeroed, nullptr);
  EXPECT_EQ(std::u16string(zeroed, 3), std::u16string(3, u'\0'));
  SysFreeString(zeroed);

  // The length check comes first, so the one-unit text is never read past its end.
  EXPECT_EQ(SysAllocStringLen(u"", 0x7FFFFFFF), nullptr);  // larger than a length prefix can say
}

}  // namespace
