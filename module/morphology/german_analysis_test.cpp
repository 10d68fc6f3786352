#include "module/morphology/german_analysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictfile/dict_set.h"
#include "dictfile/resource_tables.h"
#include "module/morphology/fixture_dictionary_test_support.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"
#include "testkit/temp_dir.h"

namespace mireld {
namespace {

using testkit::German;
using testkit::Russian;

// A small German-Russian dictionary: stems with their codes, as the analysis
// expects them. Written with the numbers the module's prefix list gives an.
// A vowel alternation row that turns one letter into "u" (fahr, fuhr).
int RowWithU() {
  for (int r = 1; r <= kAlternationRowCount; ++r) {
    if (AlternationReplacedLength(r) != 1) continue;
    for (int v = 1; v <= 4; ++v) {
      if (AlternationPattern(AlternationVariant(r, v)) == "u") return r;
    }
  }
  return 0;
}

std::string FixtureSource() {
  const std::string an = std::to_string(SeparablePrefixes().Find("an"));
  const std::string uRow = std::to_string(RowWithU());
  return "Haus/Häus [n 4] = дом [n 1 _ _ _ _ A=м1 B=п1]\n"
         "Tür [n 3] = дверь [n 3]\n"
         "Hand [n 3] = рука [n 3]\n"
         "+ an [d] = вручную [d]\n"
         "+ auf [d] = наверх [d]\n"
         "+ auf Herz [n] = честно [d]\n"
         "+ voll [a] = горсть [n 3]\n"
         "+ zu [d] = навстречу [d]\n"
         "Arbeit [n 3] = работа [n 3]\n"
         "Schule [n 3] = школа [n 3]\n"
         "Hund [n 1] = собака [n 3]\n"
         "Amt [n 4] = ведомство [n 4]\n"
         "Sport [n 1] = спорт [n 1]\n"
         "Boot [n 4] = лодка [n 3]\n"
         "geb [v _ t] = да [v _ 4 _ _ _ A=02]\n"
         "lern [v _ t] = изуча [v 3 4 _ _ _ A=01 B=01]\n"
         "fang/fing [v #" + an + " t _ _ _ B=#2#43] = начина [v _ 4 _ _ _ A=01]\n"
         "las [v _ t] = лаз [v _ 4 _ _ _ A=01]\n"
         "les/lies/las/läs [v _ _ _ _ _ B=#2#50] = чита [v 3 4 _ _ _ A=01 B=01]\n"
         "sei [v _ _ s _ _ B=#1#1] = б [v _ _ _ _ _ A=дб]\n"
         "werd [v _ _ w] = * [v] ; ста [v 3 _ _ _ _ A=01]\n"
         "mach [v _ _ _ _ #128] = дела [v 3 4 _ _ _ A=01 B=02]\n"
         "vergess [v _ t _ _ #128] = забыва [v 0 4 _ _ _ A=01 B=02]\n"
         "schnell [a] = быстр [a _ _ _ _ _ A=01]\n"
         "sportlich [a] = спортивн [a _ _ _ _ _ A=01]\n"
         "Rad [n 4] = велосипед [n 1]\n"
         "+ fahr [v] = ката [v _ _ _ _ _ A=01]\n"
         "zwei [d] = два [d] ; {L=2} пара [n 3] ; {L=2} двойка [n 3]\n"
         "Tag [n 1] = день [n 1]\n"
         "+ ein [t] = сутки [n 3]\n"
         "+ ein Jahr = год [n 1]\n"
         "Auto [n 4] = машина [n 3]\n"
         "+ fahr [v _ _ _ _ _ B=#2#" + uRow + "] = ездить [v]\n"
         "wie [d] = как [d]\n"
         "+ viel = {M=*} много [d]\n"
         "+ viele = {M=*} сколько [d]\n"
         "+ vom Erdboden = бесследно [d]\n"
         "Spiel [n 4] = игра [n 3]\n"
         "+ treib [v] = играть [v]\n"
         "spiel [v] = играть [v]\n"
         "+ Karte [n] = в [d] карты [n 3]\n"
         "Ball [n 1] = мяч [n 1]\n"
         "+ ab werf [v] = бросать [v]\n"
         "+ fang [v] = ловить [v]\n"
         "+ spiel [v] = играть [v]\n";
}

struct Case;  // a row of the tables below

class GermanAnalysisTest : public testkit::ContextTest {
 protected:
  static void SetUpTestSuite() {
    temp_ = std::make_unique<::testkit::TempDir>("deanalysis");
    ASSERT_FALSE(temp_->path().empty());
    dir_ = temp_->path();
    refused_ = testkit::CompileFixtureDictionary(dir_, "fx", FixtureSource(), "DR");
    // A second dictionary that knows the phrase.
    if (refused_.empty())
      refused_ = testkit::CompileFixtureDictionary(dir_, "fy", "Boot [n 4] = челн [n 1]\n+ fahr [v] = плыть [v]\n", "DR");
  }
  static void TearDownTestSuite() { temp_.reset(); }

