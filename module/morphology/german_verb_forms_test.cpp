/*
 * Tests German verb-form synthesis from a Russian source. Each case builds a sentence from fixture
 * text, calls Synthesize on one word's first reading with a group code, variant and form number,
 * and checks two things: the returned ending, and the Form left in entry 1 of a chosen word. The
 * group functions can write auxiliaries into the verb's Form or move a separable prefix onto a
 * later word, so some cases check that later word instead of the verb. NeedsLinkingE is also
 * tested on its own, and the last test goes through the public SynthesizeWordForm entry point.
 */
#include "module/morphology/german_verb_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dictfile/resource_tables.h"
#include "module/morphology/german_forms.h"
#include "module/morphology/german_synthesis_test_support.h"
#include "module/morphology/word_form_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::ContextTest;
using testkit::German;
// Every case builds its sentence in this one direction; only the Russian-to-German path is
// exercised here.
constexpr auto kRu = testkit::Direction::RussianToGerman;

// One call and what it should leave: the returned ending and the Form of a
// word's entry 1 (the verb's own slot unless `formWord` says otherwise).
struct Case {
  const char* name;
  const char* sentence;
  int word;
  const char* group;  // UTF-8
  // Passed unchanged as the call's Variant; the cases use '0', except the modal past cases, which
  // use 'p'.
  char variant;
  // The number differs by group: in "4а" the cases use 3 for third singular and 10 for second
  // singular, but in "47" second singular is 7.
  int formNo;
  const char* result;
  // Entry 1's Form after the call; it can hold more than a stem, as in "wird mach" for the future,
  // where the auxiliary is written into the Form and the ending comes back separately.
  const char* form;
  // Zero means the verb's own word; separable-prefix cases set it to the word the prefix lands on,
  // such as 3 when it joins the comma after the verb.
  int formWord = 0;
  // When set, the verb's reading must carry this WordCode after the call; the future and
  // conditional cases expect "w".
  const char* wordCode = nullptr;
};

class GermanVerbFormsTest : public testkit::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    // The vowel-change cases need the alternation table loaded. A case whose row is outside the
    // table keeps the plain stem ("fahr"), so an unloaded table would make the changed-stem cases
    // fail with misleading mismatches; ASSERT here ends the test before any case runs.
    ASSERT_TRUE(StemAlternations().Loaded());
  }

  // Each case calls Build, then synthesizes and compares; SCOPED_TRACE tags any failure with the
  // case name, because all cases of a table run inside one test.
  void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, kRu);
    TReading* reading = FirstReadingOf(sn, c.word);
    const std::string result = Synthesize(sn, reading, c.word, testkit::Russian(c.group), c.variant, c.formNo);
    EXPECT_EQ(result, German(c.result));
    // With formWord 3 and word 2, the call runs on word 2 but the Form checked is word 3's, for
    // example "an," for a prefix moved before the comma.
    const int w = c.formWord != 0 ? c.formWord : c.word;
    EXPECT_EQ(EntryOf(FirstReadingOf(sn, w), 1)->Form.str(), German(c.form));
    // Only the synthesized reading's WordCode is checked, never that of formWord.
    if (c.wordCode != nullptr) {
      EXPECT_EQ(reading->WordCode.str(), c.wordCode);
    }
  }
};

// A stem ending in t or d gives true, and "mach" gives false. The consonant-plus-n or -m cases
// show that the answer depends on more than the final two letters: "ln" gives false but "sammeln"
// true, "chn" false but "rechn" true, "atm" false but "widm" true.
TEST_F(GermanVerbFormsTest, Endings) {
  struct {
    const char* s;
    bool linking;
  } cases[] = {{"arbeit", true}, {"red", true}, {"mach", false}, {"sammeln", true}, {"ln", false},
               {"regn", true},   {"atm", false}, {"widm", true}, {"rechn", true},  {"chn", false}};
  for (const auto& c : cases) EXPECT_EQ(NeedsLinkingE(c.s), c.linking) << c.s;
}

