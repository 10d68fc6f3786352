/*
 * Tests the two Russian-to-German passes declared in russian_indefinite_subject.h,
 * IndefiniteSubjectMan and QuantityNounSubject, on sentences written one word per line, with
 * alternative readings joined by ||. Each case has a description, an input sentence and the
 * sentence expected after that single pass has run. Where a rule must leave a sentence alone, the
 * expected text is the input repeated unchanged. The man tests go through the fixture's Run
 * helper. The quantity-noun test calls RunPass directly so that it can name its own pass.
 */
#include "module/rules_ru_de/russian_indefinite_subject.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The fixture inherits RunPass from testkit::ContextCaseTest and only adds a helper that fixes the
// direction and the pass under test.
class IndefiniteSubjectTest : public testkit::ContextCaseTest {
 protected:
  // Binds every case list to RussianToGerman and IndefiniteSubjectMan, so each man test lists only
  // its cases.
  void Run(const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, &IndefiniteSubjectMan);
  }
};

// In each expected sentence a new man line appears where ManPosition puts it, and every plural
// finite verb from the verb to the clause's end gets its singular feature. A sentence-opening word
// that loses first place also loses its capital (Говорят → говорят, Его → его), which is
// NoLongerFirst's work after the insertion at word 1.
TEST_F(IndefiniteSubjectTest, ManForAThirdPersonPluralWithoutSubject) {
  // In the last case man goes before не, because ManPosition stops at an adverb whose source is
  // не. Both пишут and говорят change, because ThirdSingular walks the whole clause after the
  // verb.
  Run({
      {"a clause opening the sentence: man first, the verb singular",
       "cap=1 src=Говорят v v sag f=32\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=. . . .\n",
       "ec2=0 n n man c30=1 c32=1 f=11\nsrc=говорят v v sag f=31\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=. . . .\n"},
      {"after a prepositional phrase; an object of the form of the nominative stays one",
       "src=в p p in\nsrc=магазине n n Geschäft f=61\nsrc=продают v v verkauf f=32 ; p \"\" * c32=4\n"
       "src=газеты n n Zeitungen f=42\nsrc=. . . .\n",
       "src=в p p in\nsrc=магазине n n Geschäft f=61\nec2=0 n n man c30=1 c32=1 f=11\n"
       "src=продают v v verkauf f=31 ; p \"\" * c32=4\nsrc=газеты n n Zeitungen f=42\nsrc=. . . .\n"},
      {"a past verb with an object: the object gives the sentence's capital up",
       "cap=1 src=Его n n er f=20,40\nsrc=уволили v v entlass f=02\nsrc=. . . .\n",
       "ec2=0 n n man c30=1 c32=1 f=11\nsrc=его n n er f=20,40\nsrc=уволили v v entlass f=01\nsrc=. . . .\n"},
      {"the verbs joined to it take the singular too, не stays before its verb",
       "src=не d d nicht\nsrc=пишут v v schreib f=32\nsrc=и c c und\nsrc=говорят v v sag f=32\nsrc=. . . .\n",
       "ec2=0 n n man c30=1 c32=1 f=11\nsrc=не d d nicht\nsrc=пишут v v schreib f=31\nsrc=и c c und\n"
       "src=говорят v v sag f=31\nsrc=. . . .\n"},
  });
}

