/*
 * Tests the five passes of russian_relative_words, one TEST_F each, all Russian to German. Inputs
 * use the testkit format: one word per line, readings split by ||, and src= and base= for the
 * source and stem. The source and target class codes come before the German form, and f= lists
 * feature pairs. Each expected output shows which readings survive and which classes, forms or
 * pairs change.
 */
#include "module/rules_ru_de/russian_relative_words.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Fixes the direction, so each test passes only its cases and its pass.
class RussianRelativeWordsTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases, void (*pass)(Sentence&)) {
    RunPass(cases, testkit::Direction::RussianToGerman, pass);
  }
};

// In the first case что has two readings. The pass keeps the first, the dass subordinator, and
// turns its form into was; то becomes * in both shown fields. Each other case fails one condition:
// a preposition before то, no verb before it, or no то at all.
TEST_F(RussianRelativeWordsTest, WasForToChto) {
  Run(
      {
          {"after a verb: то goes, что is was",
           "src=я n n ich f=10\nsrc=получаю v v bekomme f=11\nsrc=то d d so\nsrc=, , , ,\nsrc=что 2 2 dass || "
           "src=что n d was f=40\nsrc=хотел v v wollte f=01\nsrc=. . . .\n",
           "src=я n n ich f=10\nsrc=получаю v v bekomme f=11\nsrc=* d d *\nsrc=, , , ,\nsrc=что 2 2 was\n"
           "src=хотел v v wollte f=01\nsrc=. . . .\n"},
          {"after a preposition: unchanged",
           "src=зависит v v hängt f=13\nsrc=от p p von\nsrc=того n n dem f=20\nsrc=, , , ,\nsrc=что 2 2 dass\n"
           "src=ты n n du f=10\nsrc=. . . .\n",
           "src=зависит v v hängt f=13\nsrc=от p p von\nsrc=того n n dem f=20\nsrc=, , , ,\nsrc=что 2 2 dass\n"
           "src=ты n n du f=10\nsrc=. . . .\n"},
          {"no verb before: unchanged",
           "src=это n n das\nsrc=то d d so\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=нужно d d nötig\nsrc=. . . .\n",
           "src=это n n das\nsrc=то d d so\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=нужно d d nötig\nsrc=. . . .\n"},
          {"что alone: unchanged",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=ты n n du f=10\nsrc=. . . .\n",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=ты n n du f=10\nsrc=. . . .\n"},
      },
      &WasForToChto);
}

// The first case drops the adjective reading of Как and retags the adverb as a subordinator. The
// comparison stays because its verb lies past the next comma, the infinitive because жить is
// personless, and the question because it ends in ?. The last stays because its как does not
// follow a comma.
TEST_F(RussianRelativeWordsTest, WieForKak) {
  Run(
      {
          {"opening the sentence before a verb: a subordinator, its other readings gone",
           "cap=1 src=Как d d wie || src=Как a a welch f=14\nsrc=сообщили v v meld f=02\nsrc=врачи n n Arzt f=12\n"
           "src=, , , ,\nsrc=он n n er\nsrc=здоров s s gesund f=01\nsrc=. . . .\n",
           "cap=1 src=Как 2 2 wie\nsrc=сообщили v v meld f=02\nsrc=врачи n n Arzt f=12\n"
           "src=, , , ,\nsrc=он n n er\nsrc=здоров s s gesund f=01\nsrc=. . . .\n"},
          {"after a comma",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=это n n das\nsrc=работает v v arbeit f=31\n"
           "src=. . . .\n",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=как 2 2 wie\nsrc=это n n das\nsrc=работает v v arbeit f=31\n"
           "src=. . . .\n"},
          {"no finite verb before the next comma: a comparison, unchanged",
           "src=такой a a solch f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=отец n n Vater f=11\nsrc=, , , ,\n"
           "src=работает v v arbeit f=31\nsrc=. . . .\n",
           "src=такой a a solch f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=отец n n Vater f=11\nsrc=, , , ,\n"
           "src=работает v v arbeit f=31\nsrc=. . . .\n"},
          {"an infinitive is no finite verb",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=жить v v leb f=00\nsrc=. . . .\n",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=жить v v leb f=00\nsrc=. . . .\n"},
          {"a question opened by как: unchanged",
           "cap=1 src=Как d d wie\nsrc=ты n n du\nsrc=думаешь v v denk f=21\nsrc=? ? ? ?\n",
           "cap=1 src=Как d d wie\nsrc=ты n n du\nsrc=думаешь v v denk f=21\nsrc=? ? ? ?\n"},
          {"inside the clause, not after a comma: unchanged",
           "src=я n n ich\nsrc=знаю v v weiß f=11\nsrc=как d d wie\nsrc=работает v v arbeit f=31\nsrc=. . . .\n",
           "src=я n n ich\nsrc=знаю v v weiß f=11\nsrc=как d d wie\nsrc=работает v v arbeit f=31\nsrc=. . . .\n"},
      },
      &WieForKak);
}

