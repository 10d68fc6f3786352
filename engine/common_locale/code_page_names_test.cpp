/*
 * Tests both name lookups for code pages, the decimal parsing and de-duplication that fill
 * g_systemCodePages, and a live enumeration against the platform converter. The user-interface
 * language is set per case through UiLanguageSwitch. Because g_systemCodePages is a shared global,
 * each test that touches it clears it before and after.
 */
#include "engine/common_locale/code_page_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/common/code_page_codec.h"
#include "engine/common/ui_language.h"

namespace engine {
namespace {

TEST(CodePageNames, EnglishNamesAreFixedAndOtherPagesGiveTheirNumber) {
  struct Case {
    int codePage;
    std::string expected;
  };
  const Case cases[] = {
      {1200, "UNICODE {wide characters}"},
      {1201, "UNICODE {wide characters - big endian}"},
      {1252, "ANSI (1252)"},
      {2, "MAC (2)"},
      {437, "IBM PC United States code page (437)"},
      {932, "Japanese SJIS {932}"},
      {65000, "UNICODE {UTF-7}"},
      {65001, "UNICODE {UTF-8}"},
      {850, "Latin I - MS-DOS Multilingual (850)"},
      {851, "Latin II - MS-DOS Slavic (850)"},
      {866, "Russian - MS-DOS (866)"},
      {936, "Chinese {Simplfied} (936)"},
      {949, "Korean (949)"},
      {950, "Chinese {Traditional} (950)"},
      {1250, "Eastern European Windows (1250)"},
      {1251, "Cyrilic (1251)"},
      {10000, "Roman {Macintosh} (10000)"},
      {10001, "Japanese {Macintosh} (10001)"},
      {50220, "Japanese JIS (50220)"},
      {852, "852"},
      {1253, "1253"},
      {0, "0"},
      {-5, "-5"},
  };
  UiLanguageSwitch german(kUiGerman);  // the English names do not follow the language
  for (const Case& c : cases) EXPECT_EQ(CodePageDisplayName(c.codePage), c.expected) << c.codePage;
}

TEST(CodePageNames, LocalisedNameFollowsTheUserInterfaceLanguage) {
  struct Case {
    int uiLanguage;
    int codePage;
    std::string expected;
  };
  // English, Russian and Japanese have no column of their own, so they get the English name.
  const Case cases[] = {
      {kUiEnglish, 1253, "Greek (1253)"},
      {kUiRussian, 1253, "Greek (1253)"},
      {kUiJapanese, 1253, "Greek (1253)"},
      {kUiGerman, 1253, "Griechisch (1253)"},
      {kUiFrench, 1253, "Grec (1253)"},
      {kUiChinese, 1253, "希腊语 (1253)"},
      {kUiGerman, 851, " Lateinisch II - MS-DOS Slawisch (851)"},
      {kUiGerman, 1252, "Westeuropäisch (1252)"},
      // Three French names run into the parenthesis.
      {kUiFrench, 1252, "Européen occidental(1252)"},
      {kUiFrench, 1250, "Européen oriental(1250)"},
      {kUiFrench, 437, "IBM PC page de code Etats Unis(437)"},
      {kUiFrench, 1251, "Cyrillique (1251)"},
      {kUiFrench, 1201, "Unicode {caractères larges – big endian} (1201)"},
      {kUiEnglish, 1252, "Western European (1252)"},
      {kUiEnglish, 936, "Chinese {Simplified} (936)"},
      {kUiEnglish, 1200, "Unicode {wide characters} (1200)"},
      {kUiDutch, 437, "IBM PC VErenigde Staten code pagina (437)"},
      {kUiItalian, 10000, "Romano {Macintosh} (10000)"},
      {kUiPortuguese, 1201, "Unicode {caracteres largos - bid endian} (1201)"},
      {kUiSpanish, 932, "SJIS japonés (932)"},
      {kUiChinese, 1201, "Unicode {宽字符 - 大字节序} (1201)"},
      // Pages without a name give their number under every language.
      {kUiEnglish, 852, "852"},
      {kUiFrench, 852, "852"},
      {kUiGerman, 0, "0"},
      {kUiEnglish, -1, "-1"},
  };
  for (const Case& c : cases) {
    UiLanguageSwitch language(c.uiLanguage);
    EXPECT_EQ(LocalizedCodePageName(c.codePage), c.expected) << c.uiLanguage << " " << c.codePage;
  }
}

TEST(CodePageNames, UnicodeAndMacNamesAreTheSameInEveryLanguage) {
  // The UTF-8, UTF-7 and MAC rows hold the same text in every column, so every language id in this
  // range, with or without a column, gives identical names.
  for (int language = 0; language <= 22; ++language) {
    UiLanguageSwitch switched(language);
    EXPECT_EQ(LocalizedCodePageName(65001), "Unicode {UTF-8} (65001)") << language;
    EXPECT_EQ(LocalizedCodePageName(65000), "Unicode {UTF-7} (65000)") << language;
    EXPECT_EQ(LocalizedCodePageName(2), "MAC (2)") << language;
  }
}

// The localised strings are UTF-8 bytes, and widening them through AnsiToWide must produce these
// UTF-16 code points, including the en dash in the French name.
TEST(CodePageNames, LocalisedNamesWidenFromTheAnsiCodePage) {
  UiLanguageSwitch french(kUiFrench);
  EXPECT_EQ(AnsiToWide(LocalizedCodePageName(1201)), u"Unicode {caract\u00E8res larges \u2013 big endian} (1201)");
  UiLanguageSwitch chinese(kUiChinese);
  EXPECT_EQ(AnsiToWide(LocalizedCodePageName(1250)), u"\u4E1C\u6B27 (1250)");
}

TEST(CodePageNames, EnumProcAppendsTheLeadingDecimalNumber) {
  struct Case {
    const char* text;
    int expected;
  };
  // The last two cases reach past the int range and check saturation at INT_MAX and INT_MIN.
  const Case cases[] = {
      {"1252", 1252}, {"  437", 437}, {"+866", 866}, {"-5", -5},   {"65001x", 65001},
      {"", 0},        {"abc", 0},     {"-", 0},      {"\t20127", 20127},
      {"99999999999", 2147483647},    {"-99999999999", -2147483647 - 1},
  };
  g_systemCodePages.clear();
  for (const Case& c : cases) {
    EXPECT_EQ(CodePageEnumProc(c.text), TRUE);
    ASSERT_FALSE(g_systemCodePages.empty());
    EXPECT_EQ(g_systemCodePages.back(), c.expected) << "'" << c.text << "'";
  }
  // Every call appends exactly one entry, even when the text holds no digits.
  EXPECT_EQ(g_systemCodePages.size(), std::size(cases));
  g_systemCodePages.clear();
}

TEST(CodePageNames, AddIfMissingNeverRepeatsAPage) {
  // Seeds the list directly, so the test does not depend on the converter.
  g_systemCodePages = {1252, 866};
  AddCodePageIfMissing(1252);
  AddCodePageIfMissing(65001);
  AddCodePageIfMissing(65001);
  EXPECT_EQ(g_systemCodePages, (std::vector<std::int32_t>{1252, 866, 65001}));
  g_systemCodePages.clear();
}

TEST(CodePageNames, EnumerationListsWhatTheConverterConvertsPlusUnicode) {
  g_systemCodePages.clear();
  EnumerateSystemCodePages();
  const std::vector<std::int32_t> first = g_systemCodePages;
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
  // The three fixed pages appear once whether or not the converter also reported them.
  for (int always : {1200, 1201, 65001}) {
    EXPECT_EQ(std::count(first.begin(), first.end(), always), 1) << always;
  }
  // Pages with tables of our own, and one that only iconv converts.
  for (int page : {437, 850, 866, 1251, 1252, 10000, 1250}) {
    EXPECT_EQ(std::count(first.begin(), first.end(), page), 1) << page;
  }
  // The pseudo pages are no code pages of their own.
  for (int pseudo : {0, 1, 2, 3}) {
    EXPECT_EQ(std::count(first.begin(), first.end(), pseudo), 0) << pseudo;
  }

  // A second call appends the system's pages again; the three fixed ones stay single.
  EnumerateSystemCodePages();
  const std::vector<std::int32_t>& second = g_systemCodePages;
  EXPECT_TRUE(std::is_sorted(second.begin(), second.end()));
  // 1252 comes from the converter and so is appended a second time, while 1200 and 1201 are found
  // and not added again.
  EXPECT_EQ(std::count(second.begin(), second.end(), 1252), 2);
  EXPECT_EQ(std::count(second.begin(), second.end(), 1200), 1);
  EXPECT_EQ(std::count(second.begin(), second.end(), 1201), 1);
  g_systemCodePages.clear();
}

}  // namespace
}  // namespace engine
