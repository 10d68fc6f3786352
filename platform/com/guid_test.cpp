/*
 * Tests the GUID text conversions through both the C entry points and the platform functions. It
 * covers a table of accepted and rejected texts for CLSIDFromString, the null arguments, and
 * formatting followed by parsing back.
 */
#include "platform/com/guid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr GUID kEngine = {0x9A8C449D, 0xF982, 0x4DF3, {0x95, 0x66, 0x57, 0xEC, 0xCB, 0x1F, 0x8E, 0x0E}};

TEST(Guid, TextFormsThatParse) {
  struct Case {
    const char16_t* text;
    bool ok;
  };
  const Case cases[] = {
      {u"{9A8C449D-F982-4DF3-9566-57ECCB1F8E0E}", true},
      {u"{9A8C449D-F982-4df3-9566-57ECCB1F8E0E}", true},  // mixed letter case, as registration scripts write it
      {u"{9a8c449d-f982-4df3-9566-57eccb1f8e0e}", true},
      {u"9A8C449D-F982-4DF3-9566-57ECCB1F8E0E", false},    // no braces
      {u"{9A8C449D-F982-4DF3-9566-57ECCB1F8E0}", false},   // a digit short
      {u"{9A8C449D-F982-4DF3-9566-57ECCB1F8E0E0}", false},  // one too many
      {u"{9A8C449DF-982-4DF3-9566-57ECCB1F8E0E}", false},  // dash misplaced
      {u"{9A8C449D-F982-4DF3-9566-57ECCB1F8E0G}", false},  // not a hex digit
      {u"{9A8C449D-F982-4DF3-9566+57ECCB1F8E0E}", false},
      {u"", false},
  };
  for (const Case& c : cases) {
    // Seeded with kEngine, so a rejected text must actively clear it to GUID_NULL for the failure
    // branch to pass.
    CLSID clsid = kEngine;
    HRESULT hr = CLSIDFromString(c.text, &clsid);
    std::u16string text(c.text);
    // Narrows each char16_t to char for the trace label, which works because every test text is
    // ASCII.
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    if (c.ok) {
      EXPECT_EQ(hr, S_OK);
      EXPECT_TRUE(IsEqualGUID(clsid, kEngine));
    } else {
      EXPECT_EQ(hr, CO_E_CLASSSTRING);
      EXPECT_TRUE(IsEqualGUID(clsid, GUID_NULL));  // cleared
    }
  }
  CLSID clsid;
  EXPECT_EQ(CLSIDFromString(nullptr, &clsid), E_INVALIDARG);
  EXPECT_EQ(IIDFromString(u"{00020400-0000-0000-C000-000000000046}", nullptr), E_INVALIDARG);
}

TEST(Guid, FormattedInCapitalsAndReadBack) {
  OLECHAR text[39];
  ASSERT_EQ(StringFromGUID2(kEngine, text, 39), 39);
  EXPECT_EQ(std::u16string(text), u"{9A8C449D-F982-4DF3-9566-57ECCB1F8E0E}");
  EXPECT_EQ(StringFromGUID2(kEngine, text, 38), 0);  // no room for the terminator

  const GUID small = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 0x4}};
  // Leading zeros are kept in each field, so even small values format to the full 38 characters.
  EXPECT_EQ(platform::FormatGuid(small), "{00000001-0002-0003-0000-000000000004}");
  auto back = platform::ParseGuid(platform::FormatGuid(small));
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(*back == small);
  EXPECT_FALSE(small == kEngine);
}

}  // namespace
