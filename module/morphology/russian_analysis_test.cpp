#include "module/morphology/russian_analysis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictfile/dict_set.h"
#include "dictfile/inflection_tables.h"
#include "module/model/letters.h"
#include "module/morphology/fixture_dictionary_test_support.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"
#include "testkit/temp_dir.h"

namespace mireld {
namespace {

using testkit::Russian;

// The sample tables and the Russian-to-German sample dictionary from build/bin.
class RussianAnalysisTest : public testkit::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    const std::string bin = TAVMOR_BIN_DIR;
    if (!std::filesystem::exists(bin + "/DIC/gen_RD.dic") || !std::filesystem::exists(bin + "/armok.dat"))
      FAIL() << "the sample data is missing from " << bin << ": build the sample_runtime target";
    sn.Source = &kRussianToGerman;
    LoadDataTables(tables, bin + "/", true);
    ASSERT_TRUE(AllocateEntryBuffer(dicts.DictSet));
    DictionaryPaths paths;
    paths[0] = bin + "/DIC/gen_";
    std::int16_t status = 0;
    ASSERT_TRUE(OpenDictSet(dicts.DictSet, paths, 0, status, kRussianSource));
    opened_ = true;
  }
  void TearDown() override {
    if (opened_) {
      CloseDictSet(dicts.DictSet);
      FreeEntryBuffer(dicts.DictSet);
      FreeDataTables(tables);
    }
    ContextTest::TearDown();
  }

  // The readings of `words` (UTF-8) analysed as window words 1.., in the
  // notation, joined by " || ".
  std::string Analyse(const std::vector<const char*>& words, std::uint8_t caps = 0, std::int16_t wordCount = 1) {
    LookAheadWordArray window;
    for (std::size_t k = 0; k < words.size(); ++k) window[k + 1] = Russian(words[k]);
    lookup.LookAheadCaps[1] = caps;
    sn.WordCount = wordCount;
    AnalyseRussianWord(cx, 1, static_cast<std::int16_t>(words.size()), window);
    sn.WordCount = 0;
    std::string out;
    for (const TReading* r = sn.WordReadings; r != nullptr; r = r->Next) {
      if (!out.empty()) out += " || ";
      out += testkit::DumpReading(sn, *r);
    }
    FreeReadingList(sn, sn.WordReadings);
    return out;
  }

  bool opened_ = false;
};

// The second round is answered from the answers the first one kept.
TEST_F(RussianAnalysisTest, EveryEndingOfTheIndexFindsExactlyItsRows) {
  ASSERT_GT(tables.EndingIndexCount, 0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int k = 1; k <= tables.EndingIndexCount; ++k) {
      const std::string_view ending = EndingString(tables, EndingIndexAt(tables, k).Ending);
      const FlexionRows f = FindFlexion(tables, ending);
      ASSERT_TRUE(f.Found) << k;
      EXPECT_EQ(f.FirstRow, EndingIndexAt(tables, k).FirstRow) << k;
      EXPECT_EQ(f.EndRow,
                k < tables.EndingIndexCount ? EndingIndexAt(tables, k + 1).FirstRow : tables.ArmokRowCount + 1)
          << k;
    }
    for (const char* absent : {"\xFF\xFF\xFF", "zz", "\xEE\xEC\xEE", "\xEE\xEC\xEE\xEE\xEC\xEE\xEE\xEC"})
      EXPECT_FALSE(FindFlexion(tables, absent).Found) << absent;
  }
}

TEST_F(RussianAnalysisTest, NothingIsFoundWithoutTables) {
  FreeDataTables(tables);
  EXPECT_FALSE(FindFlexion(tables, "").Found);
  EXPECT_EQ(Analyse({"книгу"}), "span=0");
}

struct WordCase {
  std::vector<const char*> words;
  std::uint8_t caps;
  std::int16_t wordCount;
  const char* expected;
};

