/*
 * Runs German form synthesis on whole sentences built by the test fixture. Each Case gives the
 * sentence text, the slot, the variant and the form number. It also gives the ending the call must
 * return and the Form that entry 1 of the slot's first reading must hold afterwards. Check builds
 * the sentence in the Russian-to-German direction, synthesizes with a group key ("33" for pronouns
 * and nouns, "22" for determiners and adjectives) and compares both values. The fixture refuses to
 * run unless the stem alternation table has loaded.
 */
#include "module/morphology/german_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dictfile/resource_tables.h"
#include "module/morphology/german_synthesis_test_support.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::ContextTest;
using testkit::German;
// Every sentence here is built in this direction, so the src= words are Russian and the entries
// are German.
constexpr auto kRu = testkit::Direction::RussianToGerman;

// One synthesis call: the fixture's sentence text, the slot number, and the variant and form
// number passed on. It also holds the ending the call must return and the Form it must leave.
struct Case {
  const char* name;
  const char* sentence;
  int word;
  char variant;
  int formNo;
  const char* result;
  const char* form;  // entry 1 of the word's first reading afterwards
};

class GermanFormsTest : public testkit::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    // The umlaut rows need the alternation table. If it failed to load, ASSERT stops the test here
    // instead of every case failing on its own.
    ASSERT_TRUE(StemAlternations().Loaded());
  }

  // Both the returned ending and the Form are compared, because synthesis can rewrite the Form
  // (umlaut, eure, a dropped e) while returning an empty ending.
  void Check(const Case& c, const char* group) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, kRu);
    const std::string result = Synthesize(sn, FirstReadingOf(sn, c.word), c.word, group, c.variant, c.formNo);
    EXPECT_EQ(result, German(c.result));
    // Read after synthesis; pronouns store their German form in entry 1 of the first reading.
    EXPECT_EQ(EntryOf(FirstReadingOf(sn, c.word), 1)->Form.str(), German(c.form));
  }
};

// A pronoun takes its form from its row by case: 1..5 pick the first five columns, and any other
// case picks the sixth. An empty column stores nothing, so мне nominative and ты prepositional
// keep their dictionary Form.
TEST_F(GermanFormsTest, PersonalPronouns) {
  const Case cases[] = {
      {"тебе dative", "src=тебе n n du\n", 1, '1', 3, "", "dir"},
      {"тобой instrumental", "src=тобой n n du\n", 1, '1', 5, "", "von dir"},
      {"ты prepositional: nothing stored", "src=ты n n du || n n x\n", 1, '1', 6, "", "du"},
      {"мне nominative: nothing stored", "src=мне n n ich\n", 1, '1', 1, "", "ich"},
      {"нас prepositional", "src=нас n n wir\n", 1, '2', 6, "", "uns"},
      {"ним dative", "src=ним n n er\n", 1, '1', 3, "", "ihm"},
      {"им instrumental of он", "src=им n n er f=51\n", 1, '1', 5, "", "von ihm"},
      {"им with a plural pair: the dative of они", "src=им n n er f=32\n", 1, '1', 3, "", "ihnen"},
      {"их accusative", "src=их n n sie\n", 1, '2', 4, "", "sie"},
      {"capitalised slot", "cap=1 src=Меня n n ich\n", 1, '1', 4, "", "Mich"},
      {"polite nominative", "cap=1 src=Вы n n ihr\n", 1, '2', 1, "", "Sie"},
      {"polite dative", "src=дайте v v geb\ncap=1 src=Вам n n ihr\n", 2, '2', 3, "", "Ihnen"},
      {"polite instrumental first", "cap=1 src=Вами n n ihr\n", 1, '2', 5, "", "Von Ihnen"},
      {"polite instrumental later", "src=с p p mit\ncap=1 src=Вами n n ihr\n", 2, '2', 5, "", "von Ihnen"},
      {"plain вы", "src=вы n n ihr\n", 1, '2', 1, "", "ihr"},
  };
  // Pronouns never set an ending; only the stored Form changes.
  for (const Case& c : cases) Check(c, "33");

  // Even when nothing is stored, the slot is cut down to its first reading: three readings go in
  // and one stays.
  Build("src=ты n n du || n n x || n n y\n", kRu);
  Synthesize(sn, FirstReadingOf(sn, 1), 1, "33", '1', 6);
  EXPECT_EQ(sn.WordTable[1].ReadingCount, 1);
}

