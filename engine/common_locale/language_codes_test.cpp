/*
 * Tests the sizes, order and content of the three language-code lists. It also tests that
 * membership checks are exact and that the copies handed out are independent of the shared lists.
 */
#include "engine/common_locale/language_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LanguageCodes, ListsHoldTheirCodesInOrderWithoutRepeats) {
  const std::vector<std::u16string> primary = GetPrimaryLanguageCodes();
  const std::vector<std::u16string> additional = GetLanguageCodes(false);
  const std::vector<std::u16string> all = GetLanguageCodes(true);

  ASSERT_EQ(primary.size(), 19u);
  EXPECT_EQ(primary.front(), u"en");
  EXPECT_EQ(primary[6], u"de");
  EXPECT_EQ(primary[14], u"ru");
  EXPECT_EQ(primary.back(), u"uk");

  ASSERT_EQ(additional.size(), 34u);
  EXPECT_EQ(additional.front(), u"af");
  EXPECT_EQ(additional.back(), u"yi");

  // The additional codes first, then the primary ones.
  ASSERT_EQ(all.size(), 53u);
  EXPECT_EQ(std::vector<std::u16string>(all.begin(), all.begin() + 34), additional);
  EXPECT_EQ(std::vector<std::u16string>(all.begin() + 34, all.end()), primary);

  // A set of equal size shows that no code appears in both lists or twice in one.
  EXPECT_EQ(std::set<std::u16string>(all.begin(), all.end()).size(), all.size());
  for (const std::u16string& code : all) {
    ASSERT_EQ(code.size(), 2u);
    EXPECT_TRUE(code[0] >= u'a' && code[0] <= u'z' && code[1] >= u'a' && code[1] <= u'z');
  }
}

TEST(LanguageCodes, MembershipIsExactAndThePrimaryListCountsOnlyWithTheFlag) {
  struct Case {
    std::u16string code;
    bool withPrimary;
    bool withoutPrimary;
  };
  // Codes from the language-name table that are not in these lists, such as "ps", "ur" and "zh_s",
  // are not members. The last case is "en" followed by a null unit, three units long, so it must
  // not match.
  const Case cases[] = {
      {u"en", true, false},   {u"uk", true, false},    {u"af", true, true},   {u"yi", true, true},
      {u"no", true, true},    {u"EN", false, false},   {u"Af", false, false}, {u"en-US", false, false},
      {u"de-DE", false, false}, {u"zh_s", false, false}, {u"ps", false, false}, {u"ur", false, false},
      {u"", false, false},    {u"e", false, false},    {u" en", false, false}, {u"enx", false, false},
      {std::u16string(u"en\0", 3), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsListedLanguageCode(c.code, true), c.withPrimary) << std::string(c.code.begin(), c.code.end());
    EXPECT_EQ(IsListedLanguageCode(c.code, false), c.withoutPrimary) << std::string(c.code.begin(), c.code.end());
  }
}

// Clearing or editing the returned vectors must not change later results, which shows the getters
// hand out copies.
TEST(LanguageCodes, CopiesAreIndependentAndRepeatedCallsNeverGrowTheLists) {
  std::vector<std::u16string> copy = GetLanguageCodes(true);
  copy.clear();
  std::vector<std::u16string> primary = GetPrimaryLanguageCodes();
  primary[0] = u"xx";
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(IsListedLanguageCode(u"xx", true));
    EXPECT_EQ(GetLanguageCodes(true).size(), 53u);
    EXPECT_EQ(GetLanguageCodes(false).size(), 34u);
    EXPECT_EQ(GetPrimaryLanguageCodes().size(), 19u);
  }
  EXPECT_EQ(GetPrimaryLanguageCodes().front(), u"en");
}

}  // namespace
}  // namespace engine