TEST_F(RussianAnalysisTest, WordsOfTheSampleDictionary) {
  const std::vector<WordCase> cases = {
      // Noun stem + ending of its singular row: accusative feminine.
      {{"книгу"}, 0, 1, R"(src=книгу base=книг n n Buch c30=4 c32=3 pi=52 iv=\x05 vk=\x02 pk=g k0=ж2 k2=\x02R f=43|00,00,00,00,00)"},
      // One ending, both rows: genitive singular by code A, plural by code B.
      {{"дома"}, 0, 1,
       R"(src=дома base=дом n n Haus c30=4 c32=1 pi=52 iv=\x05 vk=\x02 pk=g k0=м1 k2=\x02P f=21|00,00,00,00,00 || )"
       R"(src=дома base=дом n n Haus c30=2 c32=2 pi=50 iv=\x05 vk=\x02 pk=g k0=п1 k1=\x02P k2=\x02P f=12,42|00,00,00,00)"},
      // A transitive verb gets the member for its object; its tense code 0 (present) comes from its class.
      {{"читает"}, 0, 1,
       R"(src=читает base=чита ec2=1 v v les c30=\0 c32=0 pk=g k0=01 k2=\x022 f=31|00,00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00)"},
      // Capitalised at the sentence start: found with its first letter lowered.
      // A time adverb carries "t": a clause it opens is inverted.
      {{"Сегодня"}, 1, 0, R"(src=Сегодня base=сегодня sem=t d d heute c30=\0 c32=\0 pk=g f=|00,00,00,00,00,00)"},
      // All capitals: found only with every letter lowered; "о" of an adjective is an adverb.
      {{"ХОРОШО"}, 2, 1, R"(src=ХОРОШО base=хорош d d gut c30=\0 c32=\0 pk=g k0=\0 k1=\0 f=|00,00,00,00,00,00)"},
      // Short forms of adjectives of the full declension, marked for German
      // to write them bare: plural, masculine without ending, feminine.
      {{"хороши"}, 0, 1, R"(src=хороши base=хорош wc=s a a gut c30=\0 c32=\0 pk=g k0=\0 f=|00,00,00,00,00,00)"},
      {{"стар"}, 0, 1, R"(src=стар base=стар wc=s a a alt c30=\0 c32=\0 pk=g k0=\0 f=|00,00,00,00,00,00)"},
      {{"молода"}, 0, 1, R"(src=молода base=молод wc=s a a jung c30=\0 c32=\0 pk=g k0=\0 f=|00,00,00,00,00,00)"},
      // Four rows of the adjective's code and key give four pairs.
      {{"хорошей"}, 0, 1, R"(src=хорошей base=хорош a a gut c30=\0 c32=\0 pk=g k0=03 f=23,33,53,63|00,00)"},
      // Lower case at the sentence start: one reading, not two.
      {{"мы"}, 0, 0, R"(src=мы base=мы n n wir c30=2 c32=2 pi=50 pk=g f=|00,00,00,00,00,00)"},
      {{"тебя"}, 0, 1, R"(src=тебя base=т n n du c30=1 c32=1 pi=49 pk=g k0=т1 f=21,41|00,00,00,00)"},
      // A modal verb is read in its own class; its past comes from an analysis row.
      {{"мог"}, 0, 1, R"(src=мог base=мо v v könn c30=\0 c32=\0 vk=m pk=g k0=е3 k2=\x02L f=01|00,00,00,00,00)"},
      // The two-word item matches the next word and replaces the one-word
      // reading; weil opens a subordinate clause ("2").
      {{"потому", "что"}, 0, 1,
       R"(span=2 src="потому что" base=weil ec2=1 d 2 weil c30=\0 c32=\0 pk=g f=|00,00,00,00,00,00 ; \0 "" "" c32=\0 k0=\0 f=|00,00,00,00,00,00)"},
      {{"потому", "чтобы"}, 0, 1, R"(src=потому base=потому d d deshalb c30=\0 c32=\0 pk=g f=|00,00,00,00,00,00)"},
      {{"потому"}, 0, 1, R"(src=потому base=потому d d deshalb c30=\0 c32=\0 pk=g f=|00,00,00,00,00,00)"},
      // Reflexive forms: read without the particle, and with "сь" for "ся".
      {{"радуется"}, 0, 1,
       R"(src=радуется base=рад ec2=1 w w freu c30=\0 c32=0 iv=s pk=g k0=16 f=31|00,00,00,00,00 ; p "" * c32=3 k0=\0 f=|00,00,00,00,00,00)"},
      {{"радуюсь"}, 0, 1,
       R"(src=радуюсь base=рад ec2=1 w w freu c30=\0 c32=0 iv=s pk=g k0=16 f=11|00,00,00,00,00 ; p "" * c32=3 k0=\0 f=|00,00,00,00,00,00)"},
      // An oblique personal pronoun is a headword of its own, without a paradigm.
      {{"меня"}, 0, 1, R"(src=меня base=меня n n ich c30=1 c32=1 pi=49 pk=g f=|00,00,00,00,00,00)"},
      // A possessive reads like an adjective, in the adjective group.
      {{"мою"}, 0, 1, R"(src=мою base=мо a a mein c30=\x01 c32=\0 pi=1 pk=g k0=71 f=43|00,00,00,00,00)"},
      // A perfective verb: its non-past forms are the future (tense code 3).
      {{"придет"}, 0, 1,
       R"(src=придет base=при v v komm c30=\0 c32=3 vk=f pk=g k0=18 k2=\x023 f=31|00,00,00,00,00)"},
      // No headword, or a headword whose rest is no ending of its paradigm.
      {{"xyz"}, 0, 1, "span=0"},
      {{"книгов"}, 0, 1, "span=0"},
  };
  for (const WordCase& c : cases) EXPECT_EQ(Analyse(c.words, c.caps, c.wordCount), c.expected) << c.words[0];
}