// Several cases mark edge rules. With the changed stem "hält", third singular returns an empty
// ending, but the changed "läd" still takes "t" with no linking e. Irregular stems such as hab,
// sei, müß and wiss return an empty ending with the whole word in the Form. A verb without c32
// comes back unchanged with no ending. The future puts the auxiliary into the Form, and with a
// separable prefix the prefix stays joined to the stem ("werden anfang").
TEST_F(GermanVerbFormsTest, Present) {
  // fahr: ä in the present singular, no vowel change in the participle (row 44);
  // halt: ä (row 45).
  const Case cases[] = {
      {"infinitive", "v v mach c32=0\n", 1, "4а", '0', 1, "en", "mach"},
      {"infinitive after e, reflexive", "v v freue c32=0 iv=s\n", 1, "4а", '0', 1, "n sich", "freue"},
      {"2nd singular", "v v mach c32=0\n", 1, "4а", '0', 10, "st", "mach"},
      {"2nd singular after t", "v v arbeit c32=0\n", 1, "4а", '0', 10, "est", "arbeit"},
      {"2nd singular after s", "v v reis c32=0\n", 1, "4а", '0', 10, "t", "reis"},
      {"3rd singular", "v v mach c32=0\n", 1, "4а", '0', 3, "t", "mach"},
      {"1st singular", "v v mach c32=0\n", 1, "4а", '0', 8, "e", "mach"},
      {"3rd plural", "v v mach c32=0\n", 1, "4а", '0', 2, "en", "mach"},
      {"linking e", "v v arbeit c32=0\n", 1, "4а", '0', 3, "et", "arbeit"},
      {"linking e, 2nd plural", "v v arbeit c32=0\n", 1, "4а", '0', 11, "et", "arbeit"},
      {"vowel change", "v v fahr c32=0 k2=\\x02\\x2c\n", 1, "4а", '0', 3, "t", "fähr"},
      {"vowel change, 2nd singular", "v v fahr c32=0 k2=\\x02\\x2c\n", 1, "4а", '0', 10, "st", "fähr"},
      {"changed stem ending in t", "v v halt c32=0 k2=\\x02\\x2d\n", 1, "4а", '0', 3, "", "hält"},
      {"changed stem ending in d: no linking e", "v v lad c32=0 k2=\\x02\\x2c\n", 1, "4а", '0', 3, "t", "läd"},
      {"unchanged stem ending in d, 2nd plural", "v v lad c32=0 k2=\\x02\\x2c\n", 1, "4а", '0', 11, "et", "lad"},
      {"no change for 2nd plural", "v v halt c32=0 k2=\\x02\\x2d\n", 1, "4а", '0', 11, "et", "halt"},
      {"position 0 means no change", "v v fahr c32=0 k2=\\x00\\x2c\n", 1, "4а", '0', 3, "t", "fahr"},
      {"row outside the table", "v v fahr c32=0 k2=\\x02\\x63\n", 1, "4а", '0', 3, "t", "fahr"},
      {"hab 1st singular", "v v hab c32=0\n", 1, "4а", '0', 8, "e", "hab"},
      {"hab 2nd singular, capitalised", "cap=1 v v Hab c32=0\n", 1, "4а", '0', 10, "", "Hast"},
      {"sei plural", "v v sei c32=0\n", 1, "4а", '0', 9, "", "sind"},
      {"sei 2nd plural", "v v sei c32=0\n", 1, "4а", '0', 11, "", "seid"},
      {"müß plural", "v v müß c32=0\n", 1, "4а", '0', 2, "", "müssen"},
      {"wiss 2nd plural", "v v wiss c32=0\n", 1, "4а", '0', 11, "", "wisst"},
      {"müß 3rd singular: today's spelling", "v v müß c32=0\n", 1, "4а", '0', 3, "", "muss"},
      {"müss 2nd singular", "src=ты n n du\nv v müss c32=0\n", 2, "4а", '0', 10, "", "musst"},
      {"werd 2nd plural", "v v werd c32=0\n", 1, "4а", '0', 11, "et", "werd"},
      {"no source tense", "v v mach\n", 1, "4а", '0', 3, "", "mach"},
      {"future", "v v mach c32=3\n", 1, "4а", '0', 3, "en", "wird mach", 0, "w"},
      {"perfective after если: the present", "src=если 2 2 wenn\nsrc=он n n er\nv v komm c32=3\n", 3, "4а", '0', 3, "t",
       "komm"},
      {"future with prefix, reflexive", "src=мы n n wir\nv v fang c32=3 pi=66 iv=s\n", 2, "4а", '0', 9,
       "en uns", "werden anfang", 0, "w"},
  };
  for (const Case& c : cases) Check(c);
}

