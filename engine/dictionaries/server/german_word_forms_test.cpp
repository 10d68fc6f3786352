#include "engine/dictionaries/server/german_word_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::dictserver {
namespace {

// Entries of the German lexicon's tables as the open data writes them
// (the fields the coding reads), in UTF-8.
const char* const kNouns = R"({
"Apfel":{"G":"M","NOM":{"SIN":"Apfel","PLU":"Äpfel"},"GEN":{"SIN":"Apfels","PLU":"Äpfel"}},
"Koch":{"G":"M","NOM":{"SIN":"Koch","PLU":"Köche"},"GEN":{"SIN":"Kochs","PLU":"Köche"}},
"Museum":{"G":"N","NOM":{"PLU":"Museen","SIN":"Museum"},"GEN":{"PLU":"Museen","SIN":"Museums"}},
"Zeugnis":{"G":"N","NOM":{"SIN":"Zeugnis","PLU":"Zeugnisse"},"GEN":{"PLU":"Zeugnisse","SIN":"Zeugnisses"}},
"Scholle":{"G":"F","NOM":{"SIN":"Scholle","PLU":"Schollen"},"GEN":{"SIN":"Scholle","PLU":"Schollen"}},
"Auto":{"G":"N","NOM":{"SIN":"Auto","PLU":"Autos"},"GEN":{"SIN":"Autos","PLU":"Autos"}},
"Tür":{"G":"F","NOM":{"SIN":"Tür","PLU":"Türen"},"GEN":{"SIN":"Tür","PLU":"Türen"}},
"Lange":{"G":"N","NOM":{"SIN":"Lange","PLU":"Langen"},"GEN":{"SIN":"Langen","PLU":"Langen"}}
})";
const char* const kVerbs = R"({
"schwimmen":{"INF":"schwimmen","PA2":["geschwommen"],"PRÄ":{"S":{"1":"schwimme","2":"schwimmst","3":"schwimmt"}},
  "PRT":{"S":{"1":"schwamm"}},"KJ2":{"S":{"1":"schwämme"}}},
"freuen":{"INF":"freuen","PA2":["gefreut"],"PRÄ":{"S":{"3":"freut"}},"PRT":{"S":{"1":"freute"}},
  "KJ2":{"S":{"1":"freute"}}},
"rufen":{"INF":"rufen","PA2":["gerufen"],"PRÄ":{"S":{"3":"ruft"}},"PRT":{"S":{"1":"rief"}},"KJ2":{"S":{"1":"riefe"}}},
"anrufen":{"hasPrefix":true,"INF":"anrufen","PA2":["angerufen"],"PRÄ":{"S":{"3":["ruft","an"]}},
  "PRT":{"S":{"1":["rief","an"]}},"KJ2":{"S":{"1":["riefe","an"]}}}
})";

class GermanWordFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto lexicon = std::make_shared<GermanLexicon>();
    ASSERT_TRUE(lexicon->Load(kNouns, kVerbs));
    UseGermanLexicon(lexicon);
  }
  void TearDown() override { UseGermanLexicon(nullptr); }
};

struct Stored {
  bool one = false;
  mireld::TDictComponent word;
  std::vector<std::string> variants;
};

// `given` (Latin-1 words) of class `pos`, a noun with `gender`.
Stored Store(const std::vector<std::string>& given, char pos, bool source, char gender = 0, bool transitive = false) {
  Stored out;
  out.word.PosLetter = static_cast<std::uint8_t>(pos);
  out.word.ClassByte = static_cast<std::uint8_t>(gender);
  out.one = StoreGermanWord(given, source, transitive, out.word, out.variants);
  return out;
}

