/*
 * Exercises the browsing documents end to end: the exact Format output of each document type, Read
 * of both formatted and hand-written documents, and the matching and completeness rules of
 * SearchParams. FieldOf and SmallMetaData build metadata fixtures, and ExpectSameLists compares
 * two metadata objects member by member. Table-driven cases cover case sensitivity, empty and
 * malformed elements, negative numbers and duplicate keys, with each failure message naming its
 * case.
 */
#include "engine/dictionaries/browsing_documents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Type and binding are fixed, so fields built here differ only in name, label, column and shown.
SearchParamValue FieldOf(std::u16string name, std::string label, std::int32_t column, bool shown) {
  SearchParamValue value;
  value.name = std::move(name);
  value.uiName = std::move(label);
  value.type = u"String";
  value.binding = u"Source";
  value.column = column;
  value.shown = shown;
  return value;
}

// searchWhere is left empty so Format must still write its empty container; the second search type
// carries two allowed-for characters and the second field a negative column.
DictionaryMetaData SmallMetaData() {
  DictionaryMetaData data;
  data.searchType.push_back({u"Exact", "Exact Match", {}});
  data.searchType.push_back({u"All", "All Entries", {u'U', u'T'}});
  data.pos.push_back({u"Noun", "n"});
  data.fields.push_back(FieldOf(u"VerbRequiresThat", "Requires 'that'", 12, false));
  data.fields.push_back(FieldOf(u"Gender", "Geschlecht", -3, true));
  return data;
}

TEST(DictionaryMetaDataTest, FormatWritesNestedElementsWithEmptyContainers) {
  // Every element is followed by a newline, while the first child starts right after its parent's
  // opening tag; an empty list gives a bare pair of tags.
  EXPECT_EQ(SmallMetaData().Format(),
            u"<DictionaryMetaData><SearchWhere></SearchWhere>\n"
            u"<SearchType><ST><Name>Exact</Name>\n<UIName>Exact Match</UIName>\n</ST>\n"
            u"<ST><Name>All</Name>\n<UIName>All Entries</UIName>\n<AllowedFor>U</AllowedFor>\n"
            u"<AllowedFor>T</AllowedFor>\n</ST>\n</SearchType>\n"
            u"<POS><P><Name>Noun</Name>\n<Abbr>n</Abbr>\n</P>\n</POS>\n"
            u"<Fields><F><Name>VerbRequiresThat</Name>\n<UIName>Requires 'that'</UIName>\n"
            u"<Binding>Source</Binding>\n<Type>String</Type>\n<Column>12</Column>\n<Shown>0</Shown>\n</F>\n"
            u"<F><Name>Gender</Name>\n<UIName>Geschlecht</UIName>\n<Binding>Source</Binding>\n"
            u"<Type>String</Type>\n<Column>-3</Column>\n<Shown>1</Shown>\n</F>\n</Fields>\n"
            u"</DictionaryMetaData>\n");
}

TEST(DictionaryMetaDataTest, LabelsAreWidenedAndValuesWrittenAsTheyStand) {
  DictionaryMetaData data;
  // The label's bytes are UTF-8, so widening through the ANSI code page gives a single character;
  // the name holds an entity that must come out unchanged.
  data.searchWhere.push_back({u"S&amp;", "Ausgangstext \xC3\xBC", {u'A'}});
  EXPECT_EQ(data.Format(),
            u"<DictionaryMetaData><SearchWhere><SW><Name>S&amp;</Name>\n"
            u"<UIName>Ausgangstext \u00FC</UIName>\n<AllowedFor>A</AllowedFor>\n</SW>\n</SearchWhere>\n"
            u"<SearchType></SearchType>\n<POS></POS>\n<Fields></Fields>\n</DictionaryMetaData>\n");
}