// A stem in an unstressed -er or -el takes -n, not -en (erinnern, handeln);
// where that e is stressed or no syllable of its own, -en stays.
TEST_F(GermanVerbFormsTest, UnstressedErAndEl) {
  // An -er or -el stem takes "n" in these cases unless ie, ee or a stressed stem vowel precedes it
  // ("spiel", "leer", "scher", "erschwer" keep "en"); ei before it ("feier") still gives "n". The
  // third singular takes "t" either way.
  const Case cases[] = {
      {"erinner: erinnern", "v v erinner c32=0\n", 1, "4а", '0', 1, "n", "erinner"},
      {"handel, plural: handeln", "v v handel c32=0\n", 1, "4а", '0', 2, "n", "handel"},
      {"feier: ei before it", "v v feier c32=0\n", 1, "4а", '0', 9, "n", "feier"},
      {"dauer, future: wird dauern", "v v dauer c32=3\n", 1, "4а", '0', 3, "n", "wird dauer", 0, "w"},
      {"zweifel, reflexive infinitive", "v v zweifel c32=0 iv=s\n", 1, "4а", '0', 1, "n sich", "zweifel"},
      {"spiel: ie, -en", "v v spiel c32=0\n", 1, "4а", '0', 1, "en", "spiel"},
      {"leer: ee, -en", "v v leer c32=0\n", 1, "4а", '0', 2, "en", "leer"},
      {"scher: the stem's own vowel, -en", "v v scher c32=0\n", 1, "4а", '0', 1, "en", "scher"},
      {"erschwer: its own vowel after the prefix, -en", "v v erschwer c32=0\n", 1, "4а", '0', 1, "en", "erschwer"},
      {"erinner, 3rd singular: -t as ever", "v v erinner c32=0\n", 1, "4а", '0', 3, "t", "erinner"},
  };
  for (const Case& c : cases) Check(c);
}

// After the alternation the stem is spelled with ss, and the endings follow the usual linking
// rules: third singular "iss" + "t", and the imperative "iss" with no ending.
TEST_F(GermanVerbFormsTest, SharpSAfterShortVowel) {
  // ess: iß, aß, -, äß (row 12); lass: äß, ieß, -, ieß (row 2). The
  // table's ß after a short vowel is ss today.
  const Case cases[] = {
      {"essen: isst", "v v ess c32=0 k2=\\x01\\x0c\n", 1, "4а", '0', 3, "t", "iss"},
      {"essen, ты: isst", "src=ты n n du\nv v ess c32=0 k2=\\x01\\x0c\n", 2, "4а", '0', 10, "t", "iss"},
      {"essen, imperative: iss", "v v ess c32=0 k2=\\x01\\x0c\n", 1, "4а", '0', 12, "", "iss"},
      {"lassen: lässt", "v v lass c32=0 k2=\\x02\\x02\n", 1, "4а", '0', 3, "t", "läss"},
      {"modal past: musste", "v v müß c32=0 vk=m\n", 1, "4а", '0', 4, "te", "muss"},
  };
  for (const Case& c : cases) Check(c);
}