  void SetUp() override {
    ContextTest::SetUp();
    ASSERT_EQ(refused_, "");
    ASSERT_TRUE(AllocateEntryBuffer(dicts.DictSet));
    DictionaryPaths paths;
    paths[0] = dir_ + "/fx_";
    std::int16_t status = 0;
    ASSERT_TRUE(OpenDictSet(dicts.DictSet, paths, 0, status, kGermanSource));
    sn.Source = &kGermanToRussian;
    cx.GermanAnalysis = &stubs_;
  }
  void TearDown() override {
    CloseDictSet(dicts.DictSet);
    FreeEntryBuffer(dicts.DictSet);
    ContextTest::TearDown();
  }

  // Analyses the words (Latin-1 written as UTF-8) as the next word of the
  // sentence and gives its readings, one per line.
  public:
   std::string Analyse(std::vector<std::string> words, std::uint8_t caps = 0, std::uint8_t nextCaps = 0) {
     FreeReadingList(sn, sn.WordReadings);
     LookAheadWordArray w;
     for (std::size_t i = 0; i < words.size(); ++i) w[i + 1] = German(words[i]);
     lookup.LookAheadCaps.fill(0);
     lookup.LookAheadCaps[1] = caps;
     lookup.LookAheadCaps[2] = nextCaps;
     lookup.LookAheadAnalysed.fill(0);
     AnalyseGermanWord(cx, 1, static_cast<std::int16_t>(words.size()), w);
     std::string s;
     for (const TReading* r = sn.WordReadings; r != nullptr; r = r->Next) s += testkit::DumpReading(sn, *r) + "\n";
     return s;
   }

  static std::unique_ptr<::testkit::TempDir> temp_;
  static std::string dir_;
  static std::string refused_;  // why a fixture dictionary did not compile
  // The Russian participle is taken to exist; the request is noted. The
  // noun-context rules have tests of their own.
  static inline std::string participleAsked;
  class Stubs : public GermanAnalysisRules {
   public:
    void CheckNounContext(MorphologyContext&, TReading*, bool&, std::int16_t, std::string_view) const override {}
    platform::String255 ParticipleForm(MorphologyContext&, std::uint8_t direction, TReading*, int wordNo, int entryNo,
                                       int mode, std::string_view group, std::string_view key, char variant,
                                       int formNo) const override {
      participleAsked = std::to_string(direction) + " " + std::to_string(wordNo) + " " + std::to_string(entryNo) + " " +
                        std::to_string(mode) + " " + std::string(group) + " " + std::string(key) + " [" + variant +
                        "] " + std::to_string(formNo);
      return "yj";
    }
  };

  void RunCases(const std::vector<struct Case>& cases);

 private:
  Stubs stubs_;
};

std::unique_ptr<::testkit::TempDir> GermanAnalysisTest::temp_;
std::string GermanAnalysisTest::dir_;
std::string GermanAnalysisTest::refused_;

// Dumps are in UTF-8.
struct Case {
  std::vector<std::string> words;
  std::uint8_t caps;
  const char* sentence;  // words before the analysed one
  const char* readings;  // the word's readings, one per line
  const char* after;     // the sentence afterwards; null: unchanged
};

void GermanAnalysisTest::RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    testkit::BuildSentence(sn, c.sentence);
    const std::string before = testkit::DumpSentence(sn);
    const std::string got = Analyse(c.words, c.caps);
    EXPECT_EQ(got, c.readings) << c.words[0];
    EXPECT_EQ(testkit::DumpSentence(sn), c.after == nullptr ? before : std::string(c.after)) << c.words[0];
  }
}

// ---- stems, endings, capitalisation -------------------------------------------