// searchWhere is compared by size only, because SmallMetaData leaves it empty.
void ExpectSameLists(const DictionaryMetaData& a, const DictionaryMetaData& b) {
  ASSERT_EQ(a.searchType.size(), b.searchType.size());
  for (std::size_t i = 0; i < a.searchType.size(); ++i) {
    EXPECT_EQ(a.searchType[i].name, b.searchType[i].name);
    EXPECT_EQ(a.searchType[i].uiName, b.searchType[i].uiName);
    EXPECT_EQ(a.searchType[i].allowedFor, b.searchType[i].allowedFor);
  }
  ASSERT_EQ(a.pos.size(), b.pos.size());
  for (std::size_t i = 0; i < a.pos.size(); ++i) {
    EXPECT_EQ(a.pos[i].name, b.pos[i].name);
    EXPECT_EQ(a.pos[i].abbr, b.pos[i].abbr);
  }
  ASSERT_EQ(a.fields.size(), b.fields.size());
  for (std::size_t i = 0; i < a.fields.size(); ++i) {
    EXPECT_EQ(a.fields[i].name, b.fields[i].name);
    EXPECT_EQ(a.fields[i].uiName, b.fields[i].uiName);
    EXPECT_EQ(a.fields[i].type, b.fields[i].type);
    EXPECT_EQ(a.fields[i].binding, b.fields[i].binding);
    EXPECT_EQ(a.fields[i].column, b.fields[i].column);
    EXPECT_EQ(a.fields[i].shown, b.fields[i].shown);
  }
  EXPECT_EQ(a.searchWhere.size(), b.searchWhere.size());
}

TEST(DictionaryMetaDataTest, ReadGivesBackWhatFormatWroteAndAppends) {
  DictionaryMetaData original = SmallMetaData();
  std::u16string document = original.Format();
  DictionaryMetaData read;
  read.Read(document);
  // text keeps the exact document that was read.
  EXPECT_EQ(read.text, document);
  ExpectSameLists(read, original);

  // Reading the same document again appends: two fields become four, and the fourth search type, a
  // copy of the second, still carries its allowed-for list.
  read.Read(document);
  EXPECT_EQ(read.fields.size(), 4u);
  EXPECT_EQ(read.searchType[3].allowedFor, (std::vector<char16_t>{u'U', u'T'}));
}

TEST(DictionaryMetaDataTest, ReadSkipsEmptyItemsAndTakesFirstCharacterOfAllowedFor) {
  DictionaryMetaData read;
  // The first SW is empty and skipped, the second has a two-character AllowedFor and an empty one,
  // and the fields carry a column with a unit suffix, a non-numeric Shown and a lone minus sign.
  read.Read(
      u"<DictionaryMetaData><SearchWhere><SW></SW><SW><Name>S</Name><AllowedFor>UT</AllowedFor>"
      u"<AllowedFor></AllowedFor></SW></SearchWhere><Fields><F><Name>X</Name><Column>40px</Column>"
      u"<Shown>true</Shown></F><F><Column>-</Column></F></Fields></DictionaryMetaData>");
  ASSERT_EQ(read.searchWhere.size(), 1u);
  EXPECT_EQ(read.searchWhere[0].allowedFor, std::vector<char16_t>{u'U'});
  ASSERT_EQ(read.fields.size(), 2u);
  // The leading digits of "40px" give 40, "true" is not "1" so shown is false, and "-" gives
  // column 0.
  EXPECT_EQ(read.fields[0].column, 40);
  EXPECT_FALSE(read.fields[0].shown);
  EXPECT_EQ(read.fields[1].column, 0);
  // No SearchType element exists, so that list stays empty.
  EXPECT_TRUE(read.searchType.empty());
}

struct QueryCase {
  std::u16string document;
  std::u16string where, type, pos, text;
  std::vector<std::u16string> dictionaries;
};

