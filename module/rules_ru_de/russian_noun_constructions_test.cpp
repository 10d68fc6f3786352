/*
 * Checks each Russian-to-German construction step of russian_noun_constructions.h by running it
 * alone over short sentences and comparing the result with an expected sentence. Each case is a
 * description, an input written one word per line, and the expected output. A case whose expected
 * text equals its input asserts that the step leaves that sentence alone. The fixture's Run helper
 * fixes the direction, so every test below names only the step and its cases.
 */
#include "module/rules_ru_de/russian_noun_constructions.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Adds one helper to testkit::ContextCaseTest so the tests need not repeat the direction on every
// call.
class RussianNounConstructionsTest : public testkit::ContextCaseTest {
 protected:
  // Takes a plain function pointer, so any step of the header that takes a Sentence& can be passed
  // as &Name.
  void Run(void (*step)(Sentence&), const std::vector<PassCase>& cases) {
    // RunPass takes the cases first, then the direction, then the step, which is the reverse of
    // this helper's own argument order.
    RunPass(cases, testkit::Direction::RussianToGerman, step);
  }
};

// The first case shows both halves of the change: есть takes the sein lemma, and сад, read as an
// object before, ends as the subject. The last two cases keep есть as the infinitive of essen
// wherever хочу or нечего stands before it to govern it.
TEST_F(RussianNounConstructionsTest, EstIsBeing) {
  // The second case differs from the first only in having a plural noun after есть. It pins that
  // the verb's form follows that noun (sind, not ist).
  Run(&EstIsBeing,
      {
          {"есть with nothing to govern it: sein; the noun read as an object is the subject",
           "src=в p p in\nsrc=доме n n Haus f=61\nsrc=есть v v ess f=00 ; p \"\" *\nsrc=сад n n Garten f=41\n. . .\n",
           "src=в p p in\nsrc=доме n n Haus f=61\nsrc=есть v v sei c32=0 pk=g f=31 ; d d *\nsrc=сад n n Garten f=11\n. . .\n"},
          {"a plural subject: sind",
           "src=здесь d d hier\nsrc=есть v v ess f=00\nsrc=книги n n Buch f=12\n. . .\n", "src=здесь d d hier\nsrc=есть v v sei c32=0 pk=g f=32\nsrc=книги n n Buch f=12\n. . .\n"},
          {"after a verb: the infinitive of essen",
           "src=я n n ich f=11\nsrc=хочу v v woll f=11\nsrc=есть v v ess f=00\n. . .\n",
           "src=я n n ich f=11\nsrc=хочу v v woll f=11\nsrc=есть v v ess f=00\n. . .\n"},
          {"after нечего: the infinitive",
           "src=мне n n ich f=30\nsrc=нечего d d nichts\nsrc=есть v v ess f=00\n. . .\n",
           "src=мне n n ich f=30\nsrc=нечего d d nichts\nsrc=есть v v ess f=00\n. . .\n"},
      });
}

// нет turns from the answer word nein into the verb sein only when something absent can be its
// subject: a negative pronoun (никого, rewritten to niemand), a genitive noun, or a personal
// pronoun. It keeps nein after a comma, where it answers, and when no genitive stands beside it.
TEST_F(RussianNounConstructionsTest, NetIsAbsence) {
  // For a pronoun the step inserts a new word, не read as nicht, right after нет, since the
  // pronoun takes no kein. That case's expected sentence is one word longer than its input.
  Run(&NetIsAbsence,
      {
          {"никого нет: niemand ist", "src=там d d dort\nsrc=никого d n niemanden\nsrc=нет d d nein\n. . .\n", "src=там d d dort\nsrc=никого d n niemand f=11\nsrc=нет v v sei c32=0 pk=g f=31\n. . .\n"},
          {"a genitive beside нет is what is absent, in the nominative",
           "src=перед p p vor\nsrc=дверью n n Tür f=53\nsrc=кошки n n Katze f=12,23\nsrc=нет d d nein\n. . .\n", "src=перед p p vor\nsrc=дверью n n Tür f=53\nsrc=кошки n n Katze f=13,12\nsrc=нет v v sei c32=0 pk=g f=31\n. . .\n"},
          {"a pronoun takes no kein: nicht", "src=его n n er f=21\nsrc=нет d d nein\nsrc=дома d d zuhause\n. . .\n",
           "src=его n n er f=11\nsrc=нет v v sei c32=0 pk=g f=31\nsrc=не ec2=0 d d nicht\nsrc=дома d d zuhause\n. . .\n"},
          {"нет after a comma is the answer", "src=да d d ja\nsrc=, , , ,\nsrc=нет d d nein\nsrc=книги n n Buch f=23\n. . .\n",
           "src=да d d ja\nsrc=, , , ,\nsrc=нет d d nein\nsrc=книги n n Buch f=23\n. . .\n"},
          {"no genitive: nothing changes", "src=он n n er f=11\nsrc=нет d d nein\n. . .\n",
           "src=он n n er f=11\nsrc=нет d d nein\n. . .\n"},
      });
}