TEST_F(GermanAnalysisTest, StemsWithEndings) {
  RunCases({
      {{"Haus"}, 1, "src=Wort n n Wort", "src=Haus base=Haus n n дом c30=1 c32=4 k1=м1 k2=п1\n", nullptr},
      {{"Hauses"}, 1, "src=Wort n n Wort", "src=Hauses base=Haus n n дом c30=1 c32=4 fc=1 k1=м1 k2=п1\n", nullptr},
      // A stem variant of the index finds the headword's record.
      {{"Häuser"}, 1, "src=Wort n n Wort", "src=Häuser base=Haus n n дом c30=1 c32=4 fc=51 k1=м1 k2=п1\n", nullptr},
      // All capitals: Haus, haus and HAUS are tried; one reading.
      {{"Haus"}, 2, "src=Wort n n Wort", "src=Haus base=Haus n n дом c30=1 c32=4 k1=м1 k2=п1\n", nullptr},
      // First word of a sentence: the lower-case pass finds the verb.
      {{"Lernen"}, 1, "",
       "src=Lernen base=lern v v изуча c30=3 c32=\\0 iv=t fc=43 k1=01 k2=01 ; p p * c30=4 c32=4\n", nullptr},
      // Inside a sentence the same attempt retries with a lower first letter.
      {{"Lernt"}, 1, "src=Wort n n Wort",
       "src=Lernt base=lern v v изуча c30=3 c32=\\0 iv=t fc=38 k1=01 k2=01 ; p p * c30=4 c32=4\n", nullptr},
      // A strong verb's other stem: the vowel variant is recorded.
      {{"las"}, 0, "src=Wort n n Wort",
       "src=las base=les ec=1 abl=2 v v чита c30=3 c32=\\0 k1=01 k2=01 ; \"\" p * c30=4\n", nullptr},
      // A weak verb whose stem is that past stem keeps its own grade.
      {{"lasen"}, 0, "src=Wort n n Wort",
       "src=lasen base=les ec=1 abl=2 v v чита c30=3 c32=\\0 fc=43 k1=01 k2=01 ; \"\" p * c30=4\n"
       "src=lasen base=las v v лаз c30=\\0 c32=\\0 iv=t fc=43 k1=01 ; p p * c30=4 c32=4\n",
       nullptr},
      // The present of sein leaves the Russian verb unsaid.
      {{"ist"}, 0, "src=Wort n n Wort", "src=ist base=sei v v * c30=\\0 c32=\\0 vk=s\n", nullptr},
      // Every person of it: ты готов, not the future ты будешь готов.
      {{"bist"}, 0, "src=Wort n n Wort", "src=bist base=sei v v * c30=\\0 c32=\\0 vk=s\n", nullptr},
      {{"seid"}, 0, "src=Wort n n Wort", "src=seid base=sei v v * c30=\\0 c32=\\0 vk=s\n", nullptr},
      {{"Bist"}, 1, "", "src=Bist base=sei v v * c30=\\0 c32=\\0 vk=s\n", nullptr},
      // One reading per level digit.
      {{"zwei"}, 0, "src=Wort n n Wort",
       "src=zwei base=zwei d d два c30=\\0 c32=\\0\nsrc=zwei base=zwei sem=2 d n пара c30=3 c32=\\0\n", nullptr},
  });
}

