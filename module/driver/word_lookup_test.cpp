#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dictfile/dict_entry.h"
#include "dictfile/dict_set.h"
#include "module/driver/format_core.h"
#include "module/driver/testing/driver_test_support.h"
#include "module/driver/text_writer.h"
#include "testkit/sentence_notation.h"

namespace mireld::testing_driver {
namespace {

using testkit::German;
using testkit::Russian;

struct WindowWordSpec {
  std::string text;  // module text
  std::uint8_t caps = 0;
};

struct LookupCase {
  std::vector<FakeWord> dictionary;  // keys and forms in UTF-8
  std::vector<std::pair<const char*, std::uint8_t>> window;
  const char* expected;  // UTF-8
  bool russian = false;
};

class WordLookupTest : public DriverTest {
 protected:
  void SetWindow(const std::vector<WindowWordSpec>& words) {
    lookup.LookAheadCount = static_cast<std::int16_t>(words.size());
    for (std::size_t k = 1; k <= words.size(); ++k) {
      driver.LookAheadWords[k] = words[k - 1].text;
      driver.LookAheadFullWords[k] = words[k - 1].text;
      lookup.LookAheadCaps[k] = words[k - 1].caps;
    }
  }
  // Looks up every window word as the driver does at a sentence mark and
  // returns the sentence so far.
  std::string LookUpAll(bool russian) {
    sn.Source = &SourceLanguageOf(russian);
    while (lookup.LookAheadCount > 0) {
      driver.AnalyseWindow(lookup.LookAheadCount);
      TakeLookAheadWord(context, russian ? 1 : 0, kWindowSize);
    }
    return DumpDriverSentence(context);
  }
  void Check(const std::vector<LookupCase>& cases);
};


// Keys and window words are converted to the source's letters, forms to the
// target's; the expected text holds no umlauts, so it reads as Windows-1251.
void WordLookupTest::Check(const std::vector<LookupCase>& cases) {
  for (const LookupCase& c : cases) {
    std::vector<FakeWord> dict = c.dictionary;
    for (FakeWord& f : dict) {
      f.key = c.russian ? Russian(f.key) : German(f.key);
      f.form = c.russian ? German(f.form) : Russian(f.form);
    }
    SetFakeDictionary(dict);
    std::vector<WindowWordSpec> window;
    for (const auto& [text, caps] : c.window) window.push_back({c.russian ? Russian(text) : German(text), caps});
    SetWindow(window);
    EXPECT_EQ(LookUpAll(c.russian), Russian(c.expected)) << "window word 1: " << c.window.front().first;
    ClearSentence(sn);
  }
}

TEST_F(WordLookupTest, SpellingVariants) {
  const std::vector<LookupCase> cases = {
      // German: ß and ss both ways, one consonant more or less.
      {{{"Straße", "улица", "n"}}, {{"Strasse", 1}}, "улица/n^1"},
      {{{"Strasse", "улица", "n"}}, {{"Straße", 1}}, "улица/n^1"},
      {{{"Schifffahrt", "судоходство", "n"}}, {{"Schiffahrt", 1}}, "судоходство/n^1"},
      {{{"Schiffahrt", "судоходство", "n"}}, {{"Schifffahrt", 1}}, "судоходство/n^1"},
      {{{"Bett", "кровать", "n"}}, {{"Bet", 1}}, "Bet^1"},
      // Russian: ё as е; Latin p and c typed for the Cyrillic letters.
      {{{"елка", "Tanne", "n"}}, {{"ёлка", 0}}, "Tanne/n", true},
      {{{"сок", "Saft", "n"}}, {{"cок", 0}}, "Saft/n", true},
      {{{"река", "Fluss", "n"}}, {{"pека", 0}}, "Fluss/n", true},
      {{{"сор", "Müll", "n"}}, {{"cop", 0}}, "cop", true},
  };
  Check(cases);
}

TEST_F(WordLookupTest, NumbersFromUnmatchedWords) {
  const std::vector<LookupCase> cases = {
      {{}, {{"12.05.1999", 0}}, "12.05.1999/u~t"},
      {{}, {{"1.5", 0}}, "1.5/u"},
      {{}, {{"2nd", 0}}, "2/u"},
      {{}, {{"4th", 0}}, "4/u"},
      {{}, {{".5", 0}}, ".5"},
      {{}, {{"5a", 0}}, "5a"},
  };
  Check(cases);
}

TEST_F(WordLookupTest, WordsSplitAtHyphensAndSlashes) {
  const std::vector<FakeWord> autoBahn = {{"Auto", "авто", "n"}, {"Bahn", "дорога", "n"}};
  const std::vector<LookupCase> cases = {
      {autoBahn, {{"Auto-Bahn", 100}}, "авто/n^100 -дорога/n^1"},
      {autoBahn, {{"Auto-bahn", 1}}, "авто/n^1 -дорога/n"},
      // A piece is looked up with a capital (as a compound's noun); found
      // nowhere, it stands as written.
      {{}, {{"a/b/c", 0}}, "a /b /c"},
      {{}, {{"dpkg-deb", 0}}, "dpkg -deb"},
      {{}, {{"Abc-Def", 7}}, "Abc^7 -Def^7"},
      {{{"a", "x", "n"}, {"b", "y", "n"}}, {{"a/b", 0}}, "x/n /y/n", true},
      // The whole word in a further dictionary is not split.
      {{{"Auto", "авто", "n"}, {"Auto-Bahn", "автобан", "n", 2}}, {{"Auto-Bahn", 100}}, "автобан/n^100"},
  };
  dicts.DictSet.Count = 2;
  Check(cases);
}

// A personal pronoun before a hyphen names the word (man-Datei, Ich-Roman):
// it stands as written before the next piece's translation, which keeps
// the word's class, and is never a pronoun of the clause; a pronoun that
// stands alone is one.
TEST_F(WordLookupTest, PronounsBeforeAHyphenStayAsWritten) {
  const std::vector<FakeWord> de = {{"man", "*", "n"},   {"ich", "я", "n"},          {"wir", "мы", "n"},
                                    {"Datei", "файл", "n"}, {"Seite", "страница", "n"}, {"Roman", "роман", "n"},
                                    {"Auto", "авто", "n"}};
  const std::vector<LookupCase> cases = {
      {de, {{"man-Datei", 0}}, "man-файл/n^1"},
      {de, {{"man-Seite", 0}}, "man-страница/n^1"},
      {de, {{"Ich-Roman", 1}}, "Ich-роман/n^1"},
      {de, {{"WIR-Datei", 2}}, "WIR-файл/n^1"},
      // Found nowhere, the rest stands as written after it.
      {de, {{"man-xyz", 0}}, "man-xyz"},
      // Inside a longer word: the piece before it keeps its own translation.
      {de, {{"Auto-man-Seite", 1}}, "авто/n^1 -man-страница/n^1"},
      // Alone it is the pronoun; as a compound's last piece it is looked up
      // as a noun, with a capital, and found nowhere stands as written.
      {de, {{"man", 0}}, "*/n"},
      {de, {{"Auto-ich", 1}}, "авто/n^1 -ich"},
  };
  Check(cases);
}

TEST_F(WordLookupTest, ListedNamesWinWhenCapitalised) {
  const std::vector<FakeWord> ru = {{"Том", "Band", "n"}, {"Том", "Tom", "n", 1, " ", "", true}};
  const std::vector<FakeWord> de = {{"Herr", "господин", "n"}, {"Tom", "Том", "n", 1, " ", "", true},
                                    {"Tom", "томь", "n"}};
  const std::vector<LookupCase> cases = {
      // The name wins over the common noun spelt alike, at a sentence start too.
      {ru, {{"Том", 1}}, "Tom/n^1", true},
      {ru, {{"я", 0}, {"Том", 1}}, "я Tom/n^1", true},
      // After a title the name keeps its reading, which declines.
      {de, {{"Herr", 1}, {"Tom", 1}}, "господин/n^1 Том/n^1"},
  };
  Check(cases);
}

TEST_F(WordLookupTest, CapitalisedWordsFoundNowhereAreNames) {
  const std::vector<FakeWord> de = {{"Haus", "дом", "n"}, {"Frau", "женщина", "n"}, {"Herr", "господин", "n"}};
  const std::vector<FakeWord> ru = {{"я", "ich", "n"}};
  const std::vector<LookupCase> cases = {
      // Transcribed, as a noun whose stem declines by the name rows.
      {de, {{"Herr", 1}, {"Müller", 1}}, "господин/n^1 Мюллер/n^1"},
      {de, {{"Herr", 1}, {"Weiß", 1}}, "господин/n^1 Вайс/n^1"},
      // After Frau a woman's name, Frau itself the form of address.
      {de, {{"Frau", 1}, {"Anna", 1}}, "госпож/n^1 Анн/n^1"},
      {de, {{"Frau", 1}, {"Tanja", 1}}, "госпож/n^1 Тан/n^1"},
      // Inside a Russian sentence any capitalised word found nowhere.
      {ru, {{"я", 0}, {"Петров", 1}}, "ich/n Petrow/n^1", true},
      // A German noun the dictionaries lack is no name; nor a word at the
      // start of a sentence, in small letters, or not made of letters.
      {de, {{"Haus", 1}, {"Xaver", 1}}, "дом/n^1 Xaver^1"},
      {ru, {{"Петров", 1}}, "Петров^1", true},
      {ru, {{"я", 0}, {"петров", 0}}, "ich/n петров", true},
      {de, {{"Herr", 1}, {"R2D2", 1}}, "господин/n^1 R2D2^1"},
  };
  Check(cases);
}

TEST_F(WordLookupTest, FurtherDictionariesAndUnknownWords) {
  static std::string offered;
  offered.clear();
  passes.AddUserWord = [](MorphologyContext&, std::string_view w) { offered = w; };
  dicts.DictSet.Count = 2;
  SetFakeDictionary({
      {"Rad", Russian("колесо"), "n", 1, "&"},
      {"Rad", Russian("велосипед"), "n", 2},
      {"Tor", Russian("ворота"), "n", 1},
      {"Tor", Russian("гол"), "n", 2},
  });
  SetWindow({{"Rad", 1}, {"Tor", 1}, {"Xyz", 1}});
  LookUpAll(false);
  ASSERT_EQ(sn.WordCount, 3);
  // All readings of dictionary 1 marked: dictionary 2 adds its own.
  EXPECT_EQ(SlotAt(sn, 1).ReadingCount, 2);
  EXPECT_EQ(SlotAt(sn, 1).FirstReading->Next->Entries[0].Form, Russian("велосипед"));
  // An unmarked match stops at dictionary 1.
  EXPECT_EQ(SlotAt(sn, 2).ReadingCount, 1);
  // Found nowhere: one reading that is not counted, offered to the user dictionary.
  EXPECT_EQ(SlotAt(sn, 3).ReadingCount, 0);
  EXPECT_EQ(SlotAt(sn, 3).FirstReading->WordSpan, 0);
  EXPECT_EQ(SlotAt(sn, 3).FirstReading->SourceText, "Xyz");
  EXPECT_EQ(offered, "\x04Xyz");
}

TEST_F(WordLookupTest, PhraseConsumesItsWordsAndTheWindowMoves) {
  SetFakeDictionary({{"nach und nach", Russian("постепенно"), "d"}});
  SetWindow({{"nach", 0}, {"und", 0}, {"nach", 0}, {"kam", 0}, {"er", 0}, {"heim", 0}});
  // Candidates of "er", the word that ends up second.
  lookup.LookAheadFormCount[5] = 3;
  lookup.LookAheadWholeForm[5] = 3;
  lookup.LookAheadForms[5][1] = "";
  lookup.LookAheadForms[5][2] = "e";
  lookup.LookAheadForms[5][3] = "er";
  TTokenItem* item = NewTextItem(200, "x");
  driver.LookAheadItems[8] = item;
  sn.Source = &SourceLanguageOf(false);
  driver.AnalyseWindow(lookup.LookAheadCount);
  TakeLookAheadWord(context, 0, kWindowSize);
  EXPECT_EQ(DumpDriverSentence(context), Russian("постепенно/d"));
  EXPECT_EQ(lookup.LookAheadCount, 3);
  EXPECT_EQ(driver.LookAheadWords[1], "kam");
  EXPECT_EQ(driver.LookAheadWords[2], "er");
  EXPECT_EQ(driver.LookAheadWords[3], "heim");
  // A word's candidates lose the empty one when it moves to position 2.
  EXPECT_EQ(lookup.LookAheadFormCount[2], 2);
  EXPECT_EQ(lookup.LookAheadWholeForm[2], 2);
  EXPECT_EQ(lookup.LookAheadForms[2][1], "e");
  EXPECT_EQ(lookup.LookAheadForms[2][2], "er");
  // A moved list is in one place only.
  EXPECT_EQ(driver.LookAheadItems[5], item);
  EXPECT_EQ(driver.LookAheadItems[8], nullptr);
}

TEST_F(WordLookupTest, RussianSeparatorsAndCapitalisedMeanings) {
  SetFakeDictionary({{Russian("москва"), "Moskau", "n", 1, "l"}, {Russian("б"), "b", "n"}});
  SetWindow({{Russian("москва"), 0}, {Russian("а-б"), 0}});
  EXPECT_EQ(LookUpAll(true), Russian("Moskau/n~l^1 а -b/n"));
}

TEST_F(WordLookupTest, FullTextsOfLongUntranslatedWords) {
  const std::string longWord(100, 'q');
  SetWindow({{longWord.substr(0, 80), 0}});
  driver.LookAheadFullWords[1] = longWord;
  EXPECT_EQ(LookUpAll(false), longWord);
  // A rule that rewrites the form wins over the kept text.
  TReading* r = FirstReadingOf(sn, 1);
  r->Entries[0].Form = "neu";
  EXPECT_EQ(FullFormOf(context, *r), "neu");
}

// A piece of a split word keeps the items its writer moves with words; the
// others wait for the following pieces.
TEST_F(WordLookupTest, PiecesKeepTheWritersItemKinds) {
  struct KindWriter : TTextWriter {
    KindWriter() : TTextWriter(nullptr) { KindSet.set(kItemQuote); }
    void WriteWord(std::string_view, TTokenItem*, std::uint16_t) override {}
    void WriteItems(TTokenItem*) override {}
  } writer;
  SetCurWriter(context, &writer);
  SetWindow({{"Auto-Bahn", 100}});
  TTokenItem* quote = NewTextItem(kItemQuote, "q");
  AppendItem(quote, NewTextItem(200, "p"));
  driver.LookAheadItems[1] = quote;
  EXPECT_EQ(LookUpAll(false), "Auto^100{1:q} -Bahn^1{1:p}");
  driver.DiscardSentence();
  SetCurWriter(context, nullptr);
}

// Without the morphology a word is looked up as written in the dictionaries.
TEST_F(WordLookupTest, WordsAsWrittenInTheSampleDictionary) {
  const std::string base = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
  ASSERT_TRUE(std::filesystem::exists(base + "DR.dic")) << "the sample dictionaries are missing: " << base;
  ASSERT_TRUE(AllocateEntryBuffer(dicts.DictSet));
  DictionaryPaths paths;
  paths[0] = base;
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(dicts.DictSet, paths, 0, status, kGermanSource));
  passes.AnalyseWord = LookUpWordAsWritten;
  EXPECT_EQ(Joined(Run(German("Das Haus Xyz."))), Russian("*/d^1 дом/n^1 Xyz^1 ./!!"));
  CloseDictSet(dicts.DictSet);
  FreeEntryBuffer(dicts.DictSet);
}

}  // namespace
}  // namespace mireld::testing_driver