// Stems of the dictionary with any rest, in any case, and any next word: the
// analysis never reads outside its tables (a row out of range throws).
TEST_F(RussianAnalysisTest, ArbitraryRestsStayInsideTheTables) {
  const std::vector<std::string> stems = {Russian("чита"), Russian("книг"), Russian("дел"), Russian("рад"),
                                          Russian("хорош"), Russian("потому"), Russian("мо"), ""};
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int i = 0; i < 3000; ++i) {
    LookAheadWordArray window;
    for (std::size_t k = 1; k <= 2; ++k) {
      std::string w = stems[next(static_cast<std::uint32_t>(stems.size()))];
      const std::uint32_t extra = next(8);
      // Lower-case letters, "нн" and the particles come up often enough.
      for (std::uint32_t j = 0; j < extra; ++j) w += static_cast<char>(next(4) == 0 ? '\xED' : 0xE0 + next(32));
      if (next(3) == 0) w += next(2) == 0 ? "\xF1\xFF" : "\xF1\xFC";
      if (next(5) == 0 && !w.empty()) w[0] = static_cast<char>(0xC0 + next(32));
      window[k] = w;
    }
    lookup.LookAheadCaps[1] = static_cast<std::uint8_t>(next(3));
    sn.WordCount = static_cast<std::int16_t>(next(2));
    ASSERT_NO_THROW(AnalyseRussianWord(cx, 1, static_cast<std::int16_t>(1 + next(2)), window)) << window[1].str();
    FreeReadingList(sn, sn.WordReadings);
  }
  sn.WordCount = 0;
}

