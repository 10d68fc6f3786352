#include "tools/mkdict/derived_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mkdict {
namespace {

// Paradigms written out: suffix and tag per form, form 0 the lemma.
struct FakeLexicon : opendict::RussianLexicon {
  std::map<std::string, std::pair<std::string, opendict::RuParadigm>> words;
  void Add(const std::string& lemma, const std::string& stem,
           const std::vector<std::pair<std::string, std::string>>& list) {
    opendict::RuParadigm p;
    for (const auto& [suffix, tag] : list) p.forms.push_back({suffix, opendict::Grammemes(tag), false});
    words[lemma] = {stem, p};
  }
  std::vector<opendict::RuLexeme> Lemma(std::string_view lemma) const override {
    if (auto it = words.find(std::string(lemma)); it != words.end()) return {{&it->second.second, it->second.first, 0}};
    return {};
  }
};

void AddNoun(FakeLexicon& lx, const std::string& lemma, const std::string& stem, const std::vector<std::string>& sg,
             const std::vector<std::string>& pl, const std::string& tags) {
  static const char* kCases[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
  std::vector<std::pair<std::string, std::string>> forms;
  for (int i = 0; i < 6; ++i) forms.push_back({sg[static_cast<std::size_t>(i)], "NOUN," + tags + " sing," + kCases[i]});
  for (int i = 0; i < 6; ++i) forms.push_back({pl[static_cast<std::size_t>(i)], "NOUN," + tags + " plur," + kCases[i]});
  lx.Add(lemma, stem, forms);
}

FakeLexicon Lexicon() {
  FakeLexicon lx;
  AddNoun(lx, "камбала", "камбал", {"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "", "ами", "ах"}, "anim,femn");
  AddNoun(lx, "дом", "дом", {"", "а", "у", "", "ом", "е"}, {"а", "ов", "ам", "а", "ами", "ах"}, "inan,masc");
  // A noun whose rows the table below lacks.
  AddNoun(lx, "путь", "пут", {"ь", "и", "и", "ь", "ём", "и"}, {"и", "ей", "ям", "и", "ями", "ях"}, "inan,masc");
  lx.Add("вдруг", "вдруг", {{"", "ADVB"}});
  // A verb whose past has another stem.
  std::vector<std::pair<std::string, std::string>> go = {{"идти", "INFN,impf,intr"}};
  for (const auto& [form, tags] : std::vector<std::pair<std::string, std::string>>{
           {"идут", "plur,3per,pres"}, {"идёт", "sing,3per,pres"}, {"шёл", "masc,sing,past"},
           {"шли", "plur,past"}, {"шла", "femn,sing,past"}, {"шло", "neut,sing,past"}, {"иду", "sing,1per,pres"},
           {"идём", "plur,1per,pres"}, {"идёшь", "sing,2per,pres"}, {"идёте", "plur,2per,pres"}})
    go.push_back({form, "VERB,impf,intr " + tags + ",indc"});
  go.push_back({"иди", "VERB,impf,intr sing,impr,excl"});
  go.push_back({"идите", "VERB,impf,intr plur,impr,excl"});
  lx.Add("идти", "", go);
  return lx;
}

constexpr const char* kParadigms =
    "group 33\n"
    "features 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
    "м1 1 _ а у _ ом е\n"
    "п1 2 а ов ам а ами ах\n"
    "ж1 3 а ы е у ой е\n"
    "пЖ 2 ы _ ам _ ами ах\n"
    "group 40\n"
    "features 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n"
    "05 0 - - вёте - - - -\n"  // a key of two groups' rows
    "08 0 - - дёте - - - -\n"
    "group 4а\n"
    "features 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
    "05 0 дти дут дёт - - - - ду дём дёшь дёте\n"
    "analyse 4а 05 ди 41\n"
    "analyse 4а 05 дите 42\n";

std::vector<SourceRecord> Derived(const std::string& source, Direction direction,
                                  std::vector<std::string>* warnings = nullptr) {
  std::vector<SourceRecord> records = ParseSource(source, "mine.txt");
  opendict::ParadigmTable table;
  std::string error;
  EXPECT_TRUE(table.LoadSource(kParadigms, error)) << error;
  std::vector<std::string> said;
  DeriveRussianWords(records, direction, Lexicon(), table, "paradigms.txt", "mine.txt", said);
  if (warnings != nullptr) *warnings = said;
  return records;
}

std::string Cp1251(const std::string& utf8) {
  std::string out;
  for (char32_t c : DecodeUtf8(utf8, "")) out += static_cast<char>(c >= 0x410 ? c - 0x410 + 0xC0 : c);
  return out;
}

// A word given with its part of speech alone gets its stem, keys and class
// codes, in a translation and as a Russian headword; a word with its codes
// written out stays as written.
TEST(DeriveRussianWords, AWordAloneGetsItsStemKeysAndCodes) {
  std::vector<SourceRecord> dr = Derived("Scholle [n 3] = камбала [n] ; дом [n 1 A=м1 B=п1]\n", Direction::GermanToRussian);
  const SourceComponent& fish = dr.at(0).groups.at(0).translations.at(0).components.at(0);
  EXPECT_EQ(EncodeUtf8(fish.word), "камбал");
  EXPECT_EQ(fish.code_a, Cp1251("ж1"));
  EXPECT_EQ(fish.code_b, Cp1251("пЖ"));
  EXPECT_EQ(fish.codes[0], 'n');
  EXPECT_EQ(fish.codes[1], '3');
  EXPECT_EQ(fish.codes[2], 'a');  // animate
  const SourceComponent& house = dr.at(0).groups.at(0).translations.at(1).components.at(0);
  EXPECT_EQ(EncodeUtf8(house.word), "дом");
  EXPECT_EQ(house.codes[1], '1');

  std::vector<SourceRecord> rd = Derived("камбала [n] = Scholle [n 3]\n", Direction::RussianToGerman);
  EXPECT_EQ(EncodeUtf8(rd.at(0).headword), "камбал");
  EXPECT_EQ(rd.at(0).groups.at(0).head.code_a, Cp1251("ж1"));
}

// A verb whose past has another stem takes the row of its present, which a
// hand-written row may write with ё, and the row of its polite form; in both
// directions.
TEST(DeriveRussianWords, AVerbWhosePastHasAnotherStem) {
  const struct {
    std::string source;
    Direction direction;
  } cases[] = {
      {"gehen [v] = идти [v]\n", Direction::GermanToRussian},
      {"идти [v] = gehen [v]\n", Direction::RussianToGerman},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    std::vector<std::string> warnings;
    const std::vector<SourceRecord> records = Derived(c.source, c.direction, &warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.at(0);
    const bool toRussian = c.direction == Direction::GermanToRussian;
    const std::u32string& word =
        toRussian ? records.at(0).groups.at(0).translations.at(0).components.at(0).word : records.at(0).headword;
    const SourceComponent& coded =
        toRussian ? records.at(0).groups.at(0).translations.at(0).components.at(0) : records.at(0).groups.at(0).head;
    EXPECT_EQ(EncodeUtf8(word), "и");
    EXPECT_EQ(coded.code_a, Cp1251("05"));
    EXPECT_EQ(coded.code_b, Cp1251("08"));
    EXPECT_EQ(coded.codes[0], 'v');
    // Its aspect in either direction: a translation's too, for the rules
    // choose the past's verb by it (a phrase's: ist in Kraft getreten, вступил).
    EXPECT_EQ(coded.codes[1], '0');
  }
}

// What it cannot inflect stays as written, as such words always did, and is
// named in a warning.
TEST(DeriveRussianWords, AWordItCannotInflectStaysAsWritten) {
  const struct {
    std::string source;
    const char* warning;
  } cases[] = {
      {"Weg [n 1] = путь [n]\n",
       "mine.txt:1: the Russian word \"путь\" inflects with endings no paradigm row of paradigms.txt has"},
      {"Blah [n 1] = блабла [n]\n", "mine.txt:1: the Russian word \"блабла\" [n] is not one the Russian lexicon"},
      {"plötzlich [d] = вдруг [n]\n", "\"вдруг\" [n] is not one the Russian lexicon inflects as such"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    std::vector<std::string> warnings;
    const std::vector<SourceRecord> records = Derived(c.source, Direction::GermanToRussian, &warnings);
    const SourceComponent& word = records.at(0).groups.at(0).translations.at(0).components.at(0);
    EXPECT_TRUE(word.code_a.empty());
    EXPECT_EQ(word.codes[1], 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
  }
}

TEST(DeriveRussianWords, RefusesKeysThatDoNotFit) {
  const struct {
    std::string source;
    Direction direction;
    const char* message;
  } cases[] = {
      // The citation form written with a key: камбала + а.
      {"Scholle [n 3] = камбала [n 3 A=ж1]\n", Direction::GermanToRussian,
       "mine.txt:1: the key A=ж1 inflects the Russian word \"камбала\" as \"камбалаа\""},
      {"x\n+ y = z\nScholle [n 3] = камбала [n 3 A=ж1]\n", Direction::GermanToRussian, "mine.txt:3: the key A=ж1"},
      {"камбала [n 3 A=ж1] = Scholle [n 3]\n", Direction::RussianToGerman, "mine.txt:1: the key A=ж1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      Derived(c.source, c.direction);
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(DeriveRussianWords, KeysTheLexiconCannotCheckStand) {
  // The right stem; a word the lexicon does not know; the empty word; a word
  // with its codes but no key.
  for (const char* source : {"Scholle [n 3] = камбал [n 3 A=ж1]\n", "Blah [n 1] = блабл [n 3 A=ж1]\n",
                             "werden [v _ _ w] = * [v]\n", "ich [n 1] = я [n 1]\n"}) {
    EXPECT_NO_THROW(Derived(source, Direction::GermanToRussian)) << source;
  }
}

}  // namespace
}  // namespace mkdict