// Where не stands before было or будет and the absent thing is a genitive noun, не is rewritten as
// нет while its German nicht stays. The verb takes the noun's number, and the noun moves to the
// nominative.
TEST_F(RussianNounConstructionsTest, NotBeingIsAbsence) {
  // The second and third cases pin which reading of an ambiguous noun counts. машины keeps its
  // genitive singular ahead of the nominative plural it also spells, and людей, left with only the
  // accusative plural it shares with the genitive, still becomes nominative plural. With никого
  // only the pronoun changes. An infinitive after будет, a pronoun, or a nominative subject leave
  // everything as it was.
  Run(&NotBeingIsAbsence,
      {
          {"не было + a genitive plural: the nominative, the past plural, не read as нет",
           "src=там d d dort\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=людей n n Mensch f=22,42\n. . .\n",
           "src=там d d dort\nsrc=нет d d nicht\nsrc=было v v sei f=02\nsrc=людей n n Mensch f=12,42\n. . .\n"},
          {"не будет: the genitive singular first, not the nominative plural",
           "src=не d d nicht\nsrc=будет v v sei f=31\nsrc=машины n n Auto f=12,42,23\n. . .\n",
           "src=нет d d nicht\nsrc=будет v v sei f=31\nsrc=машины n n Auto f=13,42,12\n. . .\n"},
          {"only the accusative plural the genitive shares left (людей): the nominative plural",
           "src=на p p auf\nsrc=улице n n Straße f=63\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=людей n n Mensch f=42\n. . .\n",
           "src=на p p auf\nsrc=улице n n Straße f=63\nsrc=нет d d nicht\nsrc=было v v sei f=02\nsrc=людей n n Mensch f=12\n. . .\n"},
          {"не будет with an infinitive is that verb's future",
           "src=он n n er f=11\nsrc=не d d nicht\nsrc=будет v v werd f=31\nsrc=читать v v les f=00\nsrc=книги n n Buch f=12,42,23\n. . .\n",
           "src=он n n er f=11\nsrc=не d d nicht\nsrc=будет v v werd f=31\nsrc=читать v v les f=00\nsrc=книги n n Buch f=12,42,23\n. . .\n"},
          {"никого не было: niemand",
           "src=дома d d zuhause\nsrc=никого d n niemanden\nsrc=не d d nicht\nsrc=было v v sei f=04\n. . .\n",
           "src=дома d d zuhause\nsrc=никого d n niemand f=11\nsrc=не d d nicht\nsrc=было v v sei f=04\n. . .\n"},
          {"a pronoun is absent with nicht: nothing changes",
           "src=его n n er f=21,41\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=дома d d zuhause\n. . .\n",
           "src=его n n er f=21,41\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=дома d d zuhause\n. . .\n"},
          {"a nominative subject: было is its copula",
           "src=окно n n Fenster f=14\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=комнаты n n Zimmer f=24\n. . .\n",
           "src=окно n n Fenster f=14\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=комнаты n n Zimmer f=24\n. . .\n"},
      });
}