TEST_F(GermanAnalysisTest, PrefixesAndParticiples) {
  RunCases({
      {{"anzufangen"}, 0, "src=Wort n n Wort",
       "src=anzufangen base=anzufang wc=z v v начина c30=\\0 c32=B pi=66 iv=t fc=43 k1=01 f=00 ; p p * c30=4 c32=4\n",
       nullptr},
      // gegeben is looked up as gegeben, geben and ben; geben as geben and ben.
      {{"gegeben"}, 0, "src=Wort n n Wort",
       "src=gegeben base=geb v v да c30=\\0 c32=\\0 iv=t pk=g fc=43 k1=02 ; p p * c30=4 c32=4\n", nullptr},
      {{"geben"}, 0, "src=Wort n n Wort",
       "src=geben base=geb v v да c30=\\0 c32=\\0 iv=t fc=43 k1=02 ; p p * c30=4 c32=4\n", nullptr},
      {{"gelernt"}, 0, "src=Wort n n Wort",
       "src=gelernt base=lern v v изуча c30=3 c32=\\0 iv=t pk=g fc=38 k1=01 k2=01 ; p p * c30=4 c32=4\n", nullptr},
      // "ge" + stem + "te": the Russian participle.
      {{"gelernte"}, 0, "src=Wort n n Wort",
       "src=gelernte base=lern r r изуча c30=3 c32=\\0 iv=t pk=g fc=22 k1=01 k2=01\n", nullptr},
      // The strong -es and -em of an attribute with no article before it
      // (gekochtes Wasser, mit gekochtem Wasser): the participle too.
      {{"gelerntes"}, 0, "src=Wort n n Wort",
       "src=gelerntes base=lern r r изуча c30=3 c32=\\0 iv=t pk=g fc=11 k1=01 k2=01\n", nullptr},
      {{"gelerntem"}, 0, "src=Wort n n Wort",
       "src=gelerntem base=lern r r изуча c30=3 c32=\\0 iv=t pk=g fc=73 k1=01 k2=01\n", nullptr},
      {{"gelesenem"}, 0, "src=Wort n n Wort",
       "src=gelesenem base=les r r чита c30=3 c32=\\0 pk=g fc=76 k1=01 k2=01\n", nullptr},
      // A verb whose participle has no "ge": only the participle has -tes.
      {{"machtes"}, 0, "src=Wort n n Wort",
       "src=machtes base=mach r r дела c30=3 c32=\\0 pk=G fc=11 k1=02 k2=02\n", nullptr},
      // A strong participle without ge as an attribute: die vergessene Zeit,
      // ein vergessener Name; the infinitive stays a verb.
      {{"vergessene"}, 0, "src=Wort n n Wort",
       "src=vergessene base=vergess r r забыва c30=0 c32=\\0 iv=t pk=G fc=232 k1=02 k2=02\n", nullptr},
      {{"vergessener"}, 0, "src=Wort n n Wort",
       "src=vergessener base=vergess r r забыва c30=0 c32=\\0 iv=t pk=G fc=512 k1=02 k2=02\n", nullptr},
      // -en is a participle only of a strong verb (bekommen, vergessen): a
      // weak verb's is its infinitive or plural (spazieren, telefonieren).
      {{"machen"}, 0, "src=Wort n n Wort",
       "src=machen base=mach ec=1 v v дела c30=3 c32=\\0 fc=43 k1=01 k2=02 ; \"\" p * c30=4\n", nullptr},
      // Without ge, a verb that has it takes no participle ending.
      {{"lerntes"}, 0, "src=Wort n n Wort", "span=0\n", nullptr},
      // A verb whose participle has no "ge": the finite reading, then the participle.
      {{"machte"}, 0, "src=Wort n n Wort",
       "src=machte base=mach ec=1 v v дела c30=3 c32=\\0 pk=G fc=22 k1=01 k2=02 ; \"\" p * c30=4\n"
       "src=machte base=mach r r дела c30=3 c32=\\0 pk=G fc=22 k1=02 k2=02\n",
       nullptr},
      // The participles of sein and werden: a perfect with sein; geworden
      // is стать, not the auxiliary's empty word.
      {{"gewesen"}, 0, "src=Wort n n Wort", "src=gewesen base=sei v v б c30=\\0 c32=\\0 vk=f pk=g fc=43 k1=дб\n",
       nullptr},
      {{"geworden"}, 0, "src=Wort n n Wort", "src=geworden base=werd v v ста c30=3 c32=\\0 vk=f pk=g fc=43 k1=01\n",
       nullptr},
      {{"schnellsten"}, 0, "src=am p p am",
       "src=schnellsten base=schnell a a \"наиболее быстр\" c30=\\0 c32=\\0 fc=434 k1=01\n", "src=am d d *\n"},
  });
}

TEST_F(GermanAnalysisTest, ParticipleFormAsked) {
  testkit::BuildSentence(sn, "src=Wort n n Wort");
  participleAsked.clear();
  Analyse({"gelernte"}, 0);
  EXPECT_EQ(participleAsked, "0 1 1 1 40 01 [ ] 4");
}

TEST_F(GermanAnalysisTest, NoRussianParticipleNoReading) {
  class NoParticiple : public Stubs {
   public:
    platform::String255 ParticipleForm(MorphologyContext&, std::uint8_t, TReading*, int, int, int, std::string_view,
                                       std::string_view, char, int) const override {
      return {};
    }
  } noParticiple;
  cx.GermanAnalysis = &noParticiple;
  testkit::BuildSentence(sn, "src=Wort n n Wort");
  Analyse({"gelernte"}, 0);
  EXPECT_EQ(sn.WordReadings->WordSpan, 0);
  EXPECT_EQ(sn.WordReadings->Next, nullptr);
  // The finite reading stays.
  EXPECT_EQ(Analyse({"machte"}, 0),
            "src=machte base=mach ec=1 v v дела c30=3 c32=\\0 pk=G fc=22 k1=01 k2=02 ; \"\" p * c30=4\n");
}