// The sample dictionary opened twice stands for a user dictionary before the
// general one: a later dictionary adds readings of the same span and a longer
// match there replaces them.
TEST_F(RussianAnalysisTest, LaterDictionariesAddOrReplaceByTheirSpan) {
  CloseDictSet(dicts.DictSet);
  DictionaryPaths paths;
  paths[0] = paths[1] = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
  std::int16_t status = 0;
  const bool opened = OpenDictSet(dicts.DictSet, paths, 0, status, kRussianSource, /*noIndexLock=*/true);
  ASSERT_TRUE(opened) << status;
  const auto spans = [&](const std::vector<const char*>& words, std::int16_t count) {
    LookAheadWordArray window;
    for (std::size_t k = 0; k < words.size(); ++k) window[k + 1] = Russian(words[k]);
    lookup.LookAheadCaps[1] = 0;
    sn.WordCount = 1;
    AnalyseRussianWord(cx, 1, 1, window);
    AnalyseRussianWord(cx, 2, count, window);
    sn.WordCount = 0;
    std::string out;
    for (const TReading* r = sn.WordReadings; r != nullptr; r = r->Next) out += std::to_string(r->WordSpan) + " ";
    FreeReadingList(sn, sn.WordReadings);
    return out;
  };
  EXPECT_EQ(spans({"книгу"}, 1), "1 1 ");
  EXPECT_EQ(spans({"потому", "что"}, 2), "2 ");
  EXPECT_EQ(spans({"xyz"}, 1), "0 ");
}

// Entries the sample dictionary lacks, compiled for the test by mkdict.
class RussianFixtureDictionaryTest : public RussianAnalysisTest {
 protected:
  void SetUp() override {
    RussianAnalysisTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_FALSE(dir_.path().empty());
    const std::string base = dir_.path();
    const char* source =
        // Homographs: an adjective whose "о" is an adverb, and a pronoun.
        "эт [a _ _ _ _ _ A=01] = adj [a]\n"
        "эт [r _ _ _ _ _ A=73] = dies [t 1]\n"
        // A verb with its noun: together, or apart in the sentence.
        "дела [v _ 4 _ _ _ A=01] = mach [v]\n"
        "+ вид [n 1 _ _ _ _ A=м1] = heuchel [v]\n"
        // Short adjectives beside a noun of the same stem, either first.
        "друг [a _ _ _ _ _ A=01] = ander [a]\n"
        "друг [n 1 a _ _ _ A=м1] = Freund [n 1]\n"
        "пуст [n 1 _ _ _ _ A=м1] = Pust [n 1]\n"
        "пуст [a _ _ _ _ _ A=01] = leer [a]\n"
        // A participle reached through the second key.
        "сдела [v _ 4 _ _ _ A=05 B=01] = erledig [v]\n"
        // Verbs with several phrase items, each repeating the headword.
        "+ вид [n 1 _ _ _ _ A=м1] = simulier [v]\n"
        "+ дом [n 1 _ _ _ _ A=м1] = bau [v]\n"
        "игра [v _ 4 _ _ _ A=01] = spiel [v]\n"
        "+ вид [n 1 _ _ _ _ A=м1] = gaukel [v]\n"
        "+ спорт [n 1 _ _ _ _ A=м1] = sportel [v]\n"
        "+ дом [n 1 _ _ _ _ A=м1] = hauswirtschaft [v]\n";
    ASSERT_EQ(testkit::CompileFixtureDictionary(base, "fx", source, "RD"), "");
    CloseDictSet(dicts.DictSet);
    DictionaryPaths paths;
    paths[0] = base + "/fx_";
    std::int16_t status = 0;
    ASSERT_TRUE(OpenDictSet(dicts.DictSet, paths, 0, status, kRussianSource)) << status;
  }
  ::testkit::TempDir dir_{"ruanalysis"};
};

