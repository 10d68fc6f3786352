/*
 * Tests each verb-sense step of the Russian-to-German rules by running it alone on sentences
 * written as text, one row per word and " || " between a word's readings, and comparing the result
 * with an expected text. The fixture fixes the direction, so each TEST_F lists only its cases and
 * the step under test. Cases that should change nothing give the same text twice, which checks the
 * conditions that keep a step from firing.
 */
#include "module/rules_ru_de/russian_verb_senses.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Adds to ContextCaseTest only a helper that supplies the Russian-to-German direction.
class RussianVerbSensesTest : public testkit::ContextCaseTest {
 protected:
  // Takes the step as a plain function pointer, so any step of the file fits; each case is a
  // label, an input text and an expected text.
  void Run(const std::vector<PassCase>& cases, void (*pass)(Sentence&)) {
    RunPass(cases, testkit::Direction::RussianToGerman, pass);
  }
};

// A word keeps only the reading whose German verb is in the lexicon's infinitive-governing set,
// and only when its first reading is not already such a verb.
TEST_F(RussianVerbSensesTest, SenseBeforeInfinitive) {
  // In the first two cases the first reading does not govern, so every other reading is deleted
  // and only bemüh or vergess stays; in the third the search for an infinitive meets a noun, or
  // ends at the clause break before чтобы, so both readings stay.
  Run(
      {
          {"стараться + infinitive: the reading sich bemühen",
           "src=я n n ich\nsrc=стараюсь w w streng pi=66 iv=s f=11 || src=стараюсь w w bemüh iv=s f=11\n"
           "src=не d d nicht\nsrc=смотреть v v schau f=00\nsrc=. . . .\n",
           "src=я n n ich\nsrc=стараюсь w w bemüh iv=s f=11\nsrc=не d d nicht\nsrc=смотреть v v schau f=00\n"
           "src=. . . .\n"},
          {"забыть + infinitive: vergessen",
           "src=я n n ich\nsrc=забыл v v schreib pi=64 f=01 || src=забыл v v vergess f=01\nsrc=купить v v kauf f=00\n"
           "src=. . . .\n",
           "src=я n n ich\nsrc=забыл v v vergess f=01\nsrc=купить v v kauf f=00\nsrc=. . . .\n"},
          {"with a noun instead, or an infinitive in another clause, the readings stay",
           "src=забыл v v schreib pi=64 f=01 || src=забыл v v vergess f=01\nsrc=очки n n Brille f=42\nsrc=. . . .\n"
           "src=забыл v v schreib pi=64 f=01 || src=забыл v v vergess f=01\nsrc=, , , ,\nsrc=чтобы 2 2 damit\n"
           "src=купить v v kauf f=00\nsrc=. . . .\n",
           "src=забыл v v schreib pi=64 f=01 || src=забыл v v vergess f=01\nsrc=очки n n Brille f=42\nsrc=. . . .\n"
           "src=забыл v v schreib pi=64 f=01 || src=забыл v v vergess f=01\nsrc=, , , ,\nsrc=чтобы 2 2 damit\n"
           "src=купить v v kauf f=00\nsrc=. . . .\n"},
      },
      &SenseBeforeInfinitive);
}

// A form with a person takes the row's stem and separable prefix (vor gives pi=103, auf 67). The
// past case takes the row's past modal woll, with no prefix or vowel key. заставить's vowel #3#20
// becomes the two bytes 3 and 20 in AlternationKey, written k2=\x03\x14. Only the first reading
// survives, whatever the others were. собираемся has no infinitive in its clause, and its row does
// not apply without one, so its reading stays unchanged.
TEST_F(RussianVerbSensesTest, VerbBeforeInfinitive) {
  // vor is separable prefix 103, auf 67.
  Run(
      {
          {"собираться + infinitive: vorhaben",
           "src=я n n ich\nsrc=собираюсь base=собира w w setz c30=o pi=111 iv=s f=11 || src=собираюсь base=собира w w ernt iv=s f=11\n"
           "src=поехать v v fahr f=00\nsrc=. . . .\n",
           "src=я n n ich\nsrc=собираюсь base=собира v v hab c30=\\0 pi=103 pk=g f=11\nsrc=поехать v v fahr f=00\nsrc=. . . .\n"},
          {"in the past: wollte",
           "src=он n n er\nsrc=собирался base=собира w w setz pi=111 iv=s f=01\nsrc=позвонить v v ruf f=00\nsrc=. . . .\n",
           "src=он n n er\nsrc=собирался base=собира v v woll c30=\\0 vk=m pk=g f=01\nsrc=позвонить v v ruf f=00\nsrc=. . . .\n"},
          {"заставить: zwingen, with its vowel row; перестать: aufhören",
           "src=заставили base=застав v v ring pi=64 f=02\nsrc=меня n n ich f=40\nsrc=ждать v v wart f=00\nsrc=. . . .\n"
           "src=перестал base=переста v v lass pi=64 f=01 || src=перестал base=переста v v stell pi=64 f=01\nsrc=курить v v rauch f=00\n"
           "src=. . . .\n",
           "src=заставили base=застав v v zwing c30=\\0 pk=g k2=\\x03\\x14 f=02\nsrc=меня n n ich f=40\nsrc=ждать v v wart f=00\n"
           "src=. . . .\nsrc=перестал base=переста v v hör c30=\\0 pi=67 pk=g f=01\nsrc=курить v v rauch f=00\n"
           "src=. . . .\n"},
          {"собираться without an infinitive keeps its readings",
           "src=мы n n wir\nsrc=собираемся base=собира w w versammel iv=s f=12\nsrc=. . . .\n",
           "src=мы n n wir\nsrc=собираемся base=собира w w versammel iv=s f=12\nsrc=. . . .\n"},
      },
      &VerbBeforeInfinitive);
}