TEST_F(GermanAnalysisTest, NounContextMayDropTheReading) {
  static std::vector<int> asked;
  asked.clear();
  class DroppingRules : public Stubs {
   public:
    void CheckNounContext(MorphologyContext&, TReading*, bool& drop, std::int16_t n,
                          std::string_view) const override {
      asked.push_back(n);
      drop = true;
    }
  } dropping;
  cx.GermanAnalysis = &dropping;
  testkit::BuildSentence(sn, "src=Wort n n Wort");
  Analyse({"Haus"}, 1);
  EXPECT_EQ(asked, std::vector<int>{1});
  EXPECT_EQ(sn.WordReadings->WordSpan, 0);
  EXPECT_EQ(sn.WordReadings->EntryTotal, 0);
}

TEST_F(GermanAnalysisTest, CapitalisedAdjectiveOfAName) {
  testkit::BuildSentence(sn, "src=Wort n n Wort");
  // Sportliche begins with the noun Sport, so it was never looked up in
  // small letters.
  const std::string adjective = Analyse({"Sportliche", "Tür"}, 1, 1);
  EXPECT_NE(adjective.find("спортивн"), std::string::npos) << adjective;
  // Before a word in small letters it stays unread (a name).
  EXPECT_EQ(Analyse({"Sportliche", "kommt"}, 1, 0).find("спортивн"), std::string::npos);
  // A word read as written is not read again in small letters (spiel, the verb).
  EXPECT_EQ(Analyse({"Spiel", "Tür"}, 1, 1), Analyse({"Spiel", "Tür"}, 1, 0));
}

// ---- compounds ---------------------------------------------------------------

TEST_F(GermanAnalysisTest, CompoundParts) {
  RunCases({
      // The first part becomes a sentence word of its own, marked as a part.
      {{"Haustür"}, 1, "src=Wort n n Wort", "src=Haustür base=Tür wc=D n n дверь c30=3 c32=3\n",
       "src=Wort n n Wort\ncap=1 src=Haustür base=Haus wc=d n n дом c30=1 c32=4 k1=м1 k2=п1 f=24\n"},
      // A linking "s" that starts no word is dropped.
      {{"Arbeitsamt"}, 1, "src=Wort n n Wort", "src=Arbeitsamt base=Amt wc=D n n ведомство c30=4 c32=4\n",
       "src=Wort n n Wort\ncap=1 src=Arbeitsamt base=Arbeit wc=d n n работа c30=3 c32=3 f=23\n"},
      // A first part in -e that drops it, read with the e.
      {{"Schulamt"}, 1, "src=Wort n n Wort", "src=Schulamt base=Amt wc=D n n ведомство c30=4 c32=4\n",
       "src=Wort n n Wort\ncap=1 src=Schulamt base=Schule wc=d n n школа c30=3 c32=3 f=23\n"},
      // -e- links a first part as -s- does.
      {{"Hundetür"}, 1, "src=Wort n n Wort", "src=Hundetür base=Tür wc=D n n дверь c30=3 c32=3\n",
       "src=Wort n n Wort\ncap=1 src=Hundetür base=Hund wc=d n n собака c30=3 c32=1 f=21\n"},
      // Nor at a sentence's start, where a verb is capitalised too.
      {{"Schulamt"}, 1, "", "span=0\n", nullptr},
      // A rest no headword begins: no e is restored.
      {{"Schulxyzq"}, 1, "src=Wort n n Wort", "span=0\n", nullptr},
      // A rest that is no word: the split fails and nothing is found.
      {{"Hausxyz"}, 1, "src=Wort n n Wort", "span=0 base=Haus wc=d n n дом c30=1 c32=4 k1=м1 k2=п1 f=24\n", nullptr},
  });
}

TEST_F(GermanAnalysisTest, FailedSplitsLeaveTheSentenceAsItWas) {
  // The rest keeps its "s" (Sport is a word), fails, and is retried without
  // it; the words before the compound stay.
  testkit::BuildSentence(sn, "src=Wort n n Wort\nsrc=zwei d d dva");
  Analyse({"Haussportxyz"}, 1);
  EXPECT_EQ(sn.WordReadings->WordSpan, 0);
  EXPECT_EQ(sn.WordCount, 2);
  EXPECT_EQ(testkit::DumpSentence(sn), "src=Wort n n Wort\nsrc=zwei d d dva\n");

  // A nearly full sentence takes no further part: the split fails.
  std::string full;
  for (int i = 0; i < 89; ++i) full += "src=w n n w\n";
  testkit::BuildSentence(sn, full);
  Analyse({"Haustür"}, 1);
  EXPECT_EQ(sn.WordCount, 89);
  EXPECT_EQ(sn.WordReadings->WordSpan, 0);
}

// ---- phrases -------------------------------------------------------------------