TEST(SearchParamsTest, ReadTakesFirstElementsAnywhereAndDecodesNothing) {
  // Cases cover a plain formatted query; elements in any order inside another container, where the
  // first Text wins and its entity stays encoded; missing tags giving empty strings while spaces
  // in Text are kept; empty D elements skipped and a D outside Dictionary ignored; and a DI among
  // the D elements not taken as a D.
  const QueryCase cases[] = {
      {u"<SearchParams><SearchWhere>S</SearchWhere>\n<SearchType>Exact</SearchType>\n<POS>Noun</POS>\n"
       u"<Text>Haus</Text>\n<Dictionary><D>System</D>\n<D>Mine</D>\n</Dictionary>\n</SearchParams>\n",
       u"S", u"Exact", u"Noun", u"Haus", {u"System", u"Mine"}},
      {u"<Other><Dictionary><D>System</D></Dictionary><Text>a&amp;b</Text><POS>*</POS>"
       u"<SearchType>Start</SearchType><SearchWhere>B</SearchWhere><Text>second</Text></Other>",
       u"B", u"Start", u"*", u"a&amp;b", {u"System"}},
      {u"<SearchParams><SearchWhere>S</SearchWhere><Text> x </Text></SearchParams>", u"S", u"", u"", u" x ", {}},
      {u"<Dictionary><D></D><D></D></Dictionary><D>outside</D>", u"", u"", u"", u"", {}},
      {u"<Dictionary><D>One</D><DI>no</DI><D>Two</D></Dictionary>", u"", u"", u"", u"", {u"One", u"Two"}},
  };
  for (const QueryCase& c : cases) {
    // Truncating each code unit to a char is enough for these ASCII-only documents in the trace
    // message.
    SCOPED_TRACE(std::string(c.document.begin(), c.document.end()));
    SearchParams query;
    query.Read(c.document);
    EXPECT_EQ(query.searchWhere, c.where);
    EXPECT_EQ(query.searchType, c.type);
    EXPECT_EQ(query.pos, c.pos);
    EXPECT_EQ(query.text, c.text);
    EXPECT_EQ(query.dictionaries, c.dictionaries);
  }
}

TEST(SearchParamsTest, FormatWritesTheQueryAsItStandsAndReadsBack) {
  SearchParams query;
  query.searchWhere = u"T";
  query.searchType = u"End";
  query.pos = u"*";
  query.text = u"ab";
  // A name holding an entity checks that Format writes it unchanged.
  query.dictionaries = {u"System", u"A&amp;B"};
  EXPECT_EQ(query.Format(),
            u"<SearchParams><SearchWhere>T</SearchWhere>\n<SearchType>End</SearchType>\n<POS>*</POS>\n"
            u"<Text>ab</Text>\n<Dictionary><D>System</D>\n<D>A&amp;B</D>\n</Dictionary>\n</SearchParams>\n");
  // A default query still writes every element, each empty.
  SearchParams empty;
  EXPECT_EQ(empty.Format(),
            u"<SearchParams><SearchWhere></SearchWhere>\n<SearchType></SearchType>\n<POS></POS>\n"
            u"<Text></Text>\n<Dictionary></Dictionary>\n</SearchParams>\n");
}

struct TextCase {
  std::u16string type, text, word;
  bool expected;
};

TEST(SearchParamsTest, TextMatchesBySearchType) {
  // Each search type meets its edge cases: an empty word under All, a prefix longer than the word,
  // an empty prefix, case-sensitive End, length mismatches under Exact and Rough, and type codes
  // that differ only in case or are empty.
  const TextCase cases[] = {
      {u"All", u"xyz", u"", true},
      {u"Start", u"HA", u"haus", true},
      {u"Start", u"haus", u"ha", false},
      {u"Start", u"", u"haus", true},
      {u"Start", u"hu", u"haus", false},
      {u"End", u"us", u"Haus", true},
      {u"End", u"US", u"Haus", false},
      {u"End", u"Haus", u"us", false},
      {u"Exact", u"HAUS", u"haus", true},
      {u"Exact", u"haus", u"hause", false},
      {u"Rough", u"Haus", u"hAUS", true},
      {u"Rough", u"Haus", u"Hau", false},
      {u"exact", u"haus", u"haus", false},
      {u"", u"haus", u"haus", false},
  };
  for (const TextCase& c : cases) {
    SearchParams query;
    query.searchType = c.type;
    query.text = c.text;
    EXPECT_EQ(query.TextMatches(c.word), c.expected)
        << std::string(c.type.begin(), c.type.end()) << " " << std::string(c.text.begin(), c.text.end()) << " "
        << std::string(c.word.begin(), c.word.end());
  }
}

