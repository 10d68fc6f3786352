/*
 * Tests the four question steps, using one word per line with the step and the expected table for
 * each case. Most steps get a case it changes and a case it leaves alone.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/question_steps.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using QuestionStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// When the group is the object, tc=4 is added to both welch- and the noun. Welche Frau hat
// gewonnen has no subject after the noun, and Welche Farbe ist has the copula, so both stay the
// same.
TEST_F(QuestionStepsTest, WelchGroupAsObject) {
  RunEdits({
      {"a subject pronoun after an auxiliary Russian leaves out",
       "cap=1 src=Welches a r как\nsrc=Spiel n n игр c30=3\nsrc=habt d d *\nsrc=ihr n n вы f=12\n"
       "src=ausgewählt v v выб f=02\nsrc=? !! !! ?\n",
       WelchGroupAsObject,
       "cap=1 src=Welches a r как tc=4\nsrc=Spiel n n игр c30=3 tc=4\nsrc=habt d d *\nsrc=ihr n n вы f=12\n"
       "src=ausgewählt v v выб f=02\nsrc=? !! !! ?\n"},
      {"the subject pronoun already before the verb, or a nominative noun after it",
       "cap=1 src=Welche a r как\nsrc=Zeitung n n газет c30=3\nsrc=liest v v чита f=31\nsrc=dein a r тво f=11\n"
       "src=Vater n n отц f=11\nsrc=? !! !! ?\n",
       WelchGroupAsObject,
       "cap=1 src=Welche a r как tc=4\nsrc=Zeitung n n газет c30=3 tc=4\nsrc=liest v v чита f=31\n"
       "src=dein a r тво f=11\nsrc=Vater n n отц f=11\nsrc=? !! !! ?\n"},
      {"the group is the subject when no other follows",
       "cap=1 src=Welche a r как\nsrc=Frau n n женщин c30=3\nsrc=hat d d *\nsrc=gewonnen v v выигра f=03\n"
       "src=? !! !! ?\n",
       WelchGroupAsObject,
       "cap=1 src=Welche a r как\nsrc=Frau n n женщин c30=3\nsrc=hat d d *\nsrc=gewonnen v v выигра f=03\n"
       "src=? !! !! ?\n"},
      {"with the copula it is the predicate",
       "cap=1 src=Welche a r как\nsrc=Farbe n n цвет c30=1\nsrc=ist v v * vk=s f=31\nsrc=dein a r тво f=14\n"
       "src=Auto n n машин f=14\nsrc=? !! !! ?\n",
       WelchGroupAsObject,
       "cap=1 src=Welche a r как\nsrc=Farbe n n цвет c30=1\nsrc=ist v v * vk=s f=31\nsrc=dein a r тво f=14\n"
       "src=Auto n n машин f=14\nsrc=? !! !! ?\n"},
  });
}

// Wie and alt take сколько and лет, and deine Tochter both gain tc=3. With war, which is not a
// present of sein, nothing changes.
TEST_F(QuestionStepsTest, WieAltAsSkolkoLet) {
  RunEdits({
      {"сколько лет and the dative",
       "cap=1 src=Wie d d как\nsrc=alt d d старо\nsrc=ist v v * vk=s f=31\nsrc=deine a r тво f=13\n"
       "src=Tochter n n доч f=13\nsrc=? !! !! ?\n",
       WieAltAsSkolkoLet,
       "cap=1 src=Wie d d сколько\nsrc=alt d d лет\nsrc=ist v v * vk=s f=31\nsrc=deine a r тво tc=3 f=13\n"
       "src=Tochter n n доч tc=3 f=13\nsrc=? !! !! ?\n"},
      {"the past and another adjective are left alone",
       "cap=1 src=Wie d d как\nsrc=alt d d старо\nsrc=war v v был vk=s f=01\nsrc=Tom n n Том f=11\n"
       "src=? !! !! ?\n",
       WieAltAsSkolkoLet,
       "cap=1 src=Wie d d как\nsrc=alt d d старо\nsrc=war v v был vk=s f=01\nsrc=Tom n n Том f=11\n"
       "src=? !! !! ?\n"},
  });
}

// The class columns of the rewritten pronoun go from n n to d d in the expected output. c30=5
// after mit gives кем, and c30=6 after über gives чем. Without a preposition before it, Wem stays
// кому.
TEST_F(QuestionStepsTest, QuestionPronounAfterPreposition) {
  RunEdits({
      {"wem after mit: the instrumental кем",
       "cap=1 src=Mit p p с c30=5\nsrc=wem n n кому f=31\nsrc=hast d d *\nsrc=du n n ты f=11\nsrc=? !! !! ?\n",
       QuestionPronounAfterPreposition,
       "cap=1 src=Mit p p с c30=5\nsrc=wem d d кем f=31\nsrc=hast d d *\nsrc=du n n ты f=11\nsrc=? !! !! ?\n"},
      {"was after о: the prepositional чем",
       "cap=1 src=Über p p о c30=6\nsrc=was n n что f=34\nsrc=denkst v v дума f=21\nsrc=? !! !! ?\n",
       QuestionPronounAfterPreposition,
       "cap=1 src=Über p p о c30=6\nsrc=was d d чем f=34\nsrc=denkst v v дума f=21\nsrc=? !! !! ?\n"},
      {"without a preposition the word stays",
       "cap=1 src=Wem n n кому f=31\nsrc=gehört v v принадлеж f=31\nsrc=das n n эт f=14\nsrc=? !! !! ?\n",
       QuestionPronounAfterPreposition,
       "cap=1 src=Wem n n кому f=31\nsrc=gehört v v принадлеж f=31\nsrc=das n n эт f=14\nsrc=? !! !! ?\n"},
  });
}

// Was before kostet becomes сколько and changes class in the same way. macht is not a price verb,
// so что is kept.
TEST_F(QuestionStepsTest, WasKostetAsSkolko) {
  RunEdits({
      {"was with kosten asks сколько",
       "cap=1 src=Was n n что f=14\nsrc=kostet base=kost v v сто f=31\nsrc=das n n эт f=14\nsrc=? !! !! ?\n",
       WasKostetAsSkolko,
       "cap=1 src=Was d d сколько f=14\nsrc=kostet base=kost v v сто f=31\nsrc=das n n эт f=14\nsrc=? !! !! ?\n"},
      {"another verb keeps что",
       "cap=1 src=Was n n что f=14\nsrc=macht base=mach v v дела f=31\nsrc=Tom n n Том f=11\nsrc=? !! !! ?\n",
       WasKostetAsSkolko,
       "cap=1 src=Was n n что f=14\nsrc=macht base=mach v v дела f=31\nsrc=Tom n n Том f=11\nsrc=? !! !! ?\n"},
  });
}

}  // namespace
}  // namespace mireld
