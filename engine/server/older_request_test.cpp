/*
 * Checks how TranslationOptions reads the older request format and detects the document format. It
 * covers language elements with and without their prefix, the decoded option list with its version
 * default, the MasterOptions element that is cut out, and the dictionary filter driven by the
 * registry.
 */
#include "engine/server/older_request.h"

#include <gtest/gtest.h>

#include "engine/common/registry.h"
#include "engine/common_locale/url_encoding.h"
#include "engine/server/request_options.h"

namespace engine {
namespace {

// Builds a request from the given language elements, with the option list URL-encoded inside
// t:Options.
std::u16string Request(std::u16string_view languages, const OptionMap& options) {
  return u"<t:Request>" + std::u16string(languages) + u"<t:Options>" + UrlEncodeW(FormatOptionList(options)) +
         u"</t:Options></t:Request>";
}

// Only the exact bare name serves as the fallback, so 'SourceLang' with a capital S matches
// neither form.
TEST(OlderRequestTest, LanguagesFallBackToTheBareElementNames) {
  const struct {
    const char* label;
    std::u16string request;
    std::u16string source, target, ui;
  } cases[] = {
      {"prefixed", u"<t:sourceLang>de</t:sourceLang><t:targetLang>ru</t:targetLang><t:uiLang>fr</t:uiLang>",
       u"de", u"ru", u"fr"},
      {"bare", u"<sourceLang>de</sourceLang><targetLang>ru</targetLang>", u"de", u"ru", u""},
      {"neither", u"<SourceLang>de</SourceLang>", u"", u"", u""},
  };
  for (const auto& c : cases) {
    TranslationOptions options;
    options.ReadOlderRequest(c.request);
    EXPECT_EQ(options.sourceLanguage, c.source) << c.label;
    EXPECT_EQ(options.translationLanguage, c.target) << c.label;
    EXPECT_EQ(options.uiLanguage, c.ui) << c.label;
  }
}

// The value 'x y&z' checks that the encoding round trip keeps spaces and ampersands. TransVersion
// is taken out of the list, so the version-2 case expects only A and no CorrespondingWord.
TEST(OlderRequestTest, DecodesTheOptionsAndSetsTheVersion) {
  const struct {
    const char* label;
    OptionMap sent;
    std::int32_t version;
    OptionMap expected;
  } cases[] = {
      {"no version", {{u"A", u"x y&z"}}, 0, {{u"A", u"x y&z"}, {u"CorrespondingWord", u"0"}}},
      {"version 0 keeps the word option", {{u"CorrespondingWord", u"1"}}, 0, {{u"CorrespondingWord", u"1"}}},
      {"version 2", {{u"TransVersion", u"2"}, {u"A", u"1"}}, 2, {{u"A", u"1"}}},
  };
  for (const auto& c : cases) {
    TranslationOptions options;
    options.ReadOlderRequest(Request(u"<t:sourceLang>de</t:sourceLang>", c.sent));
    EXPECT_EQ(options.transVersion, c.version) << c.label;
    EXPECT_EQ(options.options, c.expected) << c.label;
    EXPECT_EQ(options.optionText, FormatOptionList(c.expected)) << c.label;
  }
}

// The nested t:Options carrying M must be skipped. Version 1 keeps CorrespondingWord from being
// added, so R alone remains.
TEST(OlderRequestTest, MasterOptionsAreCutOutBeforeTheOptionsAreRead) {
  TranslationOptions options;
  options.ReadOlderRequest(u"<MasterOptions><t:Options>" + UrlEncodeW(FormatOptionList({{u"M", u"1"}})) +
                           u"</t:Options></MasterOptions>" +
                           Request(u"", {{u"TransVersion", u"1"}, {u"R", u"2"}}));
  // The MasterOptions text is kept whole, nested element included.
  EXPECT_EQ(options.masterOptions.substr(0, 11), u"<t:Options>");
  EXPECT_EQ(options.options, (OptionMap{{u"R", u"2"}}));
}

TEST(OlderRequestTest, DictionaryItemsFollowTheRegistrySwitches) {
  const OptionMap sent{{u"UDs_0", u"u"}, {u"TDs_0", u"t"}, {u"Other", u"o"}};
  const struct {
    bool users, technical;
    OptionMap expected;
  } cases[] = {
      {true, true, sent},
      {false, true, {{u"TDs_0", u"t"}, {u"Other", u"o"}}},
      {true, false, {{u"UDs_0", u"u"}, {u"Other", u"o"}}},
      {false, false, {{u"Other", u"o"}}},
  };
  for (const auto& c : cases) {
    TranslationOptions options;
    // Set beforehand to show that ReadFilteredOptionList leaves optionText alone.
    options.optionText = u"kept";
    // The switches are set by hand here, but ReadOlderRequest below reads them from the registry,
    // so its expectations branch on that setting.
    options.allowUserDictionaries = c.users;
    options.allowTechnicalDictionaries = c.technical;
    options.ReadFilteredOptionList(FormatOptionList(sent));
    EXPECT_EQ(options.options, c.expected) << c.users << c.technical;
    EXPECT_EQ(options.optionText, u"kept");
  }

  TranslationOptions options;
  options.ReadOlderRequest(Request(u"", {{u"TransVersion", u"1"}, {u"TDs_0", u"t"}, {u"AddDictionary", u"Law"}}));
  if (CanUseTechnicalDictionaries()) {
    EXPECT_FALSE(options.HasOption(u"AddDictionary"));
    // TDs_0 was already present, so the added domain takes number 1.
    EXPECT_TRUE(options.HasOption(u"TDs_1"));
  } else {
    // Without the switch, TDs_0 is filtered out and AddDictionary is neither read nor removed.
    EXPECT_EQ(options.options, (OptionMap{{u"AddDictionary", u"Law"}}));
  }
}

// 'yes' is not a true value for a flag, and a tag starting at position 500 lies past the sniffed
// head.
TEST(OlderRequestTest, DetectsTheDocumentFormat) {
  const struct {
    const char* label;
    OptionMap options;
    std::u16string text;
    std::string expected;
  } cases[] = {
      {"plain", {}, u"Hallo", "text"},
      {"format option", {{u"TranslationFormat", u"rtf"}}, u"<html>", "rtf"},
      {"txt in capitals, then sniffed", {{u"TranslationFormat", u"TXT"}}, u"<HTML><body>", "html"},
      {"html tag in capitals", {}, u"  <HTML>", "html"},
      {"doctype", {}, u"<!DOCTYPE html>", "html"},
      {"xml declaration", {}, u"<?xml version=\"1.0\"?><html>", "xml"},
      {"first true flag", {{u"PDF", u"true"}, {u"RTF", u"1"}}, u"<html>", "rtf"},
      {"false flag is no flag", {{u"HTML", u"yes"}}, u"x", "text"},
      {"tag past the first 500 characters", {}, std::u16string(500, u' ') + u"<html>", "text"},
  };
  for (const auto& c : cases) {
    TranslationOptions options;
    options.options = c.options;
    EXPECT_EQ(options.DetectTranslationFormat(c.text), c.expected) << c.label;
    EXPECT_EQ(options.translationFormat, c.expected) << c.label;
  }
}

}  // namespace
}  // namespace engine