// Form 5 runs as the dative. A plural dative adds n when the Form ends in e or has e before its
// last letter (Tage, Häuser), en otherwise, and nothing after n or s (Autos, Frauen). The umlaut
// position counts from the noun past up to two leading words, so for "mit den Apfel" the offset is
// 8.
TEST_F(GermanFormsTest, Nouns) {
  // pi: gender character; vk: genitive class; iv: plural class. Row 45 gives ä,
  // row 84 Ä, for the first variant.
  const Case cases[] = {
      {"strong plural with umlaut, nominative", "src=дома n n Haus pi=52 vk=\\x02 iv=\\x05 k2=\\x02\\x2d\n", 1, '2',
       1, "", "Häuser"},
      {"strong plural, dative", "src=домам n n Haus pi=52 vk=\\x02 iv=\\x05 k2=\\x02\\x2d\n", 1, '2', 3, "n",
       "Häuser"},
      {"instrumental is the dative", "src=домами n n Haus pi=52 vk=\\x02 iv=\\x05 k2=\\x02\\x2d\n", 1, '2', 5, "n",
       "Häuser"},
      {"strong genitive es", "src=дома n n Haus pi=52 vk=\\x02 iv=\\x05\n", 1, '4', 2, "es", "Haus"},
      {"strong genitive s", "src=стола n n Tisch pi=49 vk=\\x01 iv=\\x01\n", 1, '1', 2, "s", "Tisch"},
      {"no umlaut key", "src=мужьям n n Mann pi=49 vk=\\x01 iv=\\x05\n", 1, '2', 3, "n", "Manner"},
      {"plural nominative", "src=мужья n n Mann pi=49 vk=\\x01 iv=\\x05\n", 1, '2', 1, "", "Manner"},
      {"plural dative after e", "src=дням n n Tag pi=49 vk=\\x02 iv=\\x01\n", 1, '2', 3, "n", "Tage"},
      {"feminine plural, dative", "src=городам n n Stadt pi=51 vk=\\x01 iv=\\x01\n", 1, '2', 3, "n", "Stadte"},
      {"plural in s: no dative ending", "src=авто n n Auto pi=52 vk=\\x01 iv=\\x04\n", 1, '2', 3, "", "Autos"},
      {"umlaut after the first blank", "src=x n n \"x Apfel\" pi=49 vk=\\x01 k2=\\x01\\x54\n", 1, '2', 1, "",
       "x Äpfel"},
      {"umlaut after a preposition and an article", "src=x n n \"mit den Apfel\" pi=49 vk=\\x01 k2=\\x01\\x54\n", 1,
       '2', 3, "n", "mit den Äpfel"},
      {"weak masculine accusative", "src=человека n n Mensch pi=49 vk=\\x04 iv=\\x03\n", 1, '1', 4, "en", "Mensch"},
      {"weak masculine after e", "src=мальчика n n Junge pi=49 vk=\\x04 iv=\\x02\n", 1, '1', 2, "n", "Junge"},
      {"weak masculine nominative", "src=человек n n Mensch pi=49 vk=\\x04 iv=\\x03\n", 1, '1', 1, "", "Mensch"},
      {"weak masculine plural: no case ending", "src=людям n n Mensch pi=49 vk=\\x04 iv=\\x03\n", 1, '2', 3, "",
       "Menschen"},
      {"feminine", "src=женщине n n Frau pi=51 iv=\\x03\n", 1, '3', 3, "", "Frau"},
      {"feminine plural", "src=женщинам n n Frau pi=51 iv=\\x03\n", 1, '2', 3, "", "Frauen"},
  };
  // Only variant '2' gets the umlaut and the plural ending. Singulars fall through to the strong
  // genitive or the weak-noun rule.
  for (const Case& c : cases) Check(c, "33");
}