std::string Bytes(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

// Each word as the general dictionaries store it: its stem, its codes and
// the further stems of its index; read back, the words it was given with.
TEST_F(GermanWordFormsTest, AWordIsStoredAsTheGeneralDictionariesStoreIt) {
  struct Case {
    std::vector<std::string> given;
    char pos;
    bool source;
    char gender;  // the Russian word's
    const char* stored;
    std::uint8_t classByte, byte3, byte4;
    const char* keyA;
    const char* keyB;
    std::vector<std::string> variants;
  };
  const Case cases[] = {
      // Nouns as headwords: the lexicon's gender, the plural the analysis
      // reads by its code, and the plural's other stem.
      {{"Apfel"}, 'n', true, '4', "Apfel", '1', 0, 0, "", "", {"\xC4pfel"}},
      {{"Koch"}, 'n', true, '3', "Koch", '1', 1, 0, "", "", {"K\xF6" "ch"}},
      {{"Museum"}, 'n', true, '4', "Museum", '4', 0, 0, "", "", {"Museen"}},
      {{"Auto"}, 'n', true, '3', "Auto", '4', 4, 0, "", "", {}},
      {{"Zeugnis"}, 'n', true, '4', "Zeugnis", '4', 6, 0, "", "", {"Zeugnisse"}},
      // Nouns the lexicon lacks: the plural by the ending, the gender of
      // the compound's last part, else of the suffix, whatever the Russian
      // word's (der Stint, корюшка).
      {{"Stint"}, 'n', true, '3', "Stint", '1', 1, 0, "", "", {}},
      {{"Ergebnis"}, 'n', true, '4', "Ergebnis", '4', 6, 0, "", "", {}},
      {{"L\xF6" "ffel"}, 'n', true, '4', "L\xF6" "ffel", '1', 0, 0, "", "", {}},
      {{"Haust\xFCr"}, 'n', true, '1', "Haust\xFCr", '3', 1, 0, "", "", {}},
      {{"Holzapfel"}, 'n', true, '3', "Holzapfel", '1', 0, 0, "", "", {}},
      // Nouns as translations: plural class, genitive and umlaut row.
      {{"Apfel"}, 'n', false, '4', "Apfel", '1', 0, 1, "", "\x01\x54", {}},
      {{"Koch"}, 'n', false, '1', "Koch", '1', 1, 1, "", "\x02\x51", {}},
      {{"Zeugnis"}, 'n', false, '4', "Zeugnis", '4', 6, 7, "", "", {}},  // des Zeugnisses
      {{"Scholle"}, 'n', false, '1', "Scholle", '3', 2, 0, "", "", {}},
      {{"Stint"}, 'n', false, '3', "Stint", '1', 1, 1, "", "", {}},
      {{"Haust\xFCr"}, 'n', false, '1', "Haust\xFCr", '3', 3, 0, "", "", {}},  // die Haustüren
      {{"Schnaps"}, 'n', false, '1', "Schnaps", '1', 1, 2, "", "", {}},
      {{"Zander"}, 'n', false, '3', "Zander", '1', 0, 1, "", "", {}},
      {{"Brise"}, 'n', false, '1', "Brise", '3', 2, 0, "", "", {}},
      {{"Uhu"}, 'n', false, '4', "Uhu", '1', 4, 1, "", "", {}},
      {{"Zeitung"}, 'n', false, '1', "Zeitung", '3', 3, 0, "", "", {}},
      // Verbs: the stem with the infinitive's ending as key A, a strong
      // verb's alternation row and other stems, sein, sich.
      {{"schwimmen"}, 'v', true, 0, "schwimm", 0, 0, 'f', "en", "\x05\x30",
       {"schwamm", "schwomm", "schw\xE4mm"}},
      {{"schwimmen"}, 'v', false, 0, "schwimm", 0, 0, 'f', "en", "\x05\x30", {}},
      {{"sich", "freuen"}, 'v', true, 0, "freu", 0, 's', 0, "en", "", {}},
      {{"sich", "freuen"}, 'v', false, 0, "freu", 0, 's', 0, "en", "", {}},
      {{"flunsen"}, 'v', false, 0, "fluns", 0, 0, 0, "en", "", {}},
      {{"sammeln"}, 'v', true, 0, "sammel", 0, 0, 0, "n", "", {}},
      // A separable verb takes its particle's number and its base verb's
      // row, as a headword (with the base verb's other stems) and as a
      // translation.
      {{"anrufen"}, 'v', true, 0, "ruf", 66, 0, 0, "en", "\x02\x47", {"rief"}},
      {{"anrufen"}, 'v', false, 0, "ruf", 66, 0, 0, "en", "\x02\x47", {}},
      {{"sich", "anrufen"}, 'v', false, 0, "ruf", 66, 's', 0, "en", "\x02\x47", {}},
      {{"sich", "anfreunden"}, 'v', true, 0, "anfreund", 0, 's', 0, "en", "", {}},
      // A verb given in another form, and other classes, stay as given.
      {{"flunst"}, 'v', true, 0, "flunst", 0, 0, 0, "", "", {}},
      {{"glamsig"}, 'a', true, 0, "glamsig", 0, 0, 0, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.back() + (c.source ? " as a headword" : " as a translation"));
    const Stored s = Store(c.given, c.pos, c.source, c.gender);
    ASSERT_TRUE(s.one);
    EXPECT_EQ(s.word.Word.view(), c.stored);
    EXPECT_EQ(s.word.PosLetter, static_cast<std::uint8_t>(c.pos));
    EXPECT_EQ(s.word.ClassByte, c.classByte);
    EXPECT_EQ(s.word.CodeByte3, c.byte3);
    EXPECT_EQ(s.word.CodeByte4, c.byte4);
    EXPECT_EQ(Bytes(s.word.CodeA.view()), c.keyA);
    EXPECT_EQ(Bytes(s.word.CodeB.view()), c.keyB);
    EXPECT_EQ(s.variants, c.variants);
    EXPECT_EQ(GivenGermanWords(s.word), c.given);
  }
}

// A noun the lexicon lacks takes the gender its suffix gives, or masculine;
// a last part the lexicon declines as an adjective (das Lange, des Langen)
// is no noun the compound ends in.
TEST_F(GermanWordFormsTest, ANounTheLexiconLacksTakesItsSuffixsGender) {
  struct Case {
    const char* word;  // Latin-1
    char gender;
  };
  const Case cases[] = {
      {"Zeitung", '3'},  {"Gesundheit", '3'},  {"Sauberkeit", '3'}, {"Freundschaft", '3'}, {"Nation", '3'},
      {"Qualit\xE4t", '3'}, {"Lehrerin", '3'}, {"B\xE4" "ckerei", '3'}, {"Musik", '3'},     {"Makrele", '3'},
      {"Schlange", '3'}, {"F\xE4" "hnchen", '4'}, {"B\xFC" "chlein", '4'}, {"Zentrum", '4'},  {"Dokument", '4'},
      {"Erlebnis", '4'}, {"Zander", '1'},      {"Barsch", '1'},
  };
  for (const Case& c : cases) {
    for (const char russian : {'1', '3', '4'}) {
      EXPECT_EQ(Store({c.word}, 'n', false, russian).word.ClassByte, c.gender) << c.word << " " << russian;
    }
  }
}

// A verb of a transitive Russian one takes a direct object as a headword.
TEST_F(GermanWordFormsTest, AHeadwordVerbIsTransitiveAsItsTranslation) {
  EXPECT_EQ(Store({"schwimmen"}, 'v', true, 0, true).word.CodeByte3, 't');
  EXPECT_EQ(Store({"flunsen"}, 'v', true, 0, true).word.CodeByte3, 't');
  EXPECT_EQ(Store({"sich", "freuen"}, 'v', true, 0, true).word.CodeByte3, 's');
  EXPECT_EQ(Store({"schwimmen"}, 'v', false, 0, true).word.CodeByte3, 0);
}

// Sides that are no one word are left to be stored as a phrase.
TEST_F(GermanWordFormsTest, PhrasesAreNoOneWord) {
  const std::vector<std::vector<std::string>> phrases = {
      {"nach", "Hause"}, {"sich", "flunst"}, {"sich", "Apfel"}, {"sich", "freuen", "sehr"}, {"sich", "glamsig"}};
  for (const auto& given : phrases) {
    const char pos = given[1] == "Apfel" ? 'n' : given[1] == "glamsig" ? 'a' : 'v';
    Stored s = Store(given, pos, true);
    EXPECT_FALSE(s.one) << given[0] << " " << given[1];
    EXPECT_EQ(s.word.Word.view(), "");
  }
}

// Without the lexicon every word is coded by its ending, a noun in the
// gender its suffix gives, else masculine.
TEST_F(GermanWordFormsTest, WithoutTheLexiconWordsAreCodedByTheirEnding) {
  UseGermanLexicon(nullptr);
  const Stored apfel = Store({"Apfel"}, 'n', true, '4');
  EXPECT_EQ(apfel.word.ClassByte, '1');
  EXPECT_EQ(Store({"Zeitung"}, 'n', true, '1').word.ClassByte, '3');
  EXPECT_TRUE(apfel.variants.empty());
  const Stored schwimmen = Store({"schwimmen"}, 'v', true);
  EXPECT_EQ(schwimmen.word.Word.view(), "schwimm");
  EXPECT_EQ(Bytes(schwimmen.word.CodeB.view()), "");
  EXPECT_TRUE(schwimmen.variants.empty());
}

// Tables that are no JSON object are refused; an entry that does not parse
// is no entry.
TEST(GermanLexiconTest, ReadsOnlyWhatItFinds) {
  GermanLexicon lexicon;
  EXPECT_FALSE(lexicon.Load("[1, 2]", "{}"));
  EXPECT_FALSE(lexicon.Load("{\"Apfel\": {\"G\": \"M\"}", "{}"));
  EXPECT_FALSE(lexicon.Load("{}", "{\"a\" 1}"));
  ASSERT_TRUE(lexicon.Load(" { \"Ap\\u0066el\" : {\"G\":\"M\", \"x\":[\"}\", \"\\\"\"]} , \"Bad\": {\"G\" \"M\"}, "
                           "\"Zahl\": 3 }",
                           "{}"));
  const opendict::Json* apfel = lexicon.Noun("Apfel");
  ASSERT_NE(apfel, nullptr);
  EXPECT_EQ(apfel->Find("G")->Str(), "M");
  EXPECT_EQ(lexicon.Noun("Bad"), nullptr);
  EXPECT_NE(lexicon.Noun("Zahl"), nullptr);
  EXPECT_EQ(lexicon.Noun("Birne"), nullptr);
  EXPECT_EQ(lexicon.Verb("Apfel"), nullptr);
}

}  // namespace
}  // namespace engine::dictserver