// Here the input and output match, except for the second sentence of the много case. There
// CountsPlural finds the singular noun пива, so nothing after много counts as a subject and man
// goes in before пьют. The participle and relative-clause cases find their subject only through
// SubjectAround's walk back over commas. A past plural with no object is skipped by the HasObject
// check.
TEST_F(IndefiniteSubjectTest, NoManWhereASubjectMayStand) {
  // They has no feature pairs, so MayBePluralSubjectMember accepts it as a noun. 40 passes because
  // its source text starts with a digit. спасатели, marked as a person, counts through its
  // accusative plural that has no genitive.
  Run({
      {"a noun in the nominative plural",
       "src=дети n n Kinder f=12\nsrc=играют v v spiel f=32\nsrc=. . . .\n",
       "src=дети n n Kinder f=12\nsrc=играют v v spiel f=32\nsrc=. . . .\n"},
      {"a personal pronoun", "src=они n n sie\nsrc=играют v v spiel f=32\nsrc=. . . .\n",
       "src=они n n sie\nsrc=играют v v spiel f=32\nsrc=. . . .\n"},
      {"a person's accusative plural that is no genitive is its nominative",
       "src=сообщили v v mitteil f=02\nsrc=спасатели sem=о n n Retter f=42\nsrc=. . . .\n",
       "src=сообщили v v mitteil f=02\nsrc=спасатели sem=о n n Retter f=42\nsrc=. . . .\n"},
      {"a nominative singular without an accusative form (зовут Маша)",
       "src=дочку n n Tochter f=43\nsrc=зовут v v ruf f=32\nsrc=Маша n n Mascha f=13\nsrc=. . . .\n",
       "src=дочку n n Tochter f=43\nsrc=зовут v v ruf f=32\nsrc=Маша n n Mascha f=13\nsrc=. . . .\n"},
      {"a number", "src=40 a a 40\nsrc=ответили v v antwort f=02\nsrc=нам n n uns f=30\nsrc=. . . .\n",
       "src=40 a a 40\nsrc=ответили v v antwort f=02\nsrc=нам n n uns f=30\nsrc=. . . .\n"},
      {"a numeral and what it counts",
       "src=трое a a drei c30=\\x02 f=22,42\nsrc=детей sem=о n n Kinder f=22,42\nsrc=играют v v spiel f=32\nsrc=. . . .\n",
       "src=трое a a drei c30=\\x02 f=22,42\nsrc=детей sem=о n n Kinder f=22,42\nsrc=играют v v spiel f=32\nsrc=. . . .\n"},
      {"a word of quantity before a plural; before a singular it counts no subject",
       "src=много d d viel\nsrc=людей sem=о n n Menschen f=42\nsrc=пришли v v komm f=02\nsrc=. . . .\n"
       "src=пьют v v trink f=32\nsrc=много d d viel\nsrc=пива n n Bier f=24\nsrc=. . . .\n",
       "src=много d d viel\nsrc=людей sem=о n n Menschen f=42\nsrc=пришли v v komm f=02\nsrc=. . . .\n"
       "ec2=0 n n man c30=1 c32=1 f=11\nsrc=пьют v v trink f=31\nsrc=много d d viel\nsrc=пива n n Bier f=24\n"
       "src=. . . .\n"},
      {"the subject before a participle's phrase between commas",
       "src=студенты n n Studenten f=12\nsrc=, , , ,\nsrc=сдавшие a a bestanden f=12\nsrc=, , , ,\n"
       "src=получат v v bekomm f=32\nsrc=. . . .\n",
       "src=студенты n n Studenten f=12\nsrc=, , , ,\nsrc=сдавшие a a bestanden f=12\nsrc=, , , ,\n"
       "src=получат v v bekomm f=32\nsrc=. . . .\n"},
      {"the subject before a relative clause",
       "src=студенты n n Studenten f=12\nsrc=, , , ,\nsrc=которые base=котор a a welch f=12\nsrc=учатся v v lern f=32\n"
       "src=, , , ,\nsrc=работают v v arbeit f=32\nsrc=. . . .\n",
       "src=студенты n n Studenten f=12\nsrc=, , , ,\nsrc=которые base=котор a a welch f=12\nsrc=учатся v v lern f=32\n"
       "src=, , , ,\nsrc=работают v v arbeit f=32\nsrc=. . . .\n"},
      {"a past plural without an object: a subject left out, not man",
       "src=пришли v v komm f=02\nsrc=домой d d heim\nsrc=. . . .\n",
       "src=пришли v v komm f=02\nsrc=домой d d heim\nsrc=. . . .\n"},
      {"a third person singular", "src=говорит v v sag f=31\nsrc=. . . .\n", "src=говорит v v sag f=31\nsrc=. . . .\n"},
  });
}

// A noun of quantity before a genitive plural is the subject: the nominative,
// the verb in the singular German's subject takes.
TEST_F(IndefiniteSubjectTest, QuantityNounBeforeAGenitivePluralIsTheSubject) {
  // RunPass is called directly, because Run is bound to IndefiniteSubjectMan. In the changed cases
  // every reading of the quantity noun keeps only a nominative pair, and the plural verb turns
  // singular. The cases left alone fail one test each: a rival subject (они), a genitive singular
  // (населения) where CountedGenitivePlural needs a plural, and группа, which is missing from
  // kQuantityNouns.
  RunPass({
      {"a present plural; the agreement left the noun the accusative",
       "cap=1 src=Большинство base=большинств n n Mehrheit f=44\nsrc=людей sem=о n n Mensch f=22,42\n"
       "src=работают v v arbeit f=32\nsrc=. . . .\n",
       "cap=1 src=Большинство base=большинств n n Mehrheit f=14\nsrc=людей sem=о n n Mensch f=22,42\n"
       "src=работают v v arbeit f=31\nsrc=. . . .\n"},
      {"a past plural with an object, adjectives between; every reading of the noun",
       "src=половина base=половин n n Hälfte f=13,43 || src=половина base=половин n n Halbe f=43\n"
       "src=новых a a neu f=22,42\nsrc=студентов sem=о n n Student f=22,42\n"
       "src=купили v v kauf f=02\nsrc=книги n n Buch f=42\nsrc=. . . .\n",
       "src=половина base=половин n n Hälfte f=13 || src=половина base=половин n n Halbe f=13\n"
       "src=новых a a neu f=22,42\nsrc=студентов sem=о n n Student f=22,42\n"
       "src=купили v v kauf f=01\nsrc=книги n n Buch f=42\nsrc=. . . .\n"},
      {"another subject: the noun stays the object",
       "src=они n n sie\nsrc=поддержали v v stütz f=02\nsrc=большинство base=большинств n n Mehrheit f=44\n"
       "src=предложений n n Vorschlag f=22\nsrc=. . . .\n",
       "src=они n n sie\nsrc=поддержали v v stütz f=02\nsrc=большинство base=большинств n n Mehrheit f=44\n"
       "src=предложений n n Vorschlag f=22\nsrc=. . . .\n"},
      {"a singular after the noun counts nothing",
       "src=большинство base=большинств n n Mehrheit f=14,44\nsrc=населения n n Bevölkerung f=23\n"
       "src=работают v v arbeit f=32\nsrc=. . . .\n",
       "src=большинство base=большинств n n Mehrheit f=14,44\nsrc=населения n n Bevölkerung f=23\n"
       "src=работают v v arbeit f=32\nsrc=. . . .\n"},
      {"a noun not of the list",
       "src=группа base=групп n n Gruppe f=13\nsrc=студентов sem=о n n Student f=22,42\n"
       "src=пришли v v komm f=02\nsrc=. . . .\n",
       "src=группа base=групп n n Gruppe f=13\nsrc=студентов sem=о n n Student f=22,42\n"
       "src=пришли v v komm f=02\nsrc=. . . .\n"},
  }, testkit::Direction::RussianToGerman, &QuantityNounSubject);
}

}  // namespace
}  // namespace mireld