// c30=\x01 rows take the strong determiner rules and the rest take the weak ones. In the strong
// set, type 4 returns at once, and solch and andere switch to type 3. Outside the nominative, euer
// becomes eure, and its ending then loses the leading e: dative masculine em gives m, and andere
// nominative er gives r.
TEST_F(GermanFormsTest, DeterminersAndAdjectives) {
  const Case cases[] = {
      {"strong, no declension type", "a a mein c30=\\x01\n", 1, '1', 1, "", "mein"},
      {"strong, type 2", "a a gut c30=\\x01 iv=\\x02\n", 1, '1', 1, "er", "gut"},
      {"strong, type 2 neuter", "a a gut c30=\\x01 iv=\\x02\n", 1, '4', 4, "es", "gut"},
      {"strong, type 4 takes nothing", "a a gut c30=\\x01 iv=\\x04\n", 1, '3', 3, "", "gut"},
      {"strong genitive", "a a dies c30=\\x01\n", 1, '1', 2, "es", "dies"},
      {"strong dative feminine", "a a dies c30=\\x01\n", 1, '3', 3, "er", "dies"},
      {"strong plural", "a a dies c30=\\x01\n", 1, '2', 4, "e", "dies"},
      {"strong dative masculine", "a a dies c30=\\x01\n", 1, '1', 5, "em", "dies"},
      {"strong dative plural", "a a dies c30=\\x01\n", 1, '2', 3, "en", "dies"},
      {"strong prepositional", "a a dies c30=\\x01\n", 1, '1', 6, "", "dies"},
      {"euer becomes eure", "a a euer c30=\\x01\n", 1, '1', 3, "m", "eure"},
      {"euer nominative stays", "a a euer c30=\\x01\n", 1, '1', 1, "", "euer"},
      {"andere takes type 3", "a a andere c30=\\x01\n", 1, '1', 1, "r", "andere"},
      {"type 3 genitive", "a a solch c30=\\x01\n", 1, '4', 2, "en", "solch"},
      {"weak feminine nominative", "a a gut\n", 1, '3', 1, "e", "gut"},
      {"weak masculine accusative", "a a gut\n", 1, '1', 4, "en", "gut"},
      {"weak after e", "a a leise\n", 1, '1', 1, "", "leise"},
      {"weak after e, dative", "a a leise\n", 1, '1', 3, "n", "leise"},
      {"weak prepositional", "a a gut\n", 1, '4', 6, "e", "gut"},
      {"predicative: no ending", "wc=s a a gut\n", 1, '3', 1, "", "gut"},
      {"predicative determiner-like: no ending", "wc=s a a leer c30=\\x01\n", 1, '1', 1, "", "leer"},
  };
  // The wc=s rows show that the predicative reading leaves both the ending and the Form untouched,
  // whichever rule set the other fields select.
  for (const Case& c : cases) Check(c, "22");
}

// Once an ending beginning with e is chosen, an adjective in -el after a consonant other than l,
// or in -auer or -euer, loses that e. In dunkel the e after k goes, giving dunkl. schnell ends in
// ll and viel has a vowel before el, so both keep it; leer is too short for the -er rule.
TEST_F(GermanFormsTest, AdjectiveStemsBeforeAnEndingInE) {
  const Case cases[] = {
      {"-el drops its e", "a a dunkel\n", 1, '3', 1, "e", "dunkl"},
      {"-el drops its e, dative", "a a edel\n", 1, '1', 3, "en", "edl"},
      {"-el, loan word", "a a flexibel\n", 1, '4', 6, "e", "flexibl"},
      {"-el, strong ending", "a a dunkel c30=\\x01 iv=\\x02\n", 1, '1', 1, "er", "dunkl"},
      {"-el at a sentence start", "a a Dunkel\n", 1, '3', 1, "e", "Dunkl"},
      {"-ell keeps it", "a a schnell\n", 1, '3', 1, "e", "schnell"},
      {"-iel keeps it", "a a viel\n", 1, '3', 1, "e", "viel"},
      {"-auer drops it", "a a sauer\n", 1, '3', 1, "e", "saur"},
      {"-euer drops it", "a a teuer\n", 1, '1', 4, "en", "teur"},
      {"-euer, strong neuter", "a a teuer c30=\\x01 iv=\\x02\n", 1, '4', 4, "es", "teur"},
      {"other -er keeps it", "a a bitter\n", 1, '3', 1, "e", "bitter"},
      {"-er after a vowel pair other than au, eu", "a a leer\n", 1, '3', 1, "e", "leer"},
      {"no ending, no change", "a a dunkel c30=\\x01 iv=\\x04\n", 1, '3', 3, "", "dunkel"},
      {"predicative: no change", "wc=s a a teuer\n", 1, '3', 1, "", "teuer"},
  };
  // An empty result never touches the stem, as the no-ending row shows.
  for (const Case& c : cases) Check(c, "22");
}

}  // namespace
}  // namespace mireld