// In the first case the reading with two pairs is trimmed to one. In the second the reading
// without the accusative is deleted because отец can only be a subject. The third finds no subject
// before the comma that ends the clause. In the fourth дом may also be an object, so it is no sure
// subject and nothing changes.
TEST_F(RussianRelativeWordsTest, RelativeWordAsObject) {
  Run(
      {
          {"a subject pronoun of its own: который is the object",
           "src=фильм n n Film f=11,41\nsrc=, , , ,\nsrc=который base=котор a a welch f=11,41 || "
           "src=который base=котор a a welch f=41\nsrc=мы n n wir\nsrc=смотрели v v schau f=02\nsrc=, , , ,\n",
           "src=фильм n n Film f=11,41\nsrc=, , , ,\nsrc=который base=котор a a welch f=41 || "
           "src=который base=котор a a welch f=41\nsrc=мы n n wir\nsrc=смотрели v v schau f=02\nsrc=, , , ,\n"},
          {"a noun that can only be nominative; a reading without the accusative goes",
           "src=стол n n Tisch f=11,41\nsrc=, , , ,\nsrc=который base=котор a a welch f=11 || "
           "src=который base=котор a a welch f=41\nsrc=купил v v kauf f=01\nsrc=отец n n Vater f=11\n"
           "src=. . . .\n",
           "src=стол n n Tisch f=11,41\nsrc=, , , ,\nsrc=который base=котор a a welch f=41\n"
           "src=купил v v kauf f=01\nsrc=отец n n Vater f=11\nsrc=. . . .\n"},
          {"no subject of its own: который is the subject",
           "src=поезд n n Zug f=11,41\nsrc=, , , ,\nsrc=который base=котор a a welch f=11,41\n"
           "src=опоздал v v verspät f=01\nsrc=, , , ,\nsrc=мы n n wir\nsrc=. . . .\n",
           "src=поезд n n Zug f=11,41\nsrc=, , , ,\nsrc=который base=котор a a welch f=11,41\n"
           "src=опоздал v v verspät f=01\nsrc=, , , ,\nsrc=мы n n wir\nsrc=. . . .\n"},
          {"a noun that may be the object leaves it as it is",
           "src=стол n n Tisch f=11,41\nsrc=, , , ,\nsrc=который base=котор a a welch f=11,41\n"
           "src=видит v v seh f=31\nsrc=дом n n Haus f=11,41\nsrc=. . . .\n",
           "src=стол n n Tisch f=11,41\nsrc=, , , ,\nsrc=который base=котор a a welch f=11,41\n"
           "src=видит v v seh f=31\nsrc=дом n n Haus f=11,41\nsrc=. . . .\n"},
      },
      &RelativeWordAsObject);
}

// The first case drops the книги reading of the other number. The second reaches дома through the
// comma and в and drops both the adverb daheim and the singular noun reading. тот has no noun
// reading, so nothing goes.
TEST_F(RussianRelativeWordsTest, RelativeWordAntecedentNumber) {
  Run(
      {
          {"которые: the noun before the comma is plural",
           "src=книги n n Buch f=23 || src=книги n n Buch f=12,42\nsrc=, , , ,\n"
           "src=которые base=котор a a welch f=12,42\nsrc=я n n ich\nsrc=. . . .\n",
           "src=книги n n Buch f=12,42\nsrc=, , , ,\nsrc=которые base=котор a a welch f=12,42\nsrc=я n n ich\n"
           "src=. . . .\n"},
          {"after a preposition; a reading of another class goes too",
           "src=дома d d daheim || src=дома n n Haus f=21 || src=дома n n Haus f=12,42\nsrc=, , , ,\n"
           "src=в p p in\nsrc=которых base=котор a a welch f=62\nsrc=. . . .\n",
           "src=дома n n Haus f=12,42\nsrc=, , , ,\nsrc=в p p in\nsrc=которых base=котор a a welch f=62\n"
           "src=. . . .\n"},
          {"no noun reading in that number: unchanged",
           "src=тот d d jener\nsrc=, , , ,\nsrc=который base=котор a a welch f=11\nsrc=. . . .\n",
           "src=тот d d jener\nsrc=, , , ,\nsrc=который base=котор a a welch f=11\nsrc=. . . .\n"},
      },
      &RelativeWordAntecedentNumber);
}

// котором after в gets source class 4, while its German form and target class stay. In the second
// case который follows its comma directly and is skipped. котором after в has no comma two words
// back, so the question stays unchanged.
TEST_F(RussianRelativeWordsTest, RelativeWordAfterPreposition) {
  Run(
      {
          {"after a preposition: a relative pronoun",
           "src=город n n Stadt f=11\nsrc=, , , ,\nsrc=в p p in\nsrc=котором base=котор a a welch f=61\n"
           "src=мы n n wir\nsrc=. . . .\n",
           "src=город n n Stadt f=11\nsrc=, , , ,\nsrc=в p p in\nsrc=котором base=котор 4 a welch f=61\n"
           "src=мы n n wir\nsrc=. . . .\n"},
          {"right after the comma, or asking: unchanged",
           "src=город n n Stadt f=11\nsrc=, , , ,\nsrc=который base=котор a a welch f=11\nsrc=в p p in\n"
           "src=котором base=котор a a welch f=61\nsrc=часу n n Stunde f=61\nsrc=? . . ?\n",
           "src=город n n Stadt f=11\nsrc=, , , ,\nsrc=который base=котор a a welch f=11\nsrc=в p p in\n"
           "src=котором base=котор a a welch f=61\nsrc=часу n n Stunde f=61\nsrc=? . . ?\n"},
      },
      &RelativeWordAfterPreposition);
}

}  // namespace
}  // namespace mireld
