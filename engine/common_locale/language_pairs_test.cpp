/*
 * Checks the pair texts against fixed expectations, each under an explicitly switched interface
 * language. The tests cover each language's pattern and names in the display name, codes without a
 * name standing for themselves, and the blank-based split with its untouched outputs. They also
 * cover the length cap of the plain pair text and the exact match that adds the script mark to a
 * key.
 */
#include "engine/common_locale/language_pairs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/common/ui_language.h"

namespace engine {
namespace {

// Russian, Japanese and Arabic read English in both pattern and names, while Dutch uses its own
// names with the English pattern. The wide form shares each expectation because it narrows and
// delegates.
TEST(LanguagePairs, DisplayNameUsesEachLanguagesPatternAndNames) {
  struct Case {
    int uiLanguage;
    std::string expected;
  };
  const Case cases[] = {
      {kUiEnglish, "German to Russian"},
      {kUiRussian, "German to Russian"},
      {kUiJapanese, "German to Russian"},
      {kUiArabic, "German to Russian"},
      {kUiChinese, "德语到俄语"},
      {kUiDutch, "Duits to Russisch"},
      {kUiFrench, "Allemand à Russe"},
      {kUiGerman, "Deutsch nach Russisch"},
      {kUiItalian, "Da Tedesco a Russo"},
      {kUiPortuguese, "Alemão para Russo"},
      {kUiSpanish, "Alemán a Ruso"},
  };
  for (const Case& c : cases) {
    UiLanguageSwitch language(c.uiLanguage);
    EXPECT_EQ(GetLanguagePairDisplayName("de", "ru"), c.expected) << c.uiLanguage;
    EXPECT_EQ(GetLanguagePairDisplayNameW(u"de", u"ru"), c.expected) << c.uiLanguage;
  }
}

// Empty codes leave the bare joint " to ". A code that looks like a placeholder is inserted as
// text and is not expanded.
TEST(LanguagePairs, CodesWithoutANameStandForThemselves) {
  struct Case {
    std::string source;
    std::string target;
    std::string expected;
  };
  const Case cases[] = {
      {"xx", "en", "xx to English"},
      {"en", "EN", "English to EN"},
      {"", "", " to "},
      {"<2>", "de", "<2> to German"},  // a code is no pattern
      {"zh_s", "zh_t", "Chinese (Simplified) to Chinese (Traditional)"},
  };
  UiLanguageSwitch english(kUiEnglish);
  for (const Case& c : cases) EXPECT_EQ(GetLanguagePairDisplayName(c.source, c.target), c.expected);
}

TEST(LanguagePairs, SplitTakesTextBeforeTheFirstAndAfterTheLastBlank) {
  struct Case {
    std::string text;
    std::string first;
    std::string last;
  };
  // Both outputs start as this marker, so the cases can show which ones a call left alone.
  const std::string kUntouched = "untouched";
  const Case cases[] = {
      {"en to zh", "en", "zh"},
      {"en  to  zh_s", "en", "zh_s"},
      {" de", "", "de"},
      {"de ", "de", ""},
      {"en to", "en", "to"},
      {"de", kUntouched, kUntouched},
      {"", kUntouched, kUntouched},
  };
  for (const Case& c : cases) {
    std::string first = kUntouched;
    std::string last = kUntouched;
    SplitLanguagePair(c.text, &first, &last);
    EXPECT_EQ(first, c.first) << "'" << c.text << "'";
    EXPECT_EQ(last, c.last) << "'" << c.text << "'";
  }
  // A null output is skipped while the other one is still filled.
  std::string last;
  SplitLanguagePair("en to zh", nullptr, &last);
  EXPECT_EQ(last, "zh");
  std::string first;
  SplitLanguagePair("en to zh", &first, nullptr);
  EXPECT_EQ(first, "en");
}

// A text without a blank leaves both codes empty, so the result is the language's joint alone, "
// to " or " nach ".
TEST(LanguagePairs, DisplayNameFromPairText) {
  struct Case {
    int uiLanguage;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {kUiEnglish, "en to zh_s", "English to Chinese (Simplified)"},
      {kUiEnglish, "en  to  zh_s", "English to Chinese (Simplified)"},
      {kUiEnglish, "de", " to "},
      {kUiEnglish, "", " to "},
      {kUiGerman, "de to ru", "Deutsch nach Russisch"},
      {kUiGerman, "de", " nach "},
  };
  for (const Case& c : cases) {
    UiLanguageSwitch language(c.uiLanguage);
    EXPECT_EQ(GetLanguagePairDisplayNameFromText(c.text), c.expected) << "'" << c.text << "'";
  }
}

TEST(LanguagePairs, PlainPairTextIsCutToItsBuffer) {
  EXPECT_EQ(FormatLanguagePairA("de", "ru"), "de to ru");
  EXPECT_EQ(FormatLanguagePair(u"de", u"ru"), u"de to ru");
  EXPECT_EQ(FormatLanguagePairA("", ""), " to ");
  EXPECT_EQ(FormatLanguagePair(u"\u4E2D", u"x"), u"\u4E2D to x");

  // 99 bytes / 499 units fit; longer texts are cut there.
  EXPECT_EQ(FormatLanguagePairA(std::string(95, 'a'), ""), std::string(95, 'a') + " to ");
  // 95 + 4 is exactly 99 bytes, so nothing of the second part fits.
  EXPECT_EQ(FormatLanguagePairA(std::string(95, 'a'), "bc"), std::string(95, 'a') + " to ");
  EXPECT_EQ(FormatLanguagePairA(std::string(300, 'a'), "b"), std::string(99, 'a'));
  // 400 + 4 + 95 is exactly 499 units, so a 96th 'b' is cut off in the next case.
  EXPECT_EQ(FormatLanguagePair(std::u16string(400, u'a'), std::u16string(95, u'b')),
            std::u16string(400, u'a') + u" to " + std::u16string(95, u'b'));
  EXPECT_EQ(FormatLanguagePair(std::u16string(400, u'a'), std::u16string(96, u'b')),
            std::u16string(400, u'a') + u" to " + std::u16string(95, u'b'));
}

// The mark is added only when the narrow text is exactly "en to zh" or "zh to en"; another case, a
// suffixed code or an extra blank gives a plain key. The suffix is narrowed to the ANSI code page,
// so a non-ASCII letter ends up as bytes.
TEST(LanguagePairs, KeyMarksOnlyTheExactEnglishChinesePairs) {
  struct Case {
    std::u16string source;
    std::u16string target;
    bool simplified;
    std::u16string suffix;
    std::string expected;
  };
  const Case cases[] = {
      {u"en", u"zh", true, u"General", "en to zh_s_General"},
      {u"en", u"zh", false, u"General", "en to zh_t_General"},
      {u"zh", u"en", false, u"General", "zh to en_t_General"},
      {u"zh", u"en", true, u"", "zh to en_s_"},
      {u"de", u"ru", true, u"", "de to ru_"},
      {u"de", u"ru", false, u"Tech", "de to ru_Tech"},
      {u"EN", u"zh", true, u"x", "EN to zh_x"},
      {u"en", u"zh_s", true, u"x", "en to zh_s_x"},
      {u"en ", u"zh", true, u"x", "en  to zh_x"},
      {u"de", u"ru", false, u"F\u00FCr", "de to ru_F\xC3\xBCr"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildLanguagePairKey(c.source, c.target, c.simplified, c.suffix), c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace engine
