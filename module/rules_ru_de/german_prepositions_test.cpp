/*
 * Checks two German preposition passes on small Russian-to-German sentences. PrepositionsBySense
 * replaces a literal в or на by nach, mit, zu, an or in, chosen by the verb, the noun and its
 * case, and changes the article and adjectives along with it (die Arbeit → zu der Arbeit).
 * BisZuBeforeNounGroup turns bis before a group with an article into bis zu with the dative. Each
 * case builds its sentence from a text description, runs just one pass and compares the written
 * German forms with the expected text, while pairs of nearly equal sentences show which word
 * decides the choice.
 */
#include "module/rules_ru_de/german_prepositions.h"

#include <gtest/gtest.h>

#include <string>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

// Joins the written German forms of the sentence into the text each case's expected text is
// compared with.
std::string GermanWords(Sentence& sn) { return testkit::WrittenForms(sn); }

// Adds nothing to testkit::ContextTest, whose Build and sentence sn the tests below use.
class GermanPrepositionsTest : public testkit::ContextTest {};

// Each group of cases varies one word to show what decides. Fahre nach Berlin against bekomme in
// Berlin differ only in the verb, and fahre in die Schweiz shows that a name carrying its own
// article keeps in.
TEST_F(GermanPrepositionsTest, BySense) {
  // One case: a name that SCOPED_TRACE prints on failure, a sentence description with one word per
  // line, and the German text expected after the pass.
  struct Case {
    const char* name;
    // Each line gives the Russian source after src=, an optional stem after base= and cap=1 before
    // a capitalized word, then two letters and the German form, quoted when it has several words.
    const char* sentence;
    // The whole German sentence as the pass should leave it, with preposition and article written
    // apart (an dem, zu der).
    const char* expected;
  } cases[] = {
      // A verb of motion by the stem of its reading (еду: е).
      {"в and a place name: nach",
       "src=еду base=е v v fahre f=11\nsrc=в p p in\ncap=1 src=Берлин n n Berlin f=41\nsrc=. . . .\n",
       "fahre nach Berlin ."},
      {"a German verb that only contains one of motion: in stays",
       "src=получаю base=получа v v bekomme f=11\nsrc=в p p in\ncap=1 src=Берлин n n Berlin f=41\nsrc=. . . .\n",
       "bekomme in Berlin ."},
      {"a person one does not go to: in stays",
       "src=влюбился v v verliebte f=01\nsrc=в p p in\ncap=1 src=Марию n n Maria f=43\nsrc=. . . .\n",
       "verliebte in Maria ."},
      {"the verb of motion in a composed form",
       "src=будем v v werden f=12\nsrc=лететь base=ле v v fliegen f=00\nsrc=в p p in\ncap=1 src=Москву n n Moskau f=43\n"
       "src=. . . .\n",
       "werden fliegen nach Moskau ."},
      {"where one is: in stays", "src=живу v v lebe f=11\nsrc=в p p in\ncap=1 src=Берлине n n Berlin f=61\nsrc=. . . .\n",
       "lebe in Berlin ."},
      {"a name with its article: in stays",
       "src=еду base=е v v fahre f=11\nsrc=в p p in\ncap=1 src=Швейцарию n n \"die Schweiz\" f=43\nsrc=. . . .\n",
       "fahre in die Schweiz ."},
      {"a common noun: in stays", "src=иду base=и v v gehe f=11\nsrc=в p p in\nsrc=школу n n \"die Schule\" f=43\nsrc=. . . .\n",
       "gehe in die Schule ."},
      {"на and the means of transport: mit",
       "src=едем v v fahren f=12\nsrc=на p p auf\nsrc=поезде n n \"dem Zug\" f=61\nsrc=. . . .\n", "fahren mit dem Zug ."},
      {"на and where one works: zu and the dative",
       "src=иду v v gehe f=11\nsrc=на p p auf\nsrc=работу n n \"die Arbeit\" f=43\nsrc=. . . .\n", "gehe zu der Arbeit ."},
      {"an adjective turns with the article",
       "src=иду v v gehe f=11\nsrc=на p p auf\nsrc=новую a a \"die neue\" f=43\nsrc=работу n n Arbeit f=43\nsrc=. . . .\n",
       "gehe zu der neuen Arbeit ."},
      // Nouns with ä, ö, ü or ß match their lists as the text spells them.
      {"на and a means of transport with ß: mit",
       "src=едем v v fahren f=12\nsrc=на p p auf\nsrc=трамвае n n \"der Straßenbahn\" f=61\nsrc=. . . .\n",
       "fahren mit der Straßenbahn ."},
      {"на and an event with ü: zu and the dative",
       "src=иду v v gehe f=11\nsrc=на p p auf\nsrc=экзамен n n \"die Prüfung\" f=43\nsrc=. . . .\n", "gehe zu der Prüfung ."},
      // A day of the week is named with an and the dative.
      {"в and a day: an and the dative",
       "src=работаю v v arbeite f=11\nsrc=в p p in\nsrc=пятницу n n \"den Freitag\" f=43\nsrc=. . . .\n",
       "arbeite an dem Freitag ."},
      {"an adjective before the day turns with the article",
       "src=поедем v v fahren f=12\nsrc=в p p in\nsrc=следующий a a \"den nächsten\" f=41\nsrc=вторник n n Dienstag f=41\n"
       "src=. . . .\n",
       "fahren an dem nächsten Dienstag ."},
      {"a Russian plural German says in the singular turns too: am Wochenende",
       "src=поедем v v fahren f=12\nsrc=в p p in\nsrc=выходные n n \"das Wochenende\" f=42\nsrc=. . . .\n",
       "fahren an dem Wochenende ."},
      {"a German plural does not turn",
       "src=поедем v v fahren f=12\nsrc=в p p in\nsrc=выходные n n \"die Wochenenden\" f=42\nsrc=. . . .\n",
       "fahren in die Wochenenden ."},
      {"a day after a possessive keeps in: the group cannot turn",
       "src=поедем v v fahren f=12\nsrc=в p p in\nsrc=мой a a meinen f=41\nsrc=вторник n n Dienstag f=41\nsrc=. . . .\n",
       "fahren in meinen Dienstag ."},
      {"в and a day read as the prepositional: an, the group is the dative already",
       "src=закрыт v v geschlossen f=11\nsrc=в p p in\nsrc=воскресенье n n \"dem Sonntag\" f=64\nsrc=. . . .\n",
       "geschlossen an dem Sonntag ."},
      {"a neuter Russian day the synthesis gave the dative: an",
       "src=отдыхаем v v ruhen f=12\nsrc=в p p in\nsrc=воскресенье n n \"dem Sonntag\" f=44\nsrc=. . . .\n",
       "ruhen an dem Sonntag ."},
      {"в and another noun in the accusative: in stays",
       "src=иду v v gehe f=11\nsrc=в p p in\nsrc=кино n n \"das Kino\" f=44\nsrc=. . . .\n", "gehe in das Kino ."},
      // A place на names with an or in: the case stays.
      {"на and the sea where one goes: an and the accusative",
       "src=поедем v v fahren f=12\nsrc=на p p auf\nsrc=море n n \"das Meer\" f=44\nsrc=. . . .\n", "fahren an das Meer ."},
      {"на and the shore where one is: an and the dative",
       "src=сидим v v sitzen f=12\nsrc=на p p auf\nsrc=берегу n n \"dem Ufer\" f=61\nsrc=. . . .\n", "sitzen an dem Ufer ."},
      {"an adjective before the place: the preposition only",
       "src=живём v v leben f=12\nsrc=на p p auf\nsrc=самом a a \"dem äußersten\" f=61\nsrc=юге n n Süden f=61\n"
       "src=. . . .\n",
       "leben in dem äußersten Süden ."},
      {"на and the kitchen: in",
       "src=готовим v v kochen f=12\nsrc=на p p auf\nsrc=кухне n n \"der Küche\" f=63\nsrc=. . . .\n", "kochen in der Küche ."},
      // A time на names in the prepositional: in and the dative.
      {"на and a week one is in: in",
       "src=на p p auf\nsrc=прошлой a a \"der vorigen\" f=63\nsrc=неделе n n Woche f=63\nsrc=я n n ich\n"
       "src=был v v war f=01\nsrc=. . . .\n",
       "in der vorigen Woche ich war ."},
      {"на and the holidays: in",
       "src=отдыхали v v erholten f=02\nsrc=на p p auf\nsrc=каникулах n n \"den Ferien\" f=62\nsrc=. . . .\n",
       "erholten in den Ferien ."},
      {"на and a week one puts something off to: auf stays",
       "src=перенесли v v verlegten f=02\nsrc=на p p auf\nsrc=следующую a a \"die nächste\" f=43\n"
       "src=неделю n n Woche f=43\nsrc=. . . .\n",
       "verlegten auf die nächste Woche ."},
      // A day after an adjective of sequence names when: an and the dative.
      {"на and the next day: an and the dative",
       "src=на p p auf\nsrc=следующий a a \"den nächsten\" f=41\nsrc=день n n Tag f=41\nsrc=он n n er\n"
       "src=уехал v v fuhr f=01\nsrc=. . . .\n",
       "an dem nächsten Tag er fuhr ."},
      {"на and the next morning", "src=на p p auf\nsrc=другое a a \"den anderen\" f=44\nsrc=утро n n Morgen f=44\n"
       "src=. . . .\n",
       "an dem anderen Morgen ."},
      {"на and the whole day says for how long: auf stays",
       "src=взял v v nahm f=01\nsrc=на p p auf\nsrc=весь a a \"den ganzen\" f=41\nsrc=день n n Tag f=41\n"
       "src=. . . .\n",
       "nahm auf den ganzen Tag ."},
      {"в and a place of the на list: in stays",
       "src=прыгнул v v sprang f=01\nsrc=в p p in\nsrc=море n n \"das Meer\" f=44\nsrc=. . . .\n", "sprang in das Meer ."},
      {"на and a surface: auf stays",
       "src=кладу v v lege f=11\nsrc=на p p auf\nsrc=стол n n \"den Tisch\" f=41\nsrc=. . . .\n", "lege auf den Tisch ."},
  };
  // Every case runs inside this one test, and EXPECT_EQ does not stop the loop, so one failing
  // case still lets the later ones report.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds the case's sentence in the fixture, in the Russian-to-German direction, before the
    // pass reads it.
    Build(c.sentence, Direction::RussianToGerman);
    // Only this pass runs, so any change in the output comes from it alone. In на работу → zu der
    // Arbeit the same pass changes the preposition and the article's case, and in the next case
    // also the adjective ending (neue → neuen).
    PrepositionsBySense(sn);
    // The comparison covers the whole sentence, so the words the pass must leave alone, such as
    // the verb and the full stop, are checked too.
    EXPECT_EQ(GermanWords(sn), testkit::German(c.expected));
  }
}