TEST_F(RussianFixtureDictionaryTest, PhrasesPlainMatchesAndParticiples) {
  const std::vector<WordCase> cases = {
      // The plain pronoun reading discards the adverb read from the adjective.
      {{"это"}, 0, 1, R"(src=это base=эт r t dies c30=1 c32=\0 pi=49 pk=g k0=73 f=14,44|00,00,00,00)"},
      // The item's noun starts the next word: one reading over both words.
      {{"делает", "вид"}, 0, 1, R"(span=2 src="делает вид" base=heuchel ec2=1 v v heuchel c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00)"},
      // Apart: the word's own reading and the item marked for the sentence rules.
      {{"делает", "работу"}, 0, 1,
       R"(src=делает base=дела ec2=1 v v mach c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00 || )"
       R"(src="делает вид" base="дела вид" sem=& ec2=1 v v heuchel c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=41|00,00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00)"},
      // "-нн-" before an adjective ending: a participle with the adjective's pairs.
      // Another reading of the word wins over a short form, whichever the
      // dictionary lists first; without one the short form stays.
      {{"друг"}, 0, 1, R"(src=друг base=друг sem=о n n Freund c30=1 c32=1 pi=49 pk=g k0=м1 f=11,41|00,00,00,00)"},
      {{"друга"}, 0, 1, R"(src=друга base=друг sem=о n n Freund c30=1 c32=1 pi=49 pk=g k0=м1 f=21|00,00,00,00,00)"},
      {{"пуста"}, 0, 1, R"(src=пуста base=пуст n n Pust c30=1 c32=1 pi=49 pk=g k0=м1 f=21|00,00,00,00,00)"},
      {{"пусты"}, 0, 1, R"(src=пусты base=пуст wc=s a a leer c30=\0 c32=\0 pk=g k0=\0 f=|00,00,00,00,00,00)"},
      {{"сделанный"}, 0, 1, R"(src=сделанный base=сдела wc=! r r erledig c30=\0 c32=\0 pk=g k0=31 f=11,41|00,00,00,00)"},
  };
  for (const WordCase& c : cases) EXPECT_EQ(Analyse(c.words, c.caps, c.wordCount), c.expected) << c.words[0];
}

// Every phrase item of a group sees its headword as the group's first check
// left it, whichever items come before: its rows, a match through the
// second code (a past or a short participle) and a long participle.
TEST_F(RussianFixtureDictionaryTest, EachPhraseItemOfAGroupSeesTheHeadwordAlike) {
  const std::vector<WordCase> cases = {
      {{"играет"}, 0, 1, R"(src=играет base=игра ec2=1 v v spiel c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00)"},
      {{"играет", "спорт"}, 0, 1, R"(span=2 src="играет спорт" base=sportel ec2=1 v v sportel c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00)"},
      {{"играет", "дом"}, 0, 1, R"(span=2 src="играет дом" base=hauswirtschaft ec2=1 v v hauswirtschaft c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00)"},
      {{"играет", "мяч"}, 0, 1,
       R"(src=играет base=игра ec2=1 v v spiel c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00 || )"
       R"(src="играет вид" base="игра вид" sem=& ec2=1 v v gaukel c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=41|00,00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00 || )"
       R"(src="играет спорт" base="игра спорт" sem=& ec2=1 v v sportel c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=41|00,00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00 || )"
       R"(src="играет дом" base="игра дом" sem=& ec2=1 v v hauswirtschaft c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=41|00,00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00)"},
      {{"сделает", "дом"}, 0, 1, R"(span=2 src="сделает дом" base=bau wc=! ec2=1 s s bau c30=\0 c32=\0 pk=g k0=01 f=|00,00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00)"},
      {{"сделанный", "дом"}, 0, 1, R"(span=2 src="сделанный дом" base="сдела дом" wc=! ec2=1 r r bau c30=\0 c32=\0 pk=g k0=31 f=11,41|00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00)"},
      {{"сделан", "дом"}, 0, 1, R"(span=2 src="сделан дом" base=bau wc=! ec2=1 s s bau c30=\0 c32=\0 pk=g k0=01 f=01|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00)"},
      {{"сделано", "вид"}, 0, 1, R"(span=2 src="сделано вид" base=simulier wc=! ec2=1 s s simulier c30=\0 c32=\0 pk=g k0=01 f=04|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00)"},
      {{"играют", "вид"}, 0, 1, R"(span=2 src="играют вид" base=gaukel ec2=1 v v gaukel c30=\0 c32=\0 pk=g k0=01 f=32|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00 ; p "" * c32=4 k0=\0 f=|00,00,00,00,00,00)"},
  };
  for (const WordCase& c : cases) EXPECT_EQ(Analyse(c.words, c.caps, c.wordCount), c.expected) << c.words[0] << " " << c.words.back();
}