// With a finite verb and no modal, the prefix leaves the verb and goes to the end of the clause.
// It is written before the clause-ending word: a comma, "und" with a blank, or the final period.
// When the next verb has no person, the comma stays "," with no prefix. After a modal, and in the
// infinitive, the prefix stays joined to the stem ("anfang").
TEST_F(GermanVerbFormsTest, SeparablePrefix) {
  const Case cases[] = {
      {"clause boundary before the next verb", "src=он n n er\nv v fang c32=0 pi=66\nsrc=\",\" , , \",\"\nsrc=он n n er\n"
                                                "v v arbeit c32=0\n. . .\n",
       2, "4а", '0', 3, "t", "an,", 3},
      {"a clause joined by и: a blank before und",
       "src=он n n er\nv v fang c32=0 pi=66\nsrc=и c c und\nv v arbeit c32=0\n. . .\n", 2, "4а", '0', 3, "t",
       "an und", 3},
      {"no later verb: the last word", "src=он n n er\nv v fang c32=0 pi=66\n. . .\n", 2, "4а", '0', 3, "t", "an.", 3},
      {"later verb without person: dropped", "v v fang c32=0 pi=66\nsrc=\",\" , , \",\"\nv v arbeit f=00\n. . .\n", 1, "4а",
       '0', 3, "t", ",", 2},
      {"governed by a modal", "v v könn vk=m\nv v fang c32=0 pi=66\n. . .\n", 2, "4а", '0', 3, "t", "anfang"},
      {"long prefix whole", "v v ander c32=0 pi=1\n. . .\n", 1, "4а", '0', 3, "t", "auseinander.", 2},
      {"the infinitive is one word with its prefix", "v v könn vk=m\nv v fang c32=0 pi=66\n. . .\n", 2, "4а", '0', 1,
       "en", "anfang"},
      {"the infinitive alone too", "v v fang pi=66\n. . .\n", 1, "4а", '0', 1, "en", "anfang"},
  };
  for (const Case& c : cases) Check(c);

  // "||" gives word 1 two readings. Synthesizing the second one writes the prefix into that
  // reading's own Form ("annehm"), so the period of word 2 keeps its plain ".".
  Build("v v fang c32=0 pi=66 || v v nehm c32=0 pi=66\n. . .\n", kRu);
  TReading* second = FirstReadingOf(sn, 1)->Next;
  EXPECT_EQ(Synthesize(sn, second, 1, testkit::Russian("4а"), '0', 8), "e");
  EXPECT_EQ(second->Entries[0].Form.str(), "annehm") << "a further reading takes its prefix itself";
  EXPECT_EQ(EntryOf(FirstReadingOf(sn, 2), 1)->Form.str(), ".");
}

// Form 12 is the singular imperative. It keeps an e-to-ie change ("lies") but not an umlaut
// ("fahr"), adds a linking e after t, uses "dich" when reflexive, and sends a separable prefix to
// the clause end. Form 13 is the polite "en Sie", adding "sich" when reflexive.
TEST_F(GermanVerbFormsTest, Imperative) {
  // les: ie in the present singular (row 50); fahr: ä (row 44); fang: ä (row 43).
  const Case cases[] = {
      {"plain stem", "v v schreib c32=0\n", 1, "4а", '0', 12, "", "schreib"},
      {"e to ie", "v v les c32=0 k2=\\x02\\x32\n", 1, "4а", '0', 12, "", "lies"},
      {"no umlaut", "v v fahr c32=0 k2=\\x02\\x2c\n", 1, "4а", '0', 12, "", "fahr"},
      {"linking e", "v v arbeit c32=0\n", 1, "4а", '0', 12, "e", "arbeit"},
      {"reflexive", "v v freu c32=0 iv=s\n", 1, "4а", '0', 12, " dich", "freu"},
      {"sein", "v v sei c32=0\n", 1, "4а", '0', 12, "", "sei"},
      {"plural is the polite form", "v v les c32=0 k2=\\x02\\x32\n", 1, "4а", '0', 13, "en Sie", "les"},
      {"polite sein", "v v sei c32=0\n", 1, "4а", '0', 13, "en Sie", "sei"},
      {"polite reflexive", "v v freu c32=0 iv=s\n", 1, "4а", '0', 13, "en Sie sich", "freu"},
      {"separable prefix to the end", "v v fang c32=0 pi=66 k2=\\x02\\x2b\n. . .\n", 1, "4а", '0', 12, "", "an.", 2},
  };
  for (const Case& c : cases) Check(c);
}

