/*
 * Tests for the option list reader and writer, TranslationOptions lookups and comparison,
 * IsTrueString, IntToWString, IsConfinedName and SegmentPositions. Most are tables of input and
 * expected result, with each case's label naming the rule it checks.
 */
#include "engine/server/request_options.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

// Builds one well-formed item exactly as FormatOptionList writes it; the name and value are not
// escaped.
std::u16string Item(std::u16string_view name, std::u16string_view value) {
  return u"<t:Option Name=\"" + std::u16string(name) + u"\">" + std::u16string(value) + u"</t:Option>";
}

struct ListCase {
  const char* label;
  std::u16string text;
  OptionMap expected;
};

TEST(OptionListTest, ReadsItemsAndStopsAtTheFirstUnreadableOne) {
  // The skipped items lack the exact open piece, so the search moves on to the next item. An
  // attribute after Name lands in the key because the name runs to the first `">`. A value keeps a
  // later `">` because the close is searched from the value's start.
  const ListCase cases[] = {
      {"two lines", Item(u"SourceLanguage", u"de") + u"\n" + Item(u"TranslationLanguage", u"ru"),
       {{u"SourceLanguage", u"de"}, {u"TranslationLanguage", u"ru"}}},
      {"first occurrence wins", Item(u"a", u"1") + Item(u"a", u"2"), {{u"a", u"1"}}},
      {"empty name ends reading", Item(u"a", u"1") + Item(u"", u"x") + Item(u"b", u"2"), {{u"a", u"1"}}},
      {"missing close ends reading", Item(u"a", u"1") + u"<t:Option Name=\"b\">2", {{u"a", u"1"}}},
      {"missing separator", u"<t:Option Name=\"a", {}},
      {"single quotes skipped", u"<t:Option Name='a'>1</t:Option>" + Item(u"b", u"2"), {{u"b", u"2"}}},
      {"attribute before Name skipped", u"<t:Option X=\"1\" Name=\"a\">1</t:Option>" + Item(u"b", u"2"),
       {{u"b", u"2"}}},
      {"two blanks skipped", u"<t:Option  Name=\"a\">1</t:Option>" + Item(u"b", u"2"), {{u"b", u"2"}}},
      {"attribute after Name joins the key", u"<t:Option Name=\"a\" X=\"1\">v</t:Option>",
       {{u"a\" X=\"1", u"v"}}},
      {"references and separator kept", Item(u"k", u"a&amp;b\">c"), {{u"k", u"a&amp;b\">c"}}},
      {"empty value, no trimming", Item(u" K ", u""), {{u" K ", u""}}},
      {"noise around items", u"junk" + Item(u"a", u"1") + u"<x/>", {{u"a", u"1"}}},
      {"text ends after the open piece", u"<t:Option Name=\"", {}},
      {"empty text", u"", {}},
  };
  for (const ListCase& c : cases) EXPECT_EQ(ReadOptionList(c.text), c.expected) << c.label;
}

TEST(OptionListTest, ReadOneOptionHandlesAPositionPastTheEnd) {
  std::u16string key = u"x", value = u"y";
  std::size_t position = 100;
  // 100 is past the 5 code units of "short". The call fails and still clears the key and value it
  // was given.
  EXPECT_FALSE(ReadOneOption(u"short", key, value, position));
  EXPECT_TRUE(key.empty());
  EXPECT_TRUE(value.empty());
}

TEST(OptionListTest, FormatsInCodeUnitOrderAndReadsBack) {
  OptionMap map{{u"b", u"2"}, {u"a", u"1"}, {u"Z", u"3"}};
  std::u16string text = FormatOptionList(map);
  // "Z" (0x5A) sorts before "a" (0x61). Reading the text back gives the same map.
  EXPECT_EQ(text, Item(u"Z", u"3") + u"\n" + Item(u"a", u"1") + u"\n" + Item(u"b", u"2"));
  EXPECT_EQ(ReadOptionList(text), map);
  EXPECT_EQ(FormatOptionList({}), u"");
}

TEST(TranslationOptionsTest, SetOptionsTakesTheLanguageCodes) {
  TranslationOptions options;
  options.SetOptions(Item(u"SourceLanguage", u"de") + u"\n" + Item(u"TranslationLanguage", u"ru"));
  EXPECT_EQ(options.sourceLanguage, u"de");
  EXPECT_EQ(options.translationLanguage, u"ru");
  EXPECT_EQ(options.uiLanguage, u"");
  // CorrespondingWord is absent, so its default "0" comes back.
  EXPECT_EQ(options.GetOption(kOptionCorrespondingWord, kOptionCorrespondingWordDefault), u"0");
  EXPECT_EQ(options.transVersion, 1);
}

TEST(TranslationOptionsTest, LookupFillsAnEmptyMapAndRemovesFromTheMapOnly) {
  TranslationOptions options;
  // Only the text is set and the map is empty, so HasOption and GetOption parse the text afresh
  // each time.
  options.optionText = Item(u"a", u"1") + Item(u"b", u"2");
  EXPECT_TRUE(options.HasOption(u"a"));
  EXPECT_EQ(options.GetOption(u"b", u"d"), u"2");
  // This fills the map and removes "a" from it. The next lookup finds "b" still in the map and
  // does not reparse, so "a" is gone while the text still holds it.
  EXPECT_EQ(options.LookupOption(u"a", u"d", true), u"1");
  EXPECT_EQ(options.LookupOption(u"a", u"d", false), u"d");
  EXPECT_FALSE(options.HasOption(u"a"));
  EXPECT_NE(options.optionText.find(u"\"a\""), std::u16string::npos);
  options.SetOption(u"c", u"3", true);
  // Reformatting writes the map's two items, not the original text.
  EXPECT_EQ(options.optionText, Item(u"b", u"2") + u"\n" + Item(u"c", u"3"));
}

