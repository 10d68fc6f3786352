/*
 * Table-driven checks of the language-name lookups, in which each case names a user-interface
 * language, an input and the expected output. ExpectLookups runs the lookup with that language
 * switched on for each case. The cases pin down that known codes and names map both ways and that
 * languages without names of their own fall back to English. They also check that matching is
 * exact in case, length and trailing bytes, and that a miss returns the input unchanged. A
 * round-trip test over every listed code checks that each display name maps back to its code and
 * never equals a code.
 */
#include "engine/common_locale/language_names.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/common/code_page_codec.h"
#include "engine/common/ui_language.h"
#include "engine/common_locale/language_codes.h"

namespace engine {
namespace {

// One lookup case; uiLanguage is a plain int, so values outside the named constants (0 and 99
// below) can test the English fallback.
struct Lookup {
  int uiLanguage;
  std::string input;
  std::string expected;
};

// Runs `lookup` on every case and labels each failure with the language and the input, so the
// failing table row can be found.
template <typename Function>
void ExpectLookups(Function lookup, std::initializer_list<Lookup> cases) {
  for (const Lookup& c : cases) {
    // Built inside the loop, so each case runs under its own language rather than the previous
    // case's.
    UiLanguageSwitch language(c.uiLanguage);
    EXPECT_EQ(lookup(c.input), c.expected) << "language " << c.uiLanguage << ", input '" << c.input << "'";
  }
}

// The English name ignores the interface language, as the German row shows. Codes match exactly:
// another case, a region suffix, a trailing blank or a trailing zero byte each miss and come back
// unchanged.
TEST(LanguageNames, EnglishNameOfACodeOrTheCodeItself) {
  ExpectLookups(GetEnglishLanguageName, {
                                            {kUiEnglish, "de", "German"},
                                            {kUiGerman, "de", "German"},  // not the display language
                                            {kUiEnglish, "zh_t", "Chinese (Traditional)"},
                                            {kUiEnglish, "hr", "Croation"},
                                            {kUiEnglish, "yi", "Yiddish"},
                                            {kUiEnglish, "DE", "DE"},
                                            {kUiEnglish, "De", "De"},
                                            {kUiEnglish, "de-DE", "de-DE"},
                                            {kUiEnglish, "de ", "de "},
                                            {kUiEnglish, "", ""},
                                            {kUiEnglish, std::string("de\0", 3), std::string("de\0", 3)},
                                        });
}

// The reverse lookup is exact too: "Croatian" and "german" miss, and "Chinese" gives the plain
// "zh". The French row shows English names are found whatever the interface language.
TEST(LanguageNames, CodeOfAnEnglishNameOrTheNameItself) {
  ExpectLookups(GetLanguageCodeFromEnglishName, {
                                                    {kUiEnglish, "Croation", "hr"},
                                                    {kUiEnglish, "Croatian", "Croatian"},
                                                    {kUiEnglish, "Chinese (Simplified)", "zh_s"},
                                                    {kUiEnglish, "Chinese", "zh"},
                                                    {kUiFrench, "German", "de"},
                                                    {kUiEnglish, "german", "german"},
                                                    {kUiEnglish, "", ""},
                                                });
}

// Some own-language tables keep the English word for an entry (Afrikaans, Urdu under French and
// Chinese). Any language value without a table, including 0 and 99, reads the English names.
TEST(LanguageNames, DisplayNameFollowsTheUserInterfaceLanguage) {
  ExpectLookups(GetLanguageDisplayName, {
                                            {kUiFrench, "de", "Allemand"},
                                            {kUiFrench, "af", "Afrikaans"},
                                            {kUiFrench, "ur", "Urdu"},
                                            {kUiFrench, "zh_s", "Chinois {Simplifié}"},
                                            {kUiPortuguese, "tl", "Arquivo Tag"},
                                            {kUiSpanish, "tl", "Tagalo"},
                                            {kUiSpanish, "nl", "Holandés"},
                                            {kUiChinese, "de", "德语"},
                                            {kUiChinese, "zh_t", "中文(繁体)"},
                                            {kUiChinese, "af", "Afrikaans"},
                                            {kUiChinese, "ur", "Urdu"},
                                            {kUiDutch, "zh", "Chineese"},
                                            {kUiDutch, "uk", "Oekraiens"},
                                            {kUiGerman, "ps", "Pashto (Afghanisch)"},
                                            {kUiGerman, "nl", "Niederländisch"},
                                            {kUiItalian, "zh_t", "Cinese {tradizionale}"},
                                            {kUiPortuguese, "de", "Alemão"},
                                            // Languages without names of their own read English.
                                            {kUiRussian, "de", "German"},
                                            {kUiFarsi, "fa", "Persian"},
                                            {kUiEnglish, "ml", "Malayam"},
                                            {kUiJapanese, "be", "Belarus"},
                                            {0, "de", "German"},
                                            {99, "de", "German"},
                                            // Misses come back unchanged.
                                            {kUiGerman, "DE", "DE"},
                                            {kUiGerman, "Deutsch", "Deutsch"},
                                            {kUiGerman, "", ""},
                                        });
}

// Compares after widening, so the expected names can be written as code points. The Chinese switch
// still lives when the French one is made, so the second lookup runs under French.
TEST(LanguageNames, NamesWidenFromTheAnsiCodePageToTheirLetters) {
  UiLanguageSwitch chinese(kUiChinese);
  EXPECT_EQ(AnsiToWide(GetLanguageDisplayName("de")), u"\u5FB7\u8BED");
  UiLanguageSwitch french(kUiFrench);
  EXPECT_EQ(AnsiToWide(GetLanguageDisplayName("nl")), u"N\u00E9erlandais");
}

// Only the current table is searched, so German finds neither the French nor the English name.
// Russian, which has no table of its own, finds the English one.
TEST(LanguageNames, CodeOfADisplayNameSearchesOnlyTheCurrentLanguage) {
  ExpectLookups(GetLanguageCodeFromDisplayName, {
                                                    {kUiGerman, "Deutsch", "de"},
                                                    {kUiGerman, "Allemand", "Allemand"},
                                                    {kUiGerman, "German", "German"},
                                                    {kUiGerman, "Pashto (Afghanisch)", "ps"},
                                                    {kUiFrench, "Allemand", "de"},
                                                    {kUiEnglish, "German", "de"},
                                                    {kUiRussian, "German", "de"},
                                                    {kUiChinese, "德语", "de"},
                                                    {kUiSpanish, "Tagalo", "tl"},
                                                    {kUiPortuguese, "Arquivo Tag", "tl"},
                                                    {kUiGerman, "Afrikaans", "af"},
                                                    {kUiChinese, "Afrikaans", "af"},
                                                    {kUiEnglish, "Afrikaans", "af"},
                                                    {kUiGerman, "deutsch", "deutsch"},
                                                    {kUiGerman, "", ""},
                                                });
}

// For each listed code and each of the eight languages with names, the display name must map back
// to the same code, so no two codes share a name in one language. The name must also not be a
// listed code, so callers comparing input with output can tell a hit from a miss.
TEST(LanguageNames, EveryListedCodeHasADisplayNameAndNoNameEqualsACode) {
  for (const std::u16string& wide : GetLanguageCodes(true)) {
    std::string code = WideToAnsi(wide);
    EXPECT_TRUE(HasLanguageDisplayName(code)) << code;
    for (int language : {kUiChinese, kUiDutch, kUiEnglish, kUiFrench, kUiGerman, kUiItalian, kUiPortuguese,
                         kUiSpanish}) {
      UiLanguageSwitch switched(language);
      std::string name = GetLanguageDisplayName(code);
      EXPECT_EQ(GetLanguageCodeFromDisplayName(name), code) << "language " << language << ": " << name;
      EXPECT_FALSE(IsListedLanguageCode(AnsiToWide(name), true)) << name;
    }
  }
}

// The same answers are expected under each of the three languages, and near misses that differ by
// separator, case or suffix are false.
TEST(LanguageNames, HasDisplayNameOnlyForTableCodes) {
  struct Case {
    std::string code;
    bool has;
  };
  const Case cases[] = {
      {"zh_s", true}, {"zh_t", true}, {"yi", true},   {"ur", true},   {"ps", true},
      {"de-DE", false}, {"DE", false}, {"", false},  {"zh-s", false}, {"Deutsch", false},
  };
  for (int language : {kUiEnglish, kUiChinese, kUiGerman}) {
    UiLanguageSwitch switched(language);
    for (const Case& c : cases) EXPECT_EQ(HasLanguageDisplayName(c.code), c.has) << c.code;
  }
}

// A code the table lacks, including one with a non-ASCII letter, comes back as its narrowed bytes;
// the empty code comes back empty.
TEST(LanguageNames, WideCodeIsNarrowedBeforeTheLookup) {
  UiLanguageSwitch italian(kUiItalian);
  EXPECT_EQ(GetLanguageDisplayNameW(u"it"), "Italiano");
  EXPECT_EQ(GetLanguageDisplayNameW(u"zh_s"), "Cinese {semplificato}");
  EXPECT_EQ(GetLanguageDisplayNameW(u"x\u00E9"), "x\xC3\xA9");
  EXPECT_EQ(GetLanguageDisplayNameW(u""), "");
}

// The embedded-zero case shows that the view's full length counts, not only the bytes before the
// first zero.
TEST(LanguageNames, StringEqualsCStringComparesLengthAndBytes) {
  EXPECT_TRUE(StringEqualsCString("de", "de"));
  EXPECT_TRUE(StringEqualsCString("", ""));
  EXPECT_FALSE(StringEqualsCString("de", "d"));
  EXPECT_FALSE(StringEqualsCString("d", "de"));
  EXPECT_FALSE(StringEqualsCString("De", "de"));
  EXPECT_FALSE(StringEqualsCString(std::string_view("de\0", 3), "de"));
}

}  // namespace
}  // namespace engine