// The noun right after a listed verb (zwing, bitt, gestatt) moves to just before it, but only when
// the next verb of the clause, past adverbs such as не or долго, is an infinitive.
TEST_F(RussianVerbSensesTest, PersonBeforeInfinitive) {
  // The last case keeps its order because komm is not in the person-and-infinitive set, so его
  // stays as the infinitive's object.
  Run(
      {
          {"the person object of zwingen moves before it",
           "src=они n n sie\nsrc=заставили v v zwing f=02\nsrc=меня n n ich f=40\nsrc=спеть v v sing f=00\n"
           "src=песню n n Lied f=43\nsrc=. . . .\n",
           "src=они n n sie\nsrc=меня n n ich f=40\nsrc=заставили v v zwing f=02\nsrc=спеть v v sing f=00\n"
           "src=песню n n Lied f=43\nsrc=. . . .\n"},
          {"helfen with a name, не before the infinitive",
           "src=я n n ich\nsrc=попросил v v bitt f=01\nsrc=Тома n n Tom f=41\nsrc=не d d nicht\n"
           "src=курить v v rauch f=00\nsrc=. . . .\n",
           "src=я n n ich\nsrc=Тома n n Tom f=41\nsrc=попросил v v bitt f=01\nsrc=не d d nicht\n"
           "src=курить v v rauch f=00\nsrc=. . . .\n"},
          {"a verb of allowing, the person in the dative, an adverb before the infinitive",
           "src=мама n n Mama f=13\nsrc=разрешила v v gestatt f=03\nsrc=детям n n Kind f=32\n"
           "src=долго d d lange\nsrc=гулять v v spazier f=00\nsrc=. . . .\n",
           "src=мама n n Mama f=13\nsrc=детям n n Kind f=32\nsrc=разрешила v v gestatt f=03\n"
           "src=долго d d lange\nsrc=гулять v v spazier f=00\nsrc=. . . .\n"},
          {"another verb: the pronoun is the infinitive's object and stays",
           "src=я n n ich\nsrc=пришёл v v komm f=01\nsrc=его n n er f=41\nsrc=спасти v v rett f=00\nsrc=. . . .\n",
           "src=я n n ich\nsrc=пришёл v v komm f=01\nsrc=его n n er f=41\nsrc=спасти v v rett f=00\nsrc=. . . .\n"},
      },
      &PersonBeforeInfinitive);
}

// The befind reading's key is find's key with its first byte raised by two: \x02 becomes \x04,
// while the row byte \x3d, printed as =, stays. The sei reading of находится is left as it is. The
// step touches only reflexive-verb readings with a matching reflexive_senses row, so нашёл stays.
TEST_F(RussianVerbSensesTest, LocatedIsBefinden) {
  // find: the i at 2 of row 61 (fand, gefunden); befind: at 4, no ge-.
  Run(
      {
          {"находится: sich befinden",
           "src=дом n n Haus f=11\nsrc=находится base=нахо w w find iv=s k2=\\x02\\x3d f=31 || src=находится base=нахо w w sei iv=a f=31\n"
           "src=. . . .\n",
           "src=дом n n Haus f=11\nsrc=находится base=нахо w w befind iv=s k2=\"\\x04=\" f=31 || src=находится base=нахо w w sei iv=a f=31\n"
           "src=. . . .\n"},
          {"another verb read as finden stays",
           "src=нашёл v v find pk=g f=01\nsrc=. . . .\n", "src=нашёл v v find pk=g f=01\nsrc=. . . .\n"},
      },
      &LocatedIsBefinden);
}

// A word counts as biaspectual when it is longer than its ending plus four, ends in one of ую to
// уют, and has ир just before that ending.
TEST_F(RussianVerbSensesTest, BiaspectualIsPresent) {
  // импортирует (11 letters) ends in ует after ир and loses its perfective aspect, so only its c32
  // differs in the expected text; публикуют has ик before уют and stays.
  Run(
      {
          {"-ирует read as perfective: the present",
           "src=импортирует v v importier c32=3 f=31\nsrc=. . . .\nsrc=публикуют v v publizier c32=3 f=32\n"
           "src=. . . .\n",
           "src=импортирует v v importier c32=0 f=31\nsrc=. . . .\nsrc=публикуют v v publizier c32=3 f=32\n"
           "src=. . . .\n"},
      },
      &BiaspectualIsPresent);
}