struct ListKeysCase {
  const char* label;
  OptionMap map;
  std::vector<std::u16string> expected;
};

TEST(TranslationOptionsTest, GetOptionListStopsAtTheFirstMissingOrEmptyKey) {
  // "gap" stops before UDs_2 because UDs_1 is missing. "empty first" stops at once although UDs_1
  // has a value. "run" stops at UDs_2 and never reaches UDs_10. In "none" no key has the prefix.
  const ListKeysCase cases[] = {
      {"gap", {{u"UDs_0", u"A"}, {u"UDs_2", u"B"}}, {u"UDs_0"}},
      {"empty first", {{u"UDs_0", u""}, {u"UDs_1", u"B"}}, {}},
      {"run", {{u"UDs_0", u"A"}, {u"UDs_1", u"B"}, {u"UDs_10", u"C"}}, {u"UDs_0", u"UDs_1"}},
      {"none", {{u"TDs_0", u"A"}}, {}},
  };
  for (const ListKeysCase& c : cases) {
    TranslationOptions options;
    options.options = c.map;
    EXPECT_EQ(options.GetOptionList(u"UDs_"), c.expected) << c.label;
  }
  TranslationOptions options;
  options.options = {{u"UDs_0", u"A"}, {u"UDs_1", u"B"}};
  EXPECT_EQ(options.GetReferencedOptions(u"UDs_"), (std::vector<std::u16string>{u"A", u"B"}));
}

TEST(TranslationOptionsTest, BoolOptionsAndTrueStrings) {
  // Only the exact spellings count: "TRue", a leading blank and "yes" are false.
  const std::pair<std::u16string_view, bool> cases[] = {
      {u"1", true},   {u"TRUE", true},  {u"true", true}, {u"True", true}, {u"TRue", false},
      {u" 1", false}, {u"", false},     {u"yes", false}, {u"0", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(IsTrueString(text), expected) << std::string(text.begin(), text.end());
  TranslationOptions options;
  options.options = {{u"x", u"0"}};
  // A present "0" overrides a true default; a missing key returns the default.
  EXPECT_FALSE(options.GetBoolOption(u"x", true));
  EXPECT_TRUE(options.GetBoolOption(u"missing", true));
  EXPECT_FALSE(options.GetBoolOption(u"missing", false));
}

TEST(TranslationOptionsTest, IntToWString) {
  // INT_MIN has no positive int32 counterpart, which the 64-bit widening in IntToWString covers.
  const std::pair<std::int32_t, std::u16string_view> cases[] = {
      {0, u"0"}, {7, u"7"}, {-1, u"-1"}, {INT_MAX, u"2147483647"}, {INT_MIN, u"-2147483648"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(IntToWString(value), expected) << value;
}

TEST(TranslationOptionsTest, SameOptionsComparesTheRewrittenTexts) {
  TranslationOptions a, b;
  // a's text has no line break and the opposite order. Both sides are rewritten from their maps,
  // so the texts match until the formats differ.
  a.SetOptions(Item(u"b", u"2") + Item(u"a", u"1"));
  b.SetOptions(Item(u"a", u"1") + u"\n" + Item(u"b", u"2"));
  EXPECT_TRUE(SameTranslationOptions(a, b));
  b.translationFormat = "html";
  EXPECT_FALSE(SameTranslationOptions(a, b));
}

TEST(ConfinedNameTest, AcceptsPlainNamesAndSubfoldersOnly) {
  // The false cases are empty, "." and ".." components, including those made by a leading,
  // trailing or doubled "\", each forbidden character and the controls; an em dash is no
  // bidirectional control and passes.
  const std::pair<std::u16string_view, bool> cases[] = {
      {u"Medicine", true},      {u"sub\\name", true},  {u"Gr\u00fcn", true},   {u"", false},
      {u"..", false},           {u"sub\\..\\x", false}, {u"\\abs", false},     {u"a\\", false},
      {u"a\\\\b", false},       {u".", false},          {u"a/b", false},       {u"c:x", false},
      {u"a*", false},           {u"a?", false},         {u"a\"b", false},      {u"a<b", false},
      {u"a|b", false},          {u"a\tb", false},       {u"a\x7f", false},
      // Bidirectional controls show a name as something else.
      {u"gpj.\u202Eexe", false}, {u"a\u2066b", false},   {u"a\u200Fb", false}, {u"a\u061Cb", false},
      {u"a\u2014b", true},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(IsConfinedName(name), expected) << name.size();
  // The explicit length keeps the NUL in the view; as a code unit below 0x20 it fails.
  EXPECT_FALSE(IsConfinedName(std::u16string_view(u"a\0b", 3)));
}

TEST(SegmentPositionsTest, FormatsAndReadsBack) {
  // Brace order sets origStartWS, start, length and origEndWS. Format puts a line feed after each
  // element, and Read of empty text sets all four to 0.
  SegmentPositions positions{1, 2, 3, -4};
  std::u16string text = positions.Format();
  EXPECT_EQ(text,
            u"<Sentence><OrigStartWS>1</OrigStartWS>\n<Start>2</Start>\n<Length>3</Length>\n"
            u"<OrigEndWS>-4</OrigEndWS>\n</Sentence>\n");
  SegmentPositions read;
  EXPECT_TRUE(read.Read(text));
  EXPECT_EQ(read.origEndWS, -4);
  EXPECT_EQ(read.length, 3);
  SegmentPositions empty{9, 9, 9, 9};
  EXPECT_TRUE(empty.Read(u""));
  EXPECT_EQ(empty.start, 0);
}

}  // namespace
}  // namespace engine
