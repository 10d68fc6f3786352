/*
 * Tests DescribeSearchParameters end to end. Each test builds the document for a direction and a
 * request language, reads it back through DictionaryMetaData::Read, and compares its lists of
 * search places, match kinds, parts of speech and fields with expected rows. Two directions are
 * covered. German to Russian offers a third search type and binds most grammar fields to the
 * translation; Russian to German binds them to the source. Further tests check that labels follow
 * the request's language, that anything but an exact known two-letter code falls back to English,
 * that the language changes nothing but labels, and that the process-wide g_uiLanguage is put back
 * after each call.
 */
#include "engine/dictionaries/search_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/common/code_page_codec.h"
#include "engine/common/ui_language.h"

namespace engine {
namespace {

// The round trip through the text form lets the checks compare parsed values rather than markup.
// It also shows that Read accepts what DescribeSearchParameters writes.
DictionaryMetaData ReadBack(const std::u16string& language, const DirectionSettings& direction) {
  DictionaryMetaData data;
  data.Read(DescribeSearchParameters(language, direction));
  return data;
}

// One expected field: its name, type and binding as written in the document, its column value, and
// whether it is shown. uiName is left to separate checks.
struct FieldRow {
  std::u16string name, type, binding;
  int column;
  bool shown;
};

// The ASSERT on the count ends the test before the loop could index past either vector.
// SCOPED_TRACE adds the row index to every failure, so a mismatch names its row.
void ExpectFields(const DictionaryMetaData& data, const std::vector<FieldRow>& rows) {
  ASSERT_EQ(data.fields.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(data.fields[i].name, rows[i].name);
    EXPECT_EQ(data.fields[i].type, rows[i].type);
    EXPECT_EQ(data.fields[i].binding, rows[i].binding);
    EXPECT_EQ(data.fields[i].column, rows[i].column);
    EXPECT_EQ(data.fields[i].shown, rows[i].shown);
  }
}

// Only the names are kept, so a whole ordered list can be compared in one EXPECT_EQ.
std::vector<std::u16string> NamesOf(const std::vector<SearchParamField>& items) {
  std::vector<std::u16string> names;
  for (const SearchParamField& item : items) names.push_back(item.name);
  return names;
}

// German to Russian in English: one search place, three search types with All allowed only for U
// and T, nine parts of speech and sixteen fields.
TEST(SearchParametersTest, GermanToRussianDescription) {
  // The raw prefix pins the exact markup, including the newline after each closing element, which
  // the parsed checks below cannot see.
  EXPECT_TRUE(DescribeSearchParameters(u"en", kGermanToRussian)
                  .starts_with(u"<DictionaryMetaData><SearchWhere><SW><Name>S</Name>\n<UIName>Source</UIName>\n"
                               u"</SW>\n</SearchWhere>\n<SearchType><ST><Name>Exact</Name>\n"
                               u"<UIName>Exact Match</UIName>\n</ST>\n<ST><Name>Start</Name>\n"
                               u"<UIName>Starts With</UIName>\n</ST>\n<ST><Name>All</Name>\n"
                               u"<UIName>All Entries</UIName>\n<AllowedFor>U</AllowedFor>\n"
                               u"<AllowedFor>T</AllowedFor>\n</ST>\n</SearchType>\n<POS><P><Name>Noun</Name>\n"
                               u"<Abbr>n</Abbr>\n</P>\n"));
  DictionaryMetaData data = ReadBack(u"en", kGermanToRussian);
  ASSERT_EQ(data.searchWhere.size(), 1u);
  EXPECT_EQ(data.searchWhere[0].name, u"S");
  EXPECT_EQ(data.searchWhere[0].uiName, "Source");
  EXPECT_TRUE(data.searchWhere[0].allowedFor.empty());
  EXPECT_EQ(NamesOf(data.searchType), (std::vector<std::u16string>{u"Exact", u"Start", u"All"}));
  EXPECT_TRUE(data.searchType[0].allowedFor.empty());
  EXPECT_TRUE(data.searchType[1].allowedFor.empty());
  // allowedFor keeps the order of the AllowedFor elements, U before T, as in the prefix above.
  EXPECT_EQ(data.searchType[2].allowedFor, (std::vector<char16_t>{u'U', u'T'}));
  EXPECT_EQ(data.searchType[2].uiName, "All Entries");
  ASSERT_EQ(data.pos.size(), 9u);
  EXPECT_EQ(data.pos[4].name, u"Article");
  EXPECT_EQ(data.pos[8].abbr, "Special");
  // Order matters here. VerbRequiresThat comes before Requires in this list but after it in the
  // Russian-to-German one, and only this direction has Translation_Inflections.
  ExpectFields(data, {
                         {u"Source", u"String", u"Source", 120, true},
                         {u"Translation", u"String", u"Translation", 120, true},
                         {u"POS", u"String", u"Source", 60, true},
                         {u"Gender", u"String", u"Translation", 60, false},
                         {u"Noun_AnimateObject", u"Boolean", u"Translation", 60, false},
                         {u"AttributeType", u"String", u"Translation", 60, false},
                         {u"FixedGender", u"String", u"Translation", 60, false},
                         {u"VerbType", u"String", u"Source", 60, false},
                         {u"VerbAspect", u"String", u"Translation", 60, false},
                         {u"VerbRequiresThat", u"Boolean", u"Translation", 40, false},
                         {u"Requires", u"String", u"Translation", 60, false},
                         {u"Inflection_Pattern", u"String", u"Translation", 120, true},
                         {u"SpecialInflections", u"String", u"Translation", 120, false},
                         {u"Translation_Inflections", u"String", u"Translation", 120, true},
                         {u"SemanticFeatures", u"String", u"Both", 120, true},
                         {u"Dictionary", u"String", u"Both", 120, true},
                     });
  // SpecialInflections has an empty label in English; the zh case further down shows it stays
  // empty in another language too.
  EXPECT_EQ(data.fields[12].uiName, "");
  EXPECT_EQ(data.fields[13].uiName, "Translation Inflections");
}

// With a Russian source the All search type is absent, so no search type carries AllowedFor. The
// grammar fields bind to Source, except VerbType, which binds to Translation.
TEST(SearchParametersTest, RussianToGermanDescription) {
  DictionaryMetaData data = ReadBack(u"en", kRussianToGerman);
  EXPECT_EQ(NamesOf(data.searchType), (std::vector<std::u16string>{u"Exact", u"Start"}));
  for (const SearchParamField& type : data.searchType) EXPECT_TRUE(type.allowedFor.empty());
  EXPECT_EQ(data.searchWhere.size(), 1u);
  EXPECT_EQ(data.pos.size(), 9u);
  ExpectFields(data, {
                         {u"Source", u"String", u"Source", 120, true},
                         {u"Translation", u"String", u"Translation", 120, true},
                         {u"POS", u"String", u"Source", 60, true},
                         {u"Gender", u"String", u"Source", 60, false},
                         {u"Noun_AnimateObject", u"Boolean", u"Source", 60, false},
                         {u"AttributeType", u"String", u"Source", 60, false},
                         {u"FixedGender", u"String", u"Source", 60, false},
                         {u"VerbType", u"String", u"Translation", 60, false},
                         {u"VerbAspect", u"String", u"Source", 60, false},
                         {u"Requires", u"String", u"Source", 60, false},
                         {u"VerbRequiresThat", u"Boolean", u"Source", 40, false},
                         {u"Inflection_Pattern", u"String", u"Source", 120, true},
                         {u"SpecialInflections", u"String", u"Source", 120, false},
                         {u"Source_Inflections", u"String", u"Source", 120, true},
                         {u"SemanticFeatures", u"String", u"Both", 120, true},
                         {u"Dictionary", u"String", u"Both", 120, true},
                     });
  // Index 13 is Source_Inflections here, where the other direction has Translation_Inflections.
  EXPECT_EQ(data.fields[13].uiName, "Source Inflections");
}

// Where a label stands in the description.
enum class Where { kSearchWhere, kSearchType, kPos, kField };

// One label check: the request language, the list the label sits in, its index there, and the
// expected text in UTF-16.
struct LabelCase {
  std::u16string language;
  Where where;
  std::size_t index;
  std::u16string expected;
};

// Parts of speech are labelled by abbr, the other lists by uiName. at() throws on a bad index, so
// a wrong case fails instead of reading out of range.
std::string LabelAt(const DictionaryMetaData& data, Where where, std::size_t index) {
  switch (where) {
    case Where::kSearchWhere:
      return data.searchWhere.at(index).uiName;
    case Where::kSearchType:
      return data.searchType.at(index).uiName;
    case Where::kPos:
      return data.pos.at(index).abbr;
    case Where::kField:
      return data.fields.at(index).uiName;
  }
  // Reached only by a Where value outside the four enumerators.
  return {};
}

TEST(SearchParametersTest, LabelsFollowTheRequestLanguage) {
  // Spot checks across all seven non-English languages of LocalizedLabel, all for German to
  // Russian. The last case confirms that an empty label stays empty instead of falling back to
  // English.
  const LabelCase cases[] = {
      {u"de", Where::kSearchType, 0, u"Exakte Übereinstimmung"},
      {u"de", Where::kPos, 0, u"s"},
      {u"de", Where::kPos, 5, u"konj"},
      {u"de", Where::kPos, 7, u"präp"},
      {u"de", Where::kField, 1, u"Übersetzung"},
      {u"it", Where::kPos, 2, u"agg"},
      {u"it", Where::kPos, 3, u"avv"},
      {u"it", Where::kPos, 5, u"cong"},
      {u"pt", Where::kPos, 0, u"s"},
      {u"pt", Where::kField, 2, u"Função gramatical"},
      {u"pt", Where::kField, 9, u"Exige \"que\""},
      {u"fr", Where::kPos, 7, u"prép"},
      {u"fr", Where::kSearchType, 2, u"Toutes les entrées"},
      {u"zh", Where::kSearchWhere, 0, u"源文件"},
      {u"zh", Where::kPos, 8, u"特殊词"},
      {u"nl", Where::kField, 4, u"Telbaar Object"},
      {u"es", Where::kField, 6, u"Género único"},
      {u"es", Where::kField, 7, u"Tipo"},
      {u"zh", Where::kField, 12, u""},
  };
  for (const LabelCase& c : cases) {
    // The language is narrowed one character at a time, which is enough for the ASCII codes used
    // here.
    SCOPED_TRACE(std::string(c.language.begin(), c.language.end()) + " " + std::to_string(c.index));
    // Labels come back as ANSI text; AnsiToWide widens them to UTF-16 to compare with the expected
    // literals.
    EXPECT_EQ(AnsiToWide(LabelAt(ReadBack(c.language, kGermanToRussian), c.where, c.index)), c.expected);
  }
}

// Each code must give exactly the English document. The codes are languages without texts, an
// empty code, upper case, a region suffix, and a four-character string with an embedded NUL. The
// last shows the match is on the whole string and its length.
TEST(SearchParametersTest, LanguagesWithoutTextsOfTheirOwnGetEnglish) {
  const std::u16string english = DescribeSearchParameters(u"en", kGermanToRussian);
  for (const std::u16string& language :
       {std::u16string(u"ru"), std::u16string(u"ja"), std::u16string(), std::u16string(u"DE"),
        std::u16string(u"de-DE"), std::u16string(u"de\0x", 4)}) {
    EXPECT_EQ(DescribeSearchParameters(language, kGermanToRussian), english)
        << std::string(language.begin(), language.end());
  }
}

// Labels and text are blanked on both sides before the formatted documents are compared. This
// shows that Chinese and English differ only in labels, for both directions.
TEST(SearchParametersTest, LanguagesChangeOnlyTheLabels) {
  for (const DirectionSettings* direction : {&kGermanToRussian, &kRussianToGerman}) {
    DictionaryMetaData english = ReadBack(u"en", *direction);
    DictionaryMetaData chinese = ReadBack(u"zh", *direction);
    for (auto* data : {&english, &chinese}) {
      data->text.clear();
      for (auto& item : data->searchWhere) item.uiName.clear();
      for (auto& item : data->searchType) item.uiName.clear();
      for (auto& item : data->pos) item.abbr.clear();
      for (auto& item : data->fields) item.uiName.clear();
    }
    EXPECT_EQ(english.Format(), chinese.Format());
  }
}

// g_uiLanguage is set to French and then to Russian before German is asked for, and it must hold
// the same value afterwards. The final assignment resets it to English for later tests in the
// process.
TEST(SearchParametersTest, TheProcessLanguageIsRestored) {
  for (int before : {static_cast<int>(kUiFrench), static_cast<int>(kUiRussian)}) {
    g_uiLanguage = before;
    DescribeSearchParameters(u"de", kGermanToRussian);
    EXPECT_EQ(g_uiLanguage.load(), before);
  }
  g_uiLanguage = kUiEnglish;
}

}  // namespace
}  // namespace engine