// до is bis, which takes the accusative; before a group with an article
// German says bis zu and the dative.
TEST_F(GermanPrepositionsTest, BisZuBeforeNounGroup) {
  // Same layout as in BySense. The cases keep bis where no article follows: a name (bis Moskau), a
  // number (bis fünf Uhr) and a plural group (bis die Ferien). The last case checks that in with
  // an article is left untouched.
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;
  } cases[] = {
      {"a neuter group: bis zu dem",
       "src=работаю v v arbeite f=11\nsrc=до p p bis\nsrc=конца n n \"das Ende\" f=21\nsrc=недели n n \"der Woche\" f=23\n"
       "src=. . . .\n",
       "arbeite bis zu dem Ende der Woche ."},
      {"a masculine group", "src=дошли v v gegangen f=02\nsrc=до p p bis\nsrc=вокзала n n \"den Bahnhof\" f=21\nsrc=. . . .\n",
       "gegangen bis zu dem Bahnhof ."},
      {"a feminine group and its adjective turn",
       "src=читала v v gelesen f=03\nsrc=до p p bis\nsrc=поздней a a \"die späte\" f=23\nsrc=ночи n n Nacht f=23\n"
       "src=. . . .\n",
       "gelesen bis zu der späten Nacht ."},
      {"a name without an article: bis stays",
       "src=идёт v v geht f=31\nsrc=до p p bis\ncap=1 src=Москвы n n Moskau f=23\nsrc=. . . .\n", "geht bis Moskau ."},
      {"a number: bis stays",
       "src=работаю v v arbeite f=11\nsrc=до p p bis\nsrc=пяти a a fünf f=22\nsrc=часов n n Uhr f=22\nsrc=. . . .\n",
       "arbeite bis fünf Uhr ."},
      {"a plural group: bis stays",
       "src=ждали v v gewartet f=02\nsrc=до p p bis\nsrc=каникул n n \"die Ferien\" f=22\nsrc=. . . .\n",
       "gewartet bis die Ferien ."},
      {"another preposition with the article: left to its own step",
       "src=иду v v gehe f=11\nsrc=в p p in\nsrc=школу n n \"die Schule\" f=43\nsrc=. . . .\n", "gehe in die Schule ."},
  };
  // Each case is built, run through BisZuBeforeNounGroup alone and compared, with its name in the
  // failure trace.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, Direction::RussianToGerman);
    // Only the preposition and the following group change: das Ende becomes zu dem Ende, while the
    // genitive after it, der Woche, stays as it was.
    BisZuBeforeNounGroup(sn);
    EXPECT_EQ(GermanWords(sn), testkit::German(c.expected));
  }
}

}  // namespace
}  // namespace mireld