// pk=g gives the perfect with hat or habe, and vk=f gives sein. Mixed verbs take a changed
// participle ("gekannt"), while "trenn" stays weak. haben gives the Präteritum instead of the
// perfect. With wc=k, ordinary verbs get würde plus the infinitive ending. sein, haben and modals
// get a whole Konjunktiv II form with an empty ending, and wollen gives "möchte". Form 0 leaves
// the stem unchanged with no ending.
TEST_F(GermanVerbFormsTest, Past) {
  // les: ä as its fourth variant (row 50); fang: i (row 43).
  const Case cases[] = {
      {"perfect", "v v mach c32=0 pk=g\n", 1, "4а", '0', 4, "", "hat gemacht", 0, "w"},
      {"perfect, я", "src=я n n ich\nv v mach c32=0 pk=g\n", 2, "4а", '0', 4, "", "habe gemacht"},
      {"perfect with sein, plural, reflexive", "v v fahr c32=0 pk=g vk=f iv=s k2=\\x02\\x2c\n", 1, "4а", '0', 5,
       " sich", "sind gefahren"},
      {"perfect with sein, вы", "src=вы n n ihr\nv v fahr c32=0 pk=g vk=f k2=\\x02\\x2c\n", 2, "4а", '0', 5, "",
       "seid gefahren"},
      {"perfect, separable", "v v mach c32=0 pk=g pi=66\n", 1, "4а", '0', 4, "", "hat angemacht"},
      {"perfect of a mixed verb", "v v kenn c32=0 pk=g\n", 1, "4а", '0', 4, "", "hat gekannt"},
      {"perfect of a mixed verb with a prefix", "v v erkenn c32=0\n", 1, "4а", '0', 4, "", "hat erkannt"},
      {"perfect of wissen", "src=я n n ich\nv v wiss c32=0 pk=g\n", 2, "4а", '0', 4, "", "habe gewusst"},
      {"a stem that only ends like one stays weak", "v v trenn c32=0 pk=g\n", 1, "4а", '0', 4, "", "hat getrennt"},
      {"modal preterite", "v v könn c32=0 vk=m\n", 1, "4а", '0', 4, "te", "konn"},
      {"modal preterite, ты", "src=ты n n du\nv v dürf c32=0 vk=m\n", 2, "4а", '0', 6, "test", "durf"},
      {"sei", "v v sei c32=0\n", 1, "4а", '0', 6, "", "war"},
      {"sei, вы", "src=вы n n ihr\nv v sei c32=0\n", 2, "4а", '0', 5, "", "wart"},
      {"haben: the Präteritum, not the perfect", "v v hab c32=0 pk=g\n", 1, "4а", '0', 4, "", "hatte"},
      {"haben, plural", "v v hab c32=0 pk=g\n", 1, "4а", '0', 5, "", "hatten"},
      {"haben, ты", "src=ты n n du\nv v hab c32=0 pk=g\n", 2, "4а", '0', 6, "", "hattest"},
      {"haben, вы", "src=вы n n ihr\nv v hab c32=0 pk=g\n", 2, "4а", '0', 5, "", "hattet"},
      {"conditional, weak: würde and the infinitive", "wc=k v v mach c32=0\n", 1, "4а", '0', 4, "en", "würde mach", 0,
       "w"},
      {"conditional, weak separable", "wc=k v v mach c32=0 pi=66\n", 1, "4а", '0', 5, "en", "würden anmach"},
      {"conditional, strong: würde too", "wc=k v v les c32=0 k2=\\x02\\x32\n", 1, "4а", '0', 4, "en",
       "würde les"},
      {"conditional, strong separable", "wc=k v v fang c32=0 pi=66 k2=\\x02\\x2b\n", 1, "4а", '0', 4, "en",
       "würde anfang"},
      {"conditional, ты", "src=ты n n du\nwc=k v v mach c32=0\n", 2, "4а", '0', 7, "en", "würdest mach"},
      {"conditional of sein", "wc=k v v sei c32=0\n", 1, "4а", '0', 4, "", "wäre"},
      {"conditional of sein, plural", "wc=k v v sei c32=0\n", 1, "4а", '0', 5, "", "wären"},
      {"conditional of haben, ты", "src=ты n n du\nwc=k v v hab c32=0\n", 2, "4а", '0', 7, "", "hättest"},
      {"conditional of a modal", "wc=k v v könn c32=0 vk=m\n", 1, "4а", '0', 4, "", "könnte"},
      {"conditional of wollen: the wish", "src=я n n ich\nwc=k v v woll c32=0 vk=m\n", 2, "4а", '0', 4, "", "möchte"},
      {"other form", "v v mach c32=0\n", 1, "4а", '0', 0, "", "mach"},
  };
  for (const Case& c : cases) Check(c);
}