// Dictionary components for the reading builder: word, then code bytes 1..5
// ('_' absent) and the codes A and B.
TDictComponent Comp(const char* word, const char* bytes, const char* codeA = "", const char* codeB = "") {
  TDictComponent c;
  c.Word = Russian(word);
  const std::string b = Russian(bytes);
  std::uint8_t* fields[] = {&c.PosLetter, &c.ClassByte, &c.CodeByte3, &c.CodeByte4, &c.CodeByte5};
  for (std::size_t i = 0; i < b.size() && i < 5; ++i) *fields[i] = b[i] == '_' ? 0 : static_cast<std::uint8_t>(b[i]);
  c.CodeA = Russian(codeA);
  c.CodeB = Russian(codeB);
  return c;
}

TDictEntry Entry(std::vector<TDictComponent> components, std::uint8_t mark = 0) {
  TDictEntry e;
  e.Mark = mark;
  e.ComponentCount = static_cast<std::uint8_t>(components.size());
  for (std::size_t i = 0; i < components.size(); ++i) e.Components[i] = components[i];
  return e;
}

struct ReadingCase {
  const char* name;
  TDictEntry source;
  TDictEntry target;
  std::vector<const char*> endings;  // per source member: its ending, nullptr for no rows
  bool nn;
  const char* expected;
};

