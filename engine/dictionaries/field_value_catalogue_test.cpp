/*
 * Tests the field-value catalogue by rendering it as a "FieldUINames" document and reading it back
 * into a FieldValueTable, so every check goes through the text a host would receive. The checks
 * cover which fields and codes appear and in what order, the label each request language gives,
 * the fall-back to English for language codes with no texts of their own, and that the
 * process-wide interface language holds the same value after a call as before it.
 */
#include "engine/dictionaries/field_value_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/common/ui_language.h"

namespace engine {
namespace {

// Round trip: the document for `language` parsed by FieldValueTable::Read, so labels are checked
// as a reader sees them rather than as they were built.
FieldValueTable ReadBack(const std::u16string& language) {
  FieldValueTable table;
  table.Read(DescribeFieldValues(language));
  return table;
}

// Codes of one field in the table's own order, with the labels dropped.
std::vector<std::u16string> CodesOf(const FieldValueTable& table, const std::u16string& field) {
  std::vector<std::u16string> codes;
  for (const auto& [code, label] : table.fields().at(field)) codes.push_back(code);
  return codes;
}

// Eleven coded fields in name order with 62 codes between them. The raw text is checked only at
// its start and end, so the middle of the document is covered through the parsed table.
TEST(FieldValueCatalogueTest, ListsEveryCodedFieldWithItsCodesInOrder) {
  FieldValueTable table = ReadBack(u"en");
  std::vector<std::u16string> fields;
  std::size_t codes = 0;
  for (const auto& [field, values] : table.fields()) {
    fields.push_back(field);
    codes += values.size();
  }
  EXPECT_EQ(fields, (std::vector<std::u16string>{u"Adjective_Short", u"AttributeType", u"FixedGender", u"Gender",
                                                 u"Noun_AnimateObject", u"POS", u"Requires", u"SemanticFeatures",
                                                 u"VerbAspect", u"VerbRequiresThat", u"VerbType"}));
  EXPECT_EQ(codes, 62u);
  EXPECT_EQ(CodesOf(table, u"Gender"),
            (std::vector<std::u16string>{u"Feminine", u"Masculine", u"Neuter", u"Plural", u"RequiresAccusative",
                                         u"RequiresDative", u"RequiresGenitive", u"RequiresNominative", u"Special"}));
  EXPECT_EQ(CodesOf(table, u"FixedGender"),
            (std::vector<std::u16string>{u"Both", u"Feminine", u"Masculine", u"Neuter", u"Plural"}));
  EXPECT_EQ(CodesOf(table, u"Requires").size(), 7u);
  EXPECT_EQ(CodesOf(table, u"VerbType").front(), u"AuxiliaryBeen");
  EXPECT_EQ(CodesOf(table, u"VerbType").back(), u"VerbType_RequiresZijn");

  // In the raw document a line break follows each closing Name, V, U, Value and Field tag, and
  // none follows an opening Field or Value tag.
  const std::u16string document = DescribeFieldValues(u"en");
  EXPECT_TRUE(document.starts_with(
      u"<FieldUINames><Field><Name>Adjective_Short</Name>\n<Value><V>0</V>\n<U>false</U>\n</Value>\n"
      u"<Value><V>1</V>\n<U>true</U>\n</Value>\n</Field>\n<Field><Name>AttributeType</Name>\n"));
  EXPECT_TRUE(document.ends_with(u"</FieldUINames>\n"));
}

struct LabelCase {
  std::u16string language, field, code, expected;
};

// Some codes that appear in two fields share one label, such as RequiresDative under Gender and
// Requires, while others differ by field, as Special does in Chinese. Some codes keep their
// English text in another language, such as Prepositional Phrase in Portuguese or the true of
// Adjective_Short in Chinese.
TEST(FieldValueCatalogueTest, LabelsFollowTheRequestLanguage) {
  const LabelCase cases[] = {
      {u"fr", u"POS", u"Special", u"Spécial"},
      {u"fr", u"Gender", u"Special", u"Spécial"},
      {u"fr", u"VerbRequiresThat", u"1", u"vrai"},
      {u"fr", u"Noun_AnimateObject", u"0", u"faux"},
      {u"zh", u"POS", u"Special", u"特殊词"},
      {u"zh", u"Gender", u"Special", u"特殊"},
      {u"zh", u"Adjective_Short", u"1", u"true"},
      {u"zh", u"VerbAspect", u"imperfect past", u"过去完成"},
      {u"zh", u"VerbAspect", u"perfect past", u"过去完成"},
      {u"de", u"Gender", u"RequiresDative", u"Dativ"},
      {u"de", u"Requires", u"RequiresDative", u"Dativ"},
      {u"de", u"FixedGender", u"Both", u"Beide"},
      {u"nl", u"VerbType", u"AuxiliaryHave", u"hulpwerkwoord 'hebben'"},
      {u"nl", u"VerbType", u"VerbType_RequiresZijn", u"vereist  'zijn'"},
      {u"pt", u"POS", u"Prepositional Phrase", u"Prepositional Phrase"},
      {u"es", u"Requires", u"RequiresDativeAnimateAccusativeInanimate", u"dativo animado/acusativo inanimado"},
      {u"it", u"SemanticFeatures", u"Name", u"nome"},
      {u"en", u"AttributeType", u"AttributeType_Possesive", u"possessive/demonstrative"},
  };
  for (const LabelCase& c : cases) {
    // Narrowing each UTF-16 unit to char is enough for the trace because every language and code
    // in the table is ASCII.
    SCOPED_TRACE(std::string(c.language.begin(), c.language.end()) + " " + std::string(c.code.begin(), c.code.end()));
    EXPECT_EQ(ReadBack(c.language).GetUIValue(c.field, c.code), c.expected);
  }
}

// The label of VerbType Simple is a single space, not an empty string, in each of the eight
// languages.
TEST(FieldValueCatalogueTest, SimpleVerbTypeIsOneBlankInEveryLanguage) {
  for (const char16_t* language : {u"en", u"zh", u"nl", u"fr", u"de", u"it", u"pt", u"es"}) {
    EXPECT_EQ(ReadBack(language).GetUIValue(u"VerbType", u"Simple"), u" ");
  }
}

// Only an exact lower-case two-letter code picks a language: an unknown code, the empty string,
// upper case, a region suffix and a code followed by a NUL all give the English document. The last
// string is built with length 3 so that the NUL is part of it.
TEST(FieldValueCatalogueTest, LanguagesWithoutTextsOfTheirOwnGetEnglish) {
  const std::u16string english = DescribeFieldValues(u"en");
  for (const std::u16string& language : {std::u16string(u"ru"), std::u16string(), std::u16string(u"DE"),
                                         std::u16string(u"zh-CN"), std::u16string(u"fr\0", 3)}) {
    EXPECT_EQ(DescribeFieldValues(language), english) << std::string(language.begin(), language.end());
  }
  // Without this check the loop above would also pass if every language gave English.
  EXPECT_NE(DescribeFieldValues(u"de"), english);
}

// The two starting values are neither English nor the requested Chinese, so the check shows that
// the old value is put back rather than set to a fixed one. The final assignment leaves English
// for the tests that follow.
TEST(FieldValueCatalogueTest, TheProcessLanguageIsRestored) {
  for (int before : {static_cast<int>(kUiSpanish), static_cast<int>(kUiJapanese)}) {
    g_uiLanguage = before;
    DescribeFieldValues(u"zh");
    EXPECT_EQ(g_uiLanguage.load(), before);
  }
  g_uiLanguage = kUiEnglish;
}

}  // namespace
}  // namespace engine