// In group "47", a ты subject turns form 1 into second singular ("kann" + "st"), and a вы subject
// turns form 2 into second plural. The vowel change is applied only where the alternation applies:
// "könn" keeps its vowel in 2nd plural and plural. Variant 'p' gives the preterite with "te",
// "ten" or "tet"; with wc=k it gives the full Konjunktiv II form and an empty ending.
TEST_F(GermanVerbFormsTest, ModalGroup) {
  // könn: a in the present singular (row 76).
  const Case cases[] = {
      {"3rd singular", "v v könn k2=\\x02\\x4c\n", 1, "47", '0', 3, "", "kann"},
      {"2nd singular", "v v könn k2=\\x02\\x4c\n", 1, "47", '0', 7, "st", "kann"},
      {"1st singular with ты becomes 2nd", "src=ты n n du\nv v könn k2=\\x02\\x4c\n", 2, "47", '0', 1, "st", "kann"},
      {"müss 2nd singular", "v v müss\n", 1, "47", '0', 7, "t", "müss"},
      {"2nd plural keeps the vowel", "v v könn k2=\\x02\\x4c\n", 1, "47", '0', 8, "t", "könn"},
      {"3rd plural with вы becomes 2nd plural", "src=вы n n ihr\nv v könn k2=\\x02\\x4c\n", 2, "47", '0', 2, "t",
       "könn"},
      {"plural", "v v könn k2=\\x02\\x4c\n", 1, "47", '0', 6, "en", "könn"},
      {"past", "v v könn\n", 1, "47", 'p', 1, "te", "konn"},
      {"past plural", "v v müss\n", 1, "47", 'p', 2, "ten", "muss"},
      {"past 2nd plural", "v v dürf\n", 1, "47", 'p', 8, "tet", "durf"},
      {"past of müß: ss", "v v müß\n", 1, "47", 'p', 1, "te", "muss"},
      {"with бы: the Konjunktiv II", "wc=k v v könn\n", 1, "47", 'p', 1, "", "könnte"},
      {"with бы, plural", "wc=k v v könn\n", 1, "47", 'p', 6, "", "könnten"},
      {"with бы, ты", "wc=k v v könn\n", 1, "47", 'p', 7, "", "könntest"},
      {"with бы, müssen", "wc=k v v müß\n", 1, "47", 'p', 3, "", "müsste"},
  };
  for (const Case& c : cases) Check(c);
}