TEST_F(GermanAnalysisTest, Phrases) {
  RunCases({
      // The second word with an ending: the phrase spans both and replaces
      // the one-word readings.
      {{"Rad", "fahren"}, 1, "src=Wort n n Wort",
       "span=2 src=\"Rad fahren\" base=\"Rad fahr\" ec2=1 n v ката c30=\\0 c32=4 k1=01 ; v \"\" \"\" c32=\\0 fc=43\n",
       nullptr},
      // The verb stands elsewhere: a "^" reading of the current word.
      {{"Rad", "heute"}, 1, "src=Wort n n Wort",
       "src=Rad base=Rad n n велосипед c30=1 c32=4\n"
       "src=\"Rad fahr\" base=\"Rad fahr\" sem=^ ec2=1 n v ката c30=\\0 c32=4 pi=52 k1=01 ; v \"\" \"\" c32=\\0\n",
       nullptr},
      {{"Rad"}, 1, "src=Wort n n Wort",
       "src=Rad base=Rad n n велосипед c30=1 c32=4\n"
       "src=\"Rad fahr\" base=Rad sem=^ ec2=1 n v ката c30=\\0 c32=4 pi=52 k1=01 ; v \"\" \"\" c32=\\0\n",
       nullptr},
  });
}

// The phrases of a headword that sort before the text are passed over, those
// that begin as the text does are compared whole, and a text past them all
// leaves the word's own readings.
TEST_F(GermanAnalysisTest, PhrasesPassedOverOnTheWay) {
  RunCases({
      {{"Hand", "voll"}, 1, "src=Wort n n Wort",
       "span=2 src=\"Hand voll\" base=\"Hand voll\" ec2=1 n n горсть c30=3 c32=3 ; a \"\" \"\" c32=\\0\n", nullptr},
      {{"Hand", "auf", "Herz"}, 1, "src=Wort n n Wort",
       "span=3 src=\"Hand auf Herz\" base=\"Hand auf Herz\" ec2=1 n d честно c30=\\0 c32=3 ; \\0 \"\" \"\" c32=\\0 ; "
       "n \"\" \"\" c32=\\0\n", nullptr},
      {{"Hand", "auf", "Haus"}, 1, "src=Wort n n Wort",
       "span=2 src=\"Hand auf\" base=\"Hand auf\" ec2=1 n d наверх c30=\\0 c32=3 ; d \"\" \"\" c32=\\0\n", nullptr},
      {{"Hand", "zz"}, 1, "src=Wort n n Wort", "src=Hand base=Hand n n рука c30=3 c32=3\n", nullptr},
  });
}

TEST_F(GermanAnalysisTest, PhrasesOfSeveralLengths) {
  RunCases({
      // Member 3 may end the phrase before it: only the two-word phrase fits.
      {{"Tag", "ein", "Buch"}, 1, "src=Wort n n Wort",
       "span=2 src=\"Tag ein\" base=\"Tag ein\" ec2=1 n n сутки c30=3 c32=1 ; t \"\" \"\" c32=\\0\n", nullptr},
      {{"Tag", "ein", "Jahr"}, 1, "src=Wort n n Wort",
       "span=3 src=\"Tag ein Jahr\" base=\"Tag ein Jahr\" ec2=1 n n год c30=1 c32=1 ; \\0 \"\" \"\" c32=\\0 ; "
       "\\0 \"\" \"\" c32=\\0\n",
       nullptr},
  });
}

// An item marked as translated as a unit is taken by its own mark and only
// where its words stand in the text; an unmarked item after a marked one
// is not (wie viel Geld took the readings of wie viele and wie vom Erdboden).
TEST_F(GermanAnalysisTest, PhrasesTakenAsAUnit) {
  const std::string wie = "src=wie base=wie d d как c30=\\0 c32=\\0\n";
  const std::string wieViel =
      wie + "src=\"wie viel\" base=\"wie viel\" sem=* ec2=1 d d много c30=\\0 c32=\\0 ; \\0 \"\" \"\" c32=\\0\n";
  const std::string wieViele =
      wie + "src=\"wie viele\" base=\"wie viele\" sem=* ec2=1 d d сколько c30=\\0 c32=\\0 ; \\0 \"\" \"\" c32=\\0\n";
  RunCases({
      {{"wie", "gut"}, 0, "src=Wort n n Wort", wie.c_str(), nullptr},
      {{"wie", "viel"}, 0, "src=Wort n n Wort", wieViel.c_str(), nullptr},
      {{"wie", "viel", "Geld"}, 0, "src=Wort n n Wort", wieViel.c_str(), nullptr},
      {{"wie", "viele", "Kinder"}, 0, "src=Wort n n Wort", wieViele.c_str(), nullptr},
      {{"wie", "vom", "Erdboden"}, 0, "src=Wort n n Wort",
       "span=3 src=\"wie vom Erdboden\" base=\"wie vom Erdboden\" ec2=1 d d бесследно c30=\\0 c32=\\0 ; \\0 \"\" "
       "\"\" c32=\\0 ; \\0 \"\" \"\" c32=\\0\n",
       nullptr},
  });
}