TEST_F(RussianAnalysisTest, ReadingsBuiltFromEntryAndRows) {
  const std::vector<ReadingCase> cases = {
      {"person code asks for a pronoun member", Entry({Comp("чита", "v_1", "01")}), Entry({Comp("les", "v")}), {"ет"}, false,
       R"(src=w1 base=base ec2=1 v v les c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; p "" * c32=1 k0=\0 f=|00,00,00,00,00,00)"},
      {"reflexive verb member with a case code other than 4", Entry({Comp("рад", "w_3", "16")}), Entry({Comp("freu", "v")}), {nullptr}, false,
       // The verb is no passive: the German verb translates the -ся verb as it stands.
       R"(src=w1 base=base ec2=1 w w freu c30=\0 c32=\0 iv=a pk=g k0=16 f=|00,00,00,00,00,00 ; p "" * c32=3 k0=\0 f=|00,00,00,00,00,00)"},
      {"-ся form of a verb with an accusative object: sich", Entry({Comp("рад", "w_4", "16")}),
       Entry({Comp("freu", "v")}), {nullptr}, false,
       R"(src=w1 base=base w w freu c30=\0 c32=\0 pk=g k0=16 f=|00,00,00,00,00,00)"},
      {"-ся verb with a reflexive German verb: sich", Entry({Comp("рад", "w", "16")}), Entry({Comp("freu", "v_s")}),
       {nullptr}, false, R"(src=w1 base=base w w freu c30=\0 c32=\0 iv=s pk=g k0=16 f=|00,00,00,00,00,00)"},
      {"short translation leaves the surplus target fields empty", Entry({Comp("книг", "n3", "ж2"), Comp("дом", "n1", "м1")}),
       Entry({Comp("Buch", "n4")}), {"у", ""}, false,
       R"(src="w1 w2" base=base ec2=1 n n Buch c30=4 c32=3 pi=52 pk=g k0=ж2 f=43|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=11,41|00,00,00,00)"},
      {"target noun with a person code gets its pronoun member", Entry({Comp("дом", "n1", "м1")}),
       Entry({Comp("Haus", "n4_3")}), {""}, false,
       R"(src=w1 base=base ec=1 n n Haus c30=4 c32=1 pi=52 vk=3 pk=g k0=м1 f=11,41|00,00,00,00 ; "" p * c30=3 k0=\0 f=|00,00,00,00,00,00)"},
      {"participle read through нн: adjective rows of key 20", Entry({Comp("дела", "v", "01", "01")}), Entry({Comp("mach", "v")}),
       {"н"}, true,
       R"(src=w1 base=base wc=p v v mach c30=\0 c32=\0 pk=g k0=31 f=11,41|00,00,00,00)"},
      {"member without rows of this word gets no pairs", Entry({Comp("книг", "n3", "ж2"), Comp("дом", "n1", "м1")}),
       Entry({Comp("Buch", "n4"), Comp("Haus", "n4")}), {"у", nullptr}, false,
       R"(src="w1 w2" base=base n n Buch c30=4 c32=3 pi=52 pk=g k0=ж2 f=43|00,00,00,00,00 ; n n Haus c30=4 c32=1 pi=52 pk=g k0=м1 f=|00,00,00,00,00,00)"},
      {"phrase marked & gives its nouns the case of their class byte", Entry({Comp("дела", "v", "01"), Comp("дом", "n1", "м1")}, '&'),
       Entry({Comp("mach", "v")}), {"ет", "у"}, false,
       R"(src="w1 дом" base=base sem=& ec2=1 v v mach c30=\0 c32=\0 pk=g k0=01 f=31|00,00,00,00,00 ; n "" "" c32=1 k0=\0 f=41|00,00,00,00,00)"},
  };
  LookAheadWordArray words;
  words[1] = "w1";
  words[2] = "w2";
  for (const ReadingCase& c : cases) {
    RussianReadingInput in;
    in.Source = &c.source;
    in.Target = &c.target;
    in.Count = c.source.ComponentCount;
    for (std::size_t k = 0; k < c.endings.size(); ++k) {
      if (c.endings[k] == nullptr) continue;
      const std::string ending = Russian(c.endings[k]);
      const FlexionRows f = FindFlexion(tables, ending);
      ASSERT_TRUE(f.Found) << c.name;
      // The row of the member's code, as the ending search leaves it.
      const TDictComponent& m = c.source.Components[k];
      std::int16_t row = f.FirstRow;
      while (row + 1 < f.EndRow && ArmokRowAt(tables, row).Code() != m.CodeA.view()) ++row;
      in.Rows.Row[k + 1] = row;
      in.Rows.RowLimit[k + 1] = f.EndRow;
      in.Rows.EndLen[k + 1] = static_cast<std::int16_t>(ending.size());
    }
    if (c.nn) {
      const FlexionRows adj = FindFlexion(tables, Russian("ый"));
      in.Participle = {true, adj.FirstRow, adj.EndRow, ArmokRowAt(tables, adj.FirstRow).Code()};
    }
    in.Span = 1;
    in.BaseText = "base";
    in.Words = &words;
    AddRussianReading(cx, in);
    EXPECT_EQ(testkit::DumpReading(sn, *sn.WordReadings), c.expected) << c.name;
    FreeReadingList(sn, sn.WordReadings);
  }
}

TEST_F(RussianAnalysisTest, SecondReadingFollowsTheFirstAndAnEmptyHeadIsFilled) {
  const TDictEntry source = Entry({Comp("мы", "n2")});
  const TDictEntry target = Entry({Comp("wir", "n2")});
  LookAheadWordArray words;
  words[1] = "w";
  RussianReadingInput in;
  in.Source = &source;
  in.Target = &target;
  in.Count = 1;
  in.Span = 1;
  in.Words = &words;
  sn.WordReadings = NewReading(sn, nullptr, 0);
  TReading* head = sn.WordReadings;
  AddRussianReading(cx, in);
  ASSERT_EQ(sn.WordReadings, head);
  EXPECT_EQ(head->Next, nullptr);
  AddRussianReading(cx, in);
  ASSERT_NE(head->Next, nullptr);
  EXPECT_EQ(head->Next->Prev, head);
  EXPECT_EQ(testkit::DumpReading(sn, *head->Next), testkit::DumpReading(sn, *head));
  FreeReadingList(sn, sn.WordReadings);
}

}  // namespace
}  // namespace mireld