// The dative becomes the subject of brauchen, and нужен or нужна, read as the predicative nötig,
// becomes that verb. A personal pronoun changes its word (мне becomes я), while a noun (тому)
// changes only its features. An adjective before the needed noun changes along with it (новый with
// дом).
TEST_F(RussianNounConstructionsTest, NeededIsBrauchen) {
  // The verb's features differ between the first two cases, following я in one and Tom in the
  // other. нужно before an infinitive and a sentence with no dative both stay untouched.
  Run(&NeededIsBrauchen,
      {
          {"мне нужна помощь: ich brauche Hilfe",
           "src=мне n n ich f=30\nsrc=нужна d d nötig\nsrc=помощь n n Hilfe f=13,43\n. . .\n", "src=я n n ich f=10\nsrc=нужна v v brauch c32=0 pk=g f=11\nsrc=помощь n n Hilfe f=43,43\n. . .\n"},
          {"a noun in the dative",
           "src=тому n n Tom f=31\nsrc=нужен d d nötig\nsrc=новый a a neu f=11\nsrc=дом n n Haus f=11\n. . .\n", "src=тому n n Tom f=11\nsrc=нужен v v brauch c32=0 pk=g f=31\nsrc=новый a a neu f=41\nsrc=дом n n Haus f=41\n. . .\n"},
          {"нужно with an infinitive is the modal's",
           "src=мне n n ich f=30\nsrc=нужно d d nötig\nsrc=идти v v geh f=00\n. . .\n",
           "src=мне n n ich f=30\nsrc=нужно d d nötig\nsrc=идти v v geh f=00\n. . .\n"},
          {"no dative: nothing changes", "src=нужны d d nötig\nsrc=очки n n Brille f=12\n. . .\n",
           "src=нужны d d nötig\nsrc=очки n n Brille f=12\n. . .\n"},
      });
}

// не with a form of хватать or хватить, a dative and a genitive: the verb becomes fehl in the
// tense it had, and не keeps its place with its German turned into *. The genitive becomes the
// subject, while the dative stays. Both aspects are covered, one read as fass and one as genüg,
// each carrying its base field.
TEST_F(RussianNounConstructionsTest, NotEnoughIsFehlen) {
  // The pronoun case turns the roles around: мне becomes я, the subject of vermiss, and его, the
  // missed one, becomes its object, with the verb's features following я. Without не, хватает
  // keeps fass.
  Run(&NotEnoughIsFehlen,
      {
          {"мне не хватает времени: mir fehlt Zeit",
           "src=мне n n ich f=30\nsrc=не d d nicht\nsrc=хватает base=хвата v v fass f=31\nsrc=времени n n Zeit f=24\n. . .\n", "src=мне n n ich f=30\nsrc=не d d *\nsrc=хватает base=хвата v v fehl c32=0 pk=g f=31\nsrc=времени n n Zeit f=14\n. . .\n"},
          {"the past: мне не хватало времени, mir fehlte Zeit",
           "src=мне n n ich f=30\nsrc=не d d nicht\nsrc=хватало base=хвата v v fass f=04\nsrc=времени n n Zeit f=24\n. . .\n", "src=мне n n ich f=30\nsrc=не d d *\nsrc=хватало base=хвата v v fehl c32=0 pk=g f=01\nsrc=времени n n Zeit f=14\n. . .\n"},
          {"хватить, the other aspect: мне не хватит времени, mir fehlt Zeit",
           "src=мне n n ich f=30\nsrc=не d d nicht\nsrc=хватит base=хва v v genüg f=31\nsrc=времени n n Zeit f=24\n. . .\n", "src=мне n n ich f=30\nsrc=не d d *\nsrc=хватит base=хва v v fehl c32=0 pk=g f=31\nsrc=времени n n Zeit f=14\n. . .\n"},
          {"a personal pronoun is missed: ich vermisse ihn",
           "src=мне n n ich f=30\nsrc=его n n er f=20,40\nsrc=не d d nicht\nsrc=хватает base=хвата v v fass f=31\n. . .\n", "src=я n n ich f=10\nsrc=его n n er f=40,40\nsrc=не d d *\nsrc=хватает base=хвата v v vermiss c32=0 pk=g f=11\n. . .\n"},
          {"хватает without не: nothing changes",
           "src=мне n n ich f=30\nsrc=хватает base=хвата v v fass f=31\nsrc=времени n n Zeit f=24\n. . .\n",
           "src=мне n n ich f=30\nsrc=хватает base=хвата v v fass f=31\nsrc=времени n n Zeit f=24\n. . .\n"},
      });
}