// At a sentence's start the noun Spielen (whose phrase Spiel treiben reads
// it as a plural) and the verb spielen are both tried: the verb's phrase
// keeps its noun singular (c30=3, not the plural's 2).
TEST_F(GermanAnalysisTest, AVerbPhraseTakesNoPluralFromANounPhraseBefore) {
  testkit::BuildSentence(sn, "");
  const std::string got = Analyse({"Spielen", "heute"}, 1);
  EXPECT_NE(got.find("c32=2 pi=50"), std::string::npos) << got;  // the noun phrase's plural
  EXPECT_NE(got.find("src=\"spiel Karte\" base=\"spiel Karte\" sem=^ v d в c30=\\0 c32=\\0 fc=43 ; n n карты c30=3 c32=\\0\n"),
            std::string::npos)
      << got;
}

// A headword's phrases that no text of the window can be or begin add the
// "^" readings of their verbs, in their order, as the search over them would;
// where the window's second word matches or begins a member, the search runs.
TEST_F(GermanAnalysisTest, PhrasesNoTextReaches) {
  const std::string ball = "src=Ball base=Ball n n мяч c30=1 c32=1\n";
  const std::string abWerf =
      "src=\"Ball ab werf\" base=\"Ball ab werf\" sem=^ ec2=1 n v бросать c30=\\0 c32=1 pi=49 ; \\0 \"\" \"\" c32=\\0 ; "
      "v \"\" \"\" c32=\\0\n";
  // The "^" readings with the phrase as their base, as the search adds them.
  const std::string detached =
      "src=\"Ball fang\" base=\"Ball fang\" sem=^ ec2=1 n v ловить c30=\\0 c32=1 pi=49 ; v \"\" \"\" c32=\\0\n"
      "src=\"Ball spiel\" base=\"Ball spiel\" sem=^ ec2=1 n v играть c30=\\0 c32=1 pi=49 ; v \"\" \"\" c32=\\0\n";
  const std::string withAbWerf = ball + abWerf + detached;
  RunCases({
      {{"Ball", "heute"}, 1, "src=Wort n n Wort", (ball + detached).c_str(), nullptr},
      {{"Ball", "heute", "spiel"}, 1, "src=Wort n n Wort", (ball + detached).c_str(), nullptr},
      // A candidate that begins a member (spie, Fa of fang): the search runs.
      {{"Ball", "spie"}, 1, "src=Wort n n Wort", (ball + detached).c_str(), nullptr},
      {{"Ball", "Fa", "heute"}, 1, "src=Wort n n Wort", (ball + detached).c_str(), nullptr},
      {{"Ball", "spiel"}, 1, "src=Wort n n Wort",
       "span=2 src=\"Ball spiel\" base=\"Ball spiel\" ec2=1 n v играть c30=\\0 c32=1 ; v \"\" \"\" c32=\\0\n", nullptr},
      {{"Ball", "fangen", "heute"}, 1, "src=Wort n n Wort",
       "span=2 src=\"Ball fangen\" base=\"Ball fang\" ec2=1 n v ловить c30=\\0 c32=1 ; v \"\" \"\" c32=\\0 fc=43\n",
       nullptr},
      {{"Ball", "ab", "heute"}, 1, "src=Wort n n Wort", withAbWerf.c_str(), nullptr},
      // The window ends inside a phrase (Ball ab werf): the search stops
      // there, and the phrases after it take the word as their base.
      {{"Ball", "ab"}, 1, "src=Wort n n Wort",
       (ball + abWerf +
        "src=\"Ball fang\" base=Ball sem=^ ec2=1 n v ловить c30=\\0 c32=1 pi=49 ; v \"\" \"\" c32=\\0\n"
        "src=\"Ball spiel\" base=Ball sem=^ ec2=1 n v играть c30=\\0 c32=1 pi=49 ; v \"\" \"\" c32=\\0\n")
           .c_str(),
       nullptr},
      {{"Ball", "ab", "werfen"}, 1, "src=Wort n n Wort",
       "span=3 src=\"Ball ab werfen\" base=\"Ball ab werf\" ec2=1 n v бросать c30=\\0 c32=1 ; \\0 \"\" \"\" c32=\\0 ; "
       "v \"\" \"\" c32=\\0 fc=43\n",
       nullptr},
  });
}