// A reflexive with no Russian subject pronoun takes the verb's own person,
// for the rules supply German's pronoun (Интересуюсь → Ich interessiere mich).
TEST_F(GermanVerbFormsTest, ReflexiveOfTheVerbsPerson) {
  // The f code picks the pronoun when the sentence has no subject pronoun. The last case shows
  // that a pronoun in the sentence ("ich") overrides f=31: it gives "e mich", not "t sich".
  const Case cases[] = {
      {"first singular", "v v freu c32=0 iv=s f=11\n", 1, "4а", '0', 8, "e mich", "freu"},
      {"second singular", "v v freu c32=0 iv=s f=21\n", 1, "4а", '0', 10, "st dich", "freu"},
      {"first plural", "v v freu c32=0 iv=s f=12\n", 1, "4а", '0', 2, "en uns", "freu"},
      {"third singular", "v v freu c32=0 iv=s f=31\n", 1, "4а", '0', 3, "t sich", "freu"},
      {"second plural: ihr or Sie", "v v freu c32=0 iv=s f=22\n", 1, "4а", '0', 11, "t sich", "freu"},
      {"a pronoun in the sentence wins", "src=я n n ich\nv v freu c32=0 iv=s f=31\n", 2, "4а", '0', 8, "e mich", "freu"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(GermanVerbFormsTest, PassiveAndParticiples) {
  // Group "4б" builds werden plus participle in the Form. A verb read in its -ся form gets the
  // person ending and "sich" instead, and a reading whose second field is not "v" stays unchanged.
  // Group "40" gives "end" for c32=0; with c32=1 and pk=g it gives the participle, or the
  // participle with sein or bin before it. An entry with pk=a vk=p stays "gemacht", and c32=1
  // without pk gives the polite imperative. Group "20" gives the same participles. An unknown
  // group leaves both the ending and the Form unchanged.
  const Case cases[] = {
      {"passive infinitive", "v v mach c32=0 pk=g\n", 1, "4б", '0', 1, "", "gemacht werden"},
      {"passive present", "v v mach c32=0 pk=g\n", 1, "4б", '0', 3, "", "wird gemacht"},
      {"passive future", "v v mach c32=3 pk=g\n", 1, "4б", '0', 2, "", "werden gemacht werden"},
      {"passive past singular", "v v mach c32=0 pk=g\n", 1, "4б", '0', 4, "", "wurde gemacht"},
      {"passive past, вы", "src=вы n n ihr\nv v mach c32=0 pk=g\n", 2, "4б", '0', 5, "", "wurdet gemacht"},
      {"reflexive, read in its -ся form: person, then pronoun", "v v mach c32=0 iv=s\n", 1, "4б", '0', 3, "t sich", "mach"},
      {"passive without source entry", "v x mach\n", 1, "4б", '0', 3, "", "mach"},
      {"present participle", "v v mach c32=0\n", 1, "40", '0', 1, "end", "mach"},
      {"participle", "v v mach c32=1 pk=g\n", 1, "40", '0', 1, "", "gemacht"},
      {"strong participle", "v v fahr c32=1 pk=g k2=\\x02\\x2c\n", 1, "40", '0', 1, "", "gefahren"},
      {"participle with sein", "v v fahr c32=1 pk=g vk=f k2=\\x02\\x2c\n", 1, "40", '0', 4, "", "gefahren sein"},
      {"participle alone", "v v gemacht c32=1 pk=a vk=p\n", 1, "40", '0', 4, "", "gemacht"},
      {"participle with ist, я", "src=я n n ich\nv v mach c32=1 pk=g\n", 2, "40", '0', 4, "", "bin gemacht"},
      {"participle plural", "v v mach c32=1 pk=g\n", 1, "40", '0', 5, "", "sind gemacht"},
      {"polite imperative", "v v mach c32=1\n", 1, "40", '0', 3, "en Sie", "mach"},
      {"adjective: present participle", "v v mach c32=1\n", 1, "20", '0', 1, "end", "mach"},
      {"adjective: past participle", "v v mach c32=0 pk=g\n", 1, "20", '0', 1, "", "gemacht"},
      {"unknown group", "v v mach c32=0\n", 1, "99", '0', 3, "", "mach"},
  };
  for (const Case& c : cases) Check(c);
}

// The public entry point must reach the same branch. A stem ending in e gets "n", not "en", for
// form 1, and form 0 gives an empty ending.
TEST_F(GermanVerbFormsTest, ThroughTheSynthesisEntryPoint) {
  struct {
    const char* form;
    int formNo;
    const char* result;
  } cases[] = {{"mach", 1, "en"}, {"freue", 1, "n"}, {"freue", 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    Build(std::string("v v ") + c.form + " c32=0\n", kRu);
    // The form number is cast to std::int16_t to match the entry point's parameter type.
    EXPECT_EQ(SynthesizeWordForm(cx, 1, FirstReadingOf(sn, 1), 1, 1, 0, testkit::Russian("4а"), "", '0',
                                 static_cast<std::int16_t>(c.formNo))
                  .str(),
              c.result);
  }
}

}  // namespace
}  // namespace mireld