// In a друг друга construction, each word gives up its noun reading. The first друг's German
// becomes *, and the last form carries einander. With с between, с loses its preposition reading
// too, and the last form carries miteinander. A single друг with no second form after it stays a
// noun.
TEST_F(RussianNounConstructionsTest, EachOther) {
  Run(&EachOther,
      {
          {"друг друга: einander", "src=любят v v lieb f=32\nsrc=друг n n Freund f=11\nsrc=друга n n Freund f=21\n. . .\n",
           "src=любят v v lieb f=32\nsrc=друг d d * f=11\nsrc=друга d d einander f=21\n. . .\n"},
          {"with a preposition between: miteinander",
           "src=говорят v v sprech f=32\nsrc=друг n n Freund f=11\nsrc=с p p mit\nsrc=другом n n Freund f=51\n. . .\n", "src=говорят v v sprech f=32\nsrc=друг d d * f=11\nsrc=с d d *\nsrc=другом d d miteinander f=51\n. . .\n"},
          {"друг alone stays", "src=мой a a mein f=11\nsrc=друг n n Freund f=11\nsrc=спит v v schlaf f=13\n. . .\n",
           "src=мой a a mein f=11\nsrc=друг n n Freund f=11\nsrc=спит v v schlaf f=13\n. . .\n"},
      });
}

// Words the analysis left unread (span=0 and no class) get one adjective reading with the German
// predicate and wc=s. The cases cover masculine рад, feminine готова, and болен, whose short form
// has a vowel its other forms lack. A word that was read (радио) stays.
TEST_F(RussianNounConstructionsTest, PredicativeShortForms) {
  Run(&PredicativeShortForms,
      {
          {"рад, a word the dictionary lacks: froh without an ending", "src=я n n ich f=11\nsrc=рад span=0 \"\" \"\" rad\n. . .\n",
           "src=я n n ich f=11\nsrc=рад wc=s a a froh\n. . .\n"},
          {"готова: bereit", "src=я n n ich f=11\nsrc=готова span=0 \"\" \"\" gotova\n. . .\n", "src=я n n ich f=11\nsrc=готова wc=s a a bereit\n. . .\n"},
          {"болен with its fleeting vowel", "src=он n n er f=11\nsrc=болен span=0 \"\" \"\" bolen\n. . .\n", "src=он n n er f=11\nsrc=болен wc=s a a krank\n. . .\n"},
          {"another word stays", "src=он n n er f=11\nsrc=радио n n Radio f=11\n. . .\n",
           "src=он n n er f=11\nsrc=радио n n Radio f=11\n. . .\n"},
      });
}

// A form of должен after a subject becomes the verb müß marked vk=m, taking its person and number
// from the word before it (ты gives the du form, дети the plural). The last two cases keep the
// word unread.
TEST_F(RussianNounConstructionsTest, MustIsModal) {
  Run(&MustIsModal,
      {
          {"ты должен: du musst", "src=ты n n du f=11\nsrc=должен span=0 \"\" \"\" dolzhen\nsrc=работать v v arbeit f=00\n. . .\n",
           "src=ты n n du f=11\nsrc=должен v v müß c32=0 vk=m pk=g f=21\nsrc=работать v v arbeit f=00\n. . .\n"},
          {"должны after a noun: the plural",
           "src=дети n n Kind f=12\nsrc=должны span=0 \"\" \"\" dolzhny\nsrc=спать v v schlaf f=00\n. . .\n", "src=дети n n Kind f=12\nsrc=должны v v müß c32=0 vk=m pk=g f=32\nsrc=спать v v schlaf f=00\n. . .\n"},
          {"no subject before it: nothing changes", "src=должен span=0 \"\" \"\" dolzhen\n. . .\n",
           "span=0 src=должен \"\" \"\" dolzhen\n. . .\n"},
          // должок (a small debt) begins as должна does and is as long: only the four forms are должен.
          {"an unread word that begins as должен does: nothing changes",
           "src=ним n n er f=51\nsrc=должок span=0 \"\" \"\" dolzhok\n. . .\n",
           "src=ним n n er f=51\nspan=0 src=должок \"\" \"\" dolzhok\n. . .\n"},
      });
}

}  // namespace
}  // namespace mireld