TEST_F(GermanAnalysisTest, PhraseWithTheVowelVariantOfItsVerb) {
  ASSERT_NE(RowWithU(), 0) << "no alternation row gives u";
  // A member taken whole has no ending: the verb stays a verb.
  EXPECT_EQ(Analyse({"Auto", "fuhr"}, 1),
            "span=2 src=\"Auto fuhr\" base=\"Auto fuhr\" ec2=1 n v ездить c30=\\0 c32=4 ; v \"\" \"\" c32=\\0\n");
}

// ---- several dictionaries ------------------------------------------------------

TEST_F(GermanAnalysisTest, LongerSpansOfLaterDictionariesWin) {
  struct DictCase {
    const char* first;
    const char* second;
    const char* readings;
  } cases[] = {
      // One-word readings of the first dictionary give way to the phrase of the second.
      {"fx_", "fy_",
       "span=2 src=\"Boot fahren\" base=\"Boot fahr\" ec2=1 n v плыть c30=\\0 c32=4 ; v \"\" \"\" c32=\\0 fc=43\n"},
      // After the phrase, a one-word match of the next dictionary is ignored.
      {"fy_", "fx_",
       "span=2 src=\"Boot fahren\" base=\"Boot fahr\" ec2=1 n v плыть c30=\\0 c32=4 ; v \"\" \"\" c32=\\0 fc=43\n"},
  };
  for (const DictCase& c : cases) {
    CloseDictSet(dicts.DictSet);
    DictionaryPaths paths;
    paths[0] = dir_ + "/" + c.first;
    paths[1] = dir_ + "/" + c.second;
    std::int16_t status = 0;
    ASSERT_TRUE(OpenDictSet(dicts.DictSet, paths, 0, status, kGermanSource));
    testkit::BuildSentence(sn, "src=Wort n n Wort");
    Analyse({"Boot", "fahren"}, 1);
    LookAheadWordArray w;
    w[1] = "Boot";
    w[2] = "fahren";
    AnalyseGermanWord(cx, 2, 2, w);
    std::string got;
    for (const TReading* r = sn.WordReadings; r != nullptr; r = r->Next) got += testkit::DumpReading(sn, *r) + "\n";
    EXPECT_EQ(got, c.readings) << c.first;
  }
}

// ---- routines for the noun-context rules ---------------------------------------

TEST_F(GermanAnalysisTest, MarkTargetComponentTurnsTheNounPlural) {
  lookup.DictEntrySource = TDictEntry{};
  lookup.DictEntrySource.ComponentCount = 1;
  lookup.DictEntrySource.Component(1).PosLetter = 'n';
  struct MarkCase {
    std::uint8_t classByte;
    const char* a;
    const char* b;
    std::uint8_t classAfter;
    std::uint8_t saved;
    const char* aAfter;
    const char* bAfter;
  } cases[] = {
      {'1', "m1", "p1", '2', '1', "p1", "m1"},
      {'3', "m1", "", '2', '3', "m1", "m1"},
      {'2', "m1", "p1", '2', 0, "m1", "p1"},  // already plural: unchanged
  };
  for (const MarkCase& c : cases) {
    lookup.DictEntryTarget = TDictEntry{};
    lookup.DictEntryTarget.ComponentCount = 1;
    TDictComponent& t = lookup.DictEntryTarget.Component(1);
    t.PosLetter = 'n';
    t.ClassByte = c.classByte;
    t.CodeA = c.a;
    t.CodeB = c.b;
    MarkTargetComponent(lookup, 1);
    EXPECT_EQ(t.ClassByte, c.classAfter);
    EXPECT_EQ(t.CodeByte6, c.saved);
    EXPECT_EQ(t.CodeA, c.aAfter);
    EXPECT_EQ(t.CodeB, c.bAfter);
  }
}

TEST_F(GermanAnalysisTest, PrecedingPrepositionOverAdverbs) {
  testkit::BuildSentence(sn, "src=in p p v c32=3\nsrc=sehr d d ochen\nsrc=Haus n n dom");
  EXPECT_TRUE(TestPrecedingClassD(sn, 2, '3'));
  EXPECT_FALSE(TestPrecedingClassD(sn, 2, '4'));
  EXPECT_FALSE(TestPrecedingClassD(sn, 3, '3'));
  testkit::BuildSentence(sn, "src=sehr d d ochen");
  EXPECT_FALSE(TestPrecedingClassD(sn, 1, '3'));
}

}  // namespace
}  // namespace mireld