struct MatchCase {
  std::u16string where, pos;
  std::u16string source, translation, partOfSpeech;
  bool expected;
};

TEST(SearchParamsTest, MatchesChecksPartOfSpeechThenTheChosenSide) {
  // Each case looks for "Haus" under Exact: Both succeeds when either side matches, a
  // part-of-speech mismatch, a lower-case "noun" or an empty pos fails first, and a lower-case
  // side code matches nothing.
  const MatchCase cases[] = {
      {u"S", u"*", u"haus", u"dom", u"Noun", true},
      {u"S", u"*", u"dom", u"haus", u"Noun", false},
      {u"T", u"Noun", u"dom", u"haus", u"Noun", true},
      {u"T", u"Noun", u"haus", u"dom", u"Noun", false},
      {u"B", u"Noun", u"dom", u"haus", u"Noun", true},
      {u"B", u"Noun", u"haus", u"dom", u"Noun", true},
      {u"B", u"Noun", u"dom", u"dom", u"Noun", false},
      {u"S", u"Noun", u"haus", u"dom", u"Verb", false},
      {u"S", u"noun", u"haus", u"dom", u"Noun", false},
      {u"S", u"", u"haus", u"dom", u"Noun", false},
      {u"s", u"*", u"haus", u"dom", u"Noun", false},
  };
  for (const MatchCase& c : cases) {
    SearchParams query;
    query.searchWhere = c.where;
    query.searchType = u"Exact";
    query.text = u"Haus";
    query.pos = c.pos;
    EXPECT_EQ(query.Matches(c.source, c.translation, c.partOfSpeech), c.expected)
        << std::string(c.where.begin(), c.where.end()) << " " << std::string(c.pos.begin(), c.pos.end()) << " "
        << std::string(c.source.begin(), c.source.end());
  }
}

struct CompleteCase {
  std::u16string where, type, pos, text;
  bool withDictionary;
  int minimum;
  bool expected;
};

TEST(SearchParamsTest, IsCompleteNeedsEveryPartAndEnoughText) {
  // Minimum length matters only for Start and End: Exact with text "a" passes a minimum of 3, End
  // with empty text passes a minimum of -1, and All passes with no text but still needs a
  // dictionary.
  const CompleteCase cases[] = {
      {u"S", u"Exact", u"*", u"a", true, 3, true},
      {u"S", u"Exact", u"*", u"", true, 0, false},
      {u"S", u"Start", u"*", u"ab", true, 3, false},
      {u"S", u"Start", u"*", u"abc", true, 3, true},
      {u"S", u"End", u"*", u"abc", true, 4, false},
      {u"S", u"End", u"*", u"", true, -1, true},
      {u"S", u"All", u"*", u"", true, 9, true},
      {u"S", u"All", u"*", u"", false, 0, false},
      {u"", u"All", u"*", u"a", true, 0, false},
      {u"S", u"", u"*", u"a", true, 0, false},
      {u"S", u"All", u"", u"a", true, 0, false},
  };
  for (const CompleteCase& c : cases) {
    SearchParams query;
    query.searchWhere = c.where;
    query.searchType = c.type;
    query.pos = c.pos;
    query.text = c.text;
    // Only whether the dictionary list is empty matters to IsComplete.
    if (c.withDictionary) query.dictionaries.push_back(u"System");
    EXPECT_EQ(query.IsComplete(c.minimum), c.expected)
        << std::string(c.type.begin(), c.type.end()) << " " << std::string(c.text.begin(), c.text.end()) << " "
        << c.minimum;
  }
}

