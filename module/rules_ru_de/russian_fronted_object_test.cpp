/*
 * Runs the two passes declared in russian_fronted_object.h on Russian-to-German sentences written
 * as reading lines and compares each result with the expected lines. FrontedObjectTest drives
 * FrontedObjectAccusative and SpanOfTimeTest drives SpanOfTimeAccusative, each through its own Run
 * helper. For each pass, one test lists groups whose pairs shrink to the accusative and another
 * lists groups that must come out unchanged. A line's f= field lists the word's feature pairs, the
 * only thing the passes change.
 */
#include "module/rules_ru_de/russian_fronted_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class FrontedObjectTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases) {
    // Every case goes through RunPass with the direction fixed, so a case list names only
    // sentences.
    RunPass(cases, testkit::Direction::RussianToGerman, &FrontedObjectAccusative);
  }
};

TEST_F(FrontedObjectTest, AGroupOpeningTheClauseBeforeItsVerbIsTheAccusative) {
  // Only the words from the group's start to its noun lose pairs. Этих shows a pair being
  // rewritten, not only kept (f=22,62 becomes f=42). The inserted man line, which has no src=, and
  // the adverb вчера are stepped over before the group. города, a genitive attribute after the
  // noun, keeps f=21 because the pass looks past it for the verb and leaves it alone. The group
  // after the comma counts as opening its clause.
  Run({
      {"the verb right after it",
       "cap=1 src=Жителей sem=о n n Bewohner f=22,42\nsrc=предупредили v v warn f=02\nsrc=. . . .\n",
       "cap=1 src=Жителей sem=о n n Bewohner f=42\nsrc=предупредили v v warn f=02\nsrc=. . . .\n"},
      {"an adjective with it, a subject pronoun and не before the verb",
       "cap=1 src=Этих a a dies f=22,62\nsrc=людей sem=о n n Menschen f=22,42\nsrc=я n n ich\n"
       "src=не d d nicht\nsrc=знаю v v kenn iv=4 f=11\nsrc=. . . .\n",
       "cap=1 src=Этих a a dies f=42\nsrc=людей sem=о n n Menschen f=42\nsrc=я n n ich\n"
       "src=не d d nicht\nsrc=знаю v v kenn iv=4 f=11\nsrc=. . . .\n"},
      {"after the man a rule put before it",
       "ec2=0 n n man c30=1 c32=1 f=11\nsrc=жителей sem=о n n Bewohner f=22,42\nsrc=предупредили v v warn f=01\n"
       "src=. . . .\n",
       "ec2=0 n n man c30=1 c32=1 f=11\nsrc=жителей sem=о n n Bewohner f=42\nsrc=предупредили v v warn f=01\n"
       "src=. . . .\n"},
      {"after an adverb and man; a genitive attribute after it keeps its case",
       "src=вчера d d gestern\nec2=0 n n man c30=1 c32=1 f=11\nsrc=жителей sem=о n n Bewohner f=22,42\n"
       "src=города n n Stadt f=21\nsrc=предупредили v v warn f=01\nsrc=. . . .\n",
       "src=вчера d d gestern\nec2=0 n n man c30=1 c32=1 f=11\nsrc=жителей sem=о n n Bewohner f=42\n"
       "src=города n n Stadt f=21\nsrc=предупредили v v warn f=01\nsrc=. . . .\n"},
      {"after a comma, the subject after the verb",
       "src=а c c aber\nsrc=, , , ,\nsrc=студентов sem=о n n Studenten f=22,42\n"
       "src=встретил v v empfang iv=4 f=01\nsrc=декан sem=о n n Dekan f=11\nsrc=. . . .\n",
       "src=а c c aber\nsrc=, , , ,\nsrc=студентов sem=о n n Studenten f=42\n"
       "src=встретил v v empfang iv=4 f=01\nsrc=декан sem=о n n Dekan f=11\nsrc=. . . .\n"},
  });
}

TEST_F(FrontedObjectTest, OtherGroupsKeepTheirCases) {
  // Each case must come out unchanged. After the group, the pass looks for the first word that is
  // neither an adverb nor a subject pronoun. было is the form of быть that is turned away. The
  // object of помогали is in the dative, a case the pass does not accept. газеты may be
  // nominative. After его comes брат, not a verb. In the last case у opens the sentence, so детей
  // does not open a clause.
  Run({
      {"a verb without an accusative object (there were no people)",
       "src=людей sem=о n n Menschen f=22,42\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=. . . .\n",
       "src=людей sem=о n n Menschen f=22,42\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=. . . .\n"},
      {"a verb whose object is in the dative",
       "src=детей sem=о n n Kinder f=22,42\nsrc=помогали v v helf iv=3 f=02\nsrc=. . . .\n",
       "src=детей sem=о n n Kinder f=22,42\nsrc=помогали v v helf iv=3 f=02\nsrc=. . . .\n"},
      {"a form that may be the nominative: the subject",
       "src=газеты n n Zeitungen f=12,42,21\nsrc=пишут v v schreib iv=4 f=32\nsrc=. . . .\n",
       "src=газеты n n Zeitungen f=12,42,21\nsrc=пишут v v schreib iv=4 f=32\nsrc=. . . .\n"},
      {"a noun after it: a possessor, not an object",
       "src=его n n er f=20,40\nsrc=брат sem=о n n Bruder f=11\nsrc=видел v v seh iv=4 f=01\nsrc=. . . .\n",
       "src=его n n er f=20,40\nsrc=брат sem=о n n Bruder f=11\nsrc=видел v v seh iv=4 f=01\nsrc=. . . .\n"},
      {"not opening its clause: after a preposition",
       "src=у p p bei\nsrc=детей sem=о n n Kinder f=22,42\nsrc=просят v v bitt iv=4 f=32\nsrc=. . . .\n",
       "src=у p p bei\nsrc=детей sem=о n n Kinder f=22,42\nsrc=просят v v bitt iv=4 f=32\nsrc=. . . .\n"},
  });
}

class SpanOfTimeTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases) {
    // Same RunPass call with SpanOfTimeAccusative as the pass.
    RunPass(cases, testkit::Direction::RussianToGerman, &SpanOfTimeAccusative);
  }
};

// A group of весь, каждый, целый in a clause with a subject pronoun of its
// own says how long or how often: the accusative.
TEST_F(SpanOfTimeTest, AGroupOfTimeBesideASubjectPronounIsTheAccusative) {
  // The group runs from its quantifier over any adjectives to its noun, and every word in it keeps
  // only accusative pairs. The subject pronoun may stand before or after the group, or may be the
  // weather noun whose German is es.
  Run({
      {"after the verb",
       "src=я n n ich\nsrc=работал v v arbeit f=01\nsrc=весь a a ganz f=11,41\nsrc=день n n Tag f=11,41\n"
       "src=. . . .\n",
       "src=я n n ich\nsrc=работал v v arbeit f=01\nsrc=весь a a ganz f=41\nsrc=день n n Tag f=41\nsrc=. . . .\n"},
      {"opening the sentence, the pronoun after it",
       "cap=1 src=Каждый a a jed f=11,41\nsrc=вечер n n Abend f=11,41\nsrc=мы n n wir\n"
       "src=гуляем v v spazier f=12\nsrc=. . . .\n",
       "cap=1 src=Каждый a a jed f=41\nsrc=вечер n n Abend f=41\nsrc=мы n n wir\nsrc=гуляем v v spazier f=12\n"
       "src=. . . .\n"},
      {"the noun of the weather that the weather step made es is the subject",
       "src=весь a a ganz f=11,41\nsrc=день n n Tag f=11,41\nsrc=дождь n n es f=11\nsrc=шёл v v regn f=01\n"
       "src=. . . .\n",
       "src=весь a a ganz f=41\nsrc=день n n Tag f=41\nsrc=дождь n n es f=11\nsrc=шёл v v regn f=01\n"
       "src=. . . .\n"},
      {"an adjective between",
       "src=он n n er\nsrc=спал v v schlaf f=01\nsrc=целый a a ganz f=11,41\nsrc=долгий a a lang f=11,41\n"
       "src=час n n Stunde f=11,41\nsrc=. . . .\n",
       "src=он n n er\nsrc=спал v v schlaf f=01\nsrc=целый a a ganz f=41\nsrc=долгий a a lang f=41\n"
       "src=час n n Stunde f=41\nsrc=. . . .\n"},
  });
}

TEST_F(SpanOfTimeTest, OtherGroupsKeepTheirCases) {
  // Nothing changes unless the group's own clause has a subject pronoun. In the second case я
  // stands in the clause before the comma. через puts the group after a preposition. бывает, read
  // as a noun with no pairs, is not counted as one.
  Run({
      {"no subject pronoun: the group may be the subject",
       "cap=1 src=Весь a a ganz f=11,41\nsrc=день n n Tag f=11,41\nsrc=был v v sei f=01\n"
       "src=солнечным a a sonnig f=51\nsrc=. . . .\n",
       "cap=1 src=Весь a a ganz f=11,41\nsrc=день n n Tag f=11,41\nsrc=был v v sei f=01\n"
       "src=солнечным a a sonnig f=51\nsrc=. . . .\n"},
      {"the pronoun in another clause",
       "src=я n n ich\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=весь a a ganz f=11,41\n"
       "src=город n n Stadt f=11,41\nsrc=спит v v schläft f=31\nsrc=. . . .\n",
       "src=я n n ich\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=весь a a ganz f=11,41\n"
       "src=город n n Stadt f=11,41\nsrc=спит v v schläft f=31\nsrc=. . . .\n"},
      {"after a preposition",
       "src=я n n ich\nsrc=шёл v v ging f=01\nsrc=через p p durch\nsrc=весь a a ganz f=11,41\n"
       "src=город n n Stadt f=11,41\nsrc=. . . .\n",
       "src=я n n ich\nsrc=шёл v v ging f=01\nsrc=через p p durch\nsrc=весь a a ganz f=11,41\n"
       "src=город n n Stadt f=11,41\nsrc=. . . .\n"},
      {"an unknown word without pairs is no subject pronoun",
       "cap=1 src=Каждый a a jed f=11,41\nsrc=день n n Tag f=11,41\nsrc=бывает n n *\n"
       "src=тысяча n n Tausend f=11\nsrc=. . . .\n",
       "cap=1 src=Каждый a a jed f=11,41\nsrc=день n n Tag f=11,41\nsrc=бывает n n *\n"
       "src=тысяча n n Tausend f=11\nsrc=. . . .\n"},
  });
}

}  // namespace
}  // namespace mireld