// Only readings that are both modal and perfective change aspect.
TEST_F(RussianVerbSensesTest, PerfectiveModalIsPresent) {
  // смогу, marked modal (vk=m), has its c32 changed; прийти is perfective but not modal and keeps
  // c32=3.
  Run(
      {
          {"смогу, a perfective modal: the present; another perfective keeps its aspect",
           "src=я n n ich f=11\nsrc=смогу v v könn c32=3 vk=m f=11\nsrc=прийти v v komm c32=3 f=00\nsrc=. . . .\n",
           "src=я n n ich f=11\nsrc=смогу v v könn c32=0 vk=m f=11\nsrc=прийти v v komm c32=3 f=00\nsrc=. . . .\n"},
      },
      &PerfectiveModalIsPresent);
}

// The verb changes only when it is a finite verb of the weather_going set, or a form starting with
// был or буд, and a weather noun stands right after it (checked first) or right before it. The
// verb then takes the table's stem and loses its other readings, and the noun becomes es.
TEST_F(RussianVerbSensesTest, WeatherVerbs) {
  // When the noun follows, as in Идёт дождь and был дождь, it moves before the verb so es takes
  // the subject's place; in снег шёл it keeps its order. концерт and он give no weather verb, so
  // those sentences stay.
  Run(
      {
          {"идёт дождь: es regnet, es before the verb",
           "cap=1 src=Идёт v v geh vk=f f=31\nsrc=дождь n n Regen f=11\nsrc=. . . .\n",
           "src=дождь n n es f=11\ncap=1 src=Идёт v v regn c30=\\0 pk=g f=31\nsrc=. . . .\n"},
          {"снег before шёл: schneien",
           "src=снег n n Schnee f=11\nsrc=шёл v v geh vk=f f=01 || src=шёл v v geh pi=101 vk=f f=01\nsrc=. . . .\n",
           "src=снег n n es f=11\nsrc=шёл v v schnei c30=\\0 pk=g f=01\nsrc=. . . .\n"},
          {"был before дождь: regnen in the past",
           "src=вчера d d gestern\nsrc=был v v sei f=01\nsrc=дождь n n Regen f=11\nsrc=. . . .\n",
           "src=вчера d d gestern\nsrc=дождь n n es f=11\nsrc=был v v regn c30=\\0 pk=g f=01\nsrc=. . . .\n"},
          {"быть with another noun stays",
           "src=вчера d d gestern\nsrc=был v v sei f=01\nsrc=концерт n n Konzert f=11\nsrc=. . . .\n",
           "src=вчера d d gestern\nsrc=был v v sei f=01\nsrc=концерт n n Konzert f=11\nsrc=. . . .\n"},
          {"идти with a person stays", "src=он n n er\nsrc=идёт v v geh vk=f f=31\nsrc=. . . .\n",
           "src=он n n er\nsrc=идёт v v geh vk=f f=31\nsrc=. . . .\n"},
      },
      &WeatherVerbs);
}

// The infinitive must stand right after the liking verb. It keeps its first reading and takes the
// liking verb's first feature pair and c32. The liking verb becomes the row's adverb, with its
// features cleared, and moves after the infinitive.
TEST_F(RussianVerbSensesTest, LikeToIsGern) {
  // The adverb comes from the row, so продолжают gives weiter. With a noun after люблю no
  // infinitive follows, and lieb stays.
  Run(
      {
          {"люблю читать: the infinitive takes the person, gern after it",
           "src=я n n ich\nsrc=люблю base=люб v v lieb c32=0 f=11\nsrc=читать v v les c32=0 f=00 || src=читать v v vorles f=00\n"
           "src=. . . .\n",
           "src=я n n ich\nsrc=читать v v les c32=0 f=11\nsrc=люблю base=люб d d gern\nsrc=. . . .\n"},
          {"the past: любила танцевать",
           "src=она n n sie\nsrc=любила base=люб v v lieb c32=0 f=03\nsrc=танцевать v v tanz c32=0 f=00\nsrc=. . . .\n",
           "src=она n n sie\nsrc=танцевать v v tanz c32=0 f=03\nsrc=любила base=люб d d gern\nsrc=. . . .\n"},
          {"продолжают играть: the row's weiter",
           "src=дети n n Kind f=12\nsrc=продолжают base=продолжа v v setz c32=0 f=32\nsrc=играть v v spiel c32=0 f=00\n"
           "src=. . . .\n",
           "src=дети n n Kind f=12\nsrc=играть v v spiel c32=0 f=32\nsrc=продолжают base=продолжа d d weiter\nsrc=. . . .\n"},
          {"любить with a person stays lieben",
           "src=я n n ich\nsrc=люблю base=люб v v lieb c32=0 f=11\nsrc=тебя n n du f=41\nsrc=. . . .\n",
           "src=я n n ich\nsrc=люблю base=люб v v lieb c32=0 f=11\nsrc=тебя n n du f=41\nsrc=. . . .\n"},
      },
      &LikeToIsGern);
}

}  // namespace
}  // namespace mireld