TEST(DictionaryInfoListTest, KeepsTheFirstSizeAndListsNamesInCodeUnitOrder) {
  DictionaryInfoList list;
  list.Add(u"b", u"2");
  list.Add(u"System", u"46000");
  // This second Add of "b" is ignored, and the non-ASCII name added next sorts last because its
  // code unit is above every ASCII one.
  list.Add(u"b", u"3");
  list.Add(u"\u00E4rger", u"1");
  EXPECT_EQ(list.GetSize(u"b"), u"2");
  // Lookup is case-sensitive.
  EXPECT_EQ(list.GetSize(u"B"), u"");
  std::u16string document = list.Format();
  EXPECT_EQ(document,
            u"<DictionaryInfo><DI><Name>System</Name>\n<Size>46000</Size>\n</DI>\n"
            u"<DI><Name>b</Name>\n<Size>2</Size>\n</DI>\n"
            u"<DI><Name>\u00E4rger</Name>\n<Size>1</Size>\n</DI>\n</DictionaryInfo>\n");
  EXPECT_EQ(DictionaryInfoList().Format(), u"<DictionaryInfo></DictionaryInfo>\n");

  DictionaryInfoList read;
  // An empty DI and a duplicate x are put in front of the formatted document; DI elements are
  // found wherever they stand, so the extra unclosed DictionaryInfo does not matter.
  read.Read(u"<DictionaryInfo><DI></DI><DI><Name>x</Name><Size>1</Size></DI><DI><Name>x</Name><Size>5</Size></DI>" +
            document);
  // x plus the three formatted names; the empty DI adds nothing.
  EXPECT_EQ(read.entries().size(), 4u);
  // The first size given for x wins.
  EXPECT_EQ(read.GetSize(u"x"), u"1");
  EXPECT_EQ(read.GetSize(u"System"), u"46000");
}

TEST(FieldValueTableTest, SortsFieldsAndCodesReplacesLabelsAndFormats) {
  FieldValueTable table;
  // Lower-case "noun" is a separate code from "Noun" and sorts after "Verb"; the second label for
  // "Noun" replaces the first.
  table.Set(u"POS", u"noun", u"small");
  table.Set(u"Gender", u"Plural", u"Plural");
  table.Set(u"POS", u"Verb", u"Verb");
  table.Set(u"POS", u"Noun", u"first");
  table.Set(u"POS", u"Noun", u"Noun & Co");
  EXPECT_EQ(table.GetUIValue(u"POS", u"Noun"), u"Noun & Co");
  EXPECT_EQ(table.GetUIValue(u"POS", u"Adverb"), u"");
  EXPECT_EQ(table.GetUIValue(u"Case", u"Noun"), u"");
  // The label containing an ampersand is written unescaped.
  EXPECT_EQ(table.Format(),
            u"<FieldUINames><Field><Name>Gender</Name>\n<Value><V>Plural</V>\n<U>Plural</U>\n</Value>\n</Field>\n"
            u"<Field><Name>POS</Name>\n<Value><V>Noun</V>\n<U>Noun & Co</U>\n</Value>\n"
            u"<Value><V>Verb</V>\n<U>Verb</U>\n</Value>\n<Value><V>noun</V>\n<U>small</U>\n</Value>\n</Field>\n"
            u"</FieldUINames>\n");
  EXPECT_EQ(FieldValueTable().Format(), u"<FieldUINames></FieldUINames>\n");
}

TEST(FieldValueTableTest, ReadSetsEveryNonEmptyValueOfEveryField) {
  FieldValueTable table;
  // The input holds an empty Value, an empty Field and a code repeated within field B.
  table.Read(
      u"<FieldUINames><Field><Name>A</Name><Value><V>1</V><U>one</U></Value><Value></Value>"
      u"<Value><V>2</V><U>two</U></Value></Field><Field></Field>"
      u"<Field><Name>B</Name><Value><V>1</V><U>x</U></Value><Value><V>1</V><U>y</U></Value></Field>"
      u"</FieldUINames>");
  // The empty Field adds no field, and the empty Value adds no code to A.
  ASSERT_EQ(table.fields().size(), 2u);
  EXPECT_EQ(table.fields().at(u"A").size(), 2u);
  EXPECT_EQ(table.GetUIValue(u"A", u"2"), u"two");
  // The later label for code 1 replaces the earlier one.
  EXPECT_EQ(table.GetUIValue(u"B", u"1"), u"y");
}

}  // namespace
}  // namespace engine
