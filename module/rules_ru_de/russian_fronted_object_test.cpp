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
    RunPass(cases, testkit::Direction::RussianToGerman, &FrontedObjectAccusative);
  }
};

TEST_F(FrontedObjectTest, AGroupOpeningTheClauseBeforeItsVerbIsTheAccusative) {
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

}  // namespace
}  // namespace mireld
