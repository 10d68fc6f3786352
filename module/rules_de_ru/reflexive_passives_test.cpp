/*
 * Tests the two born-passive steps, each on sentences written one word per line in the test kit's
 * text form. Each case gives a description, the input sentence, the step to run and the sentence
 * expected after it. A case whose input and expected text are the same checks that the step leaves
 * that sentence alone, so a rule that fires too widely shows up as a difference.
 */
#include "module/rules_de_ru/reflexive_passives.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ReflexivePassivesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The cases cover werden and sein as the auxiliary, a participle without an f field that gains one
// from its subject noun, and a geschrieben passive whose lines must come out unchanged. Only the
// geboren line changes: its class letters, stem and k1 key are rewritten, while the auxiliary line
// stays as it was.
TEST_F(ReflexivePassivesTest, BornAsReflexive) {
  // Each case is, in order: description, input, the step to run, expected output.
  RunEdits({
      {"wurden geboren: the plural past of родиться (Meine Kinder wurden geboren → Мои дети родились)",
       "src=Kinder n n дет c30=1 f=12\nsrc=wurden base=werd d d *\nsrc=geboren base=gebär s v ро c30=3 k1=BI f=02\n"
       "src=. !! !! .\n",
       BornAsReflexive,
       "src=Kinder n n дет c30=1 f=12\nsrc=wurden base=werd d d *\nsrc=geboren base=gebär w w род c30=3 k1=08 f=02\n"
       "src=. !! !! .\n"},
      {"ist geboren tells of the past too, in the gender the participle holds (Sie ist geboren → Она родилась)",
       "src=Sie n n она c30=3 f=13\nsrc=ist base=sei d d *\nsrc=geboren base=gebär s v ро c30=3 k1=BI f=33\n"
       "src=. !! !! .\n",
       BornAsReflexive,
       "src=Sie n n она c30=3 f=13\nsrc=ist base=sei d d *\nsrc=geboren base=gebär w w род c30=3 k1=08 f=03\n"
       "src=. !! !! .\n"},
      {"without a gender the subject noun gives its Russian one (Die Tochter wurde geboren → Дочь родилась)",
       "src=Tochter n n доч c30=3 f=13\nsrc=wurde base=werd d d *\nsrc=geboren base=gebär s v ро c30=3 k1=BI\n"
       "src=. !! !! .\n",
       BornAsReflexive,
       "src=Tochter n n доч c30=3 f=13\nsrc=wurde base=werd d d *\nsrc=geboren base=gebär w w род c30=3 k1=08 f=03\n"
       "src=. !! !! .\n"},
      {"a passive of another verb stays (Das Buch wurde geschrieben → Книга была написана)",
       "src=Buch n n книг c30=3 f=14\nsrc=wurde base=werd d d *\nsrc=geschrieben base=schreib s v написа c30=3 f=03\n"
       "src=. !! !! .\n",
       BornAsReflexive,
       "src=Buch n n книг c30=3 f=14\nsrc=wurde base=werd d d *\nsrc=geschrieben base=schreib s v написа c30=3 f=03\n"
       "src=. !! !! .\n"},
  });
}

// Both conditions are needed for the move. In the first case du moves ahead of the rewritten
// participle. In the second case a noun (Tom) after a rewritten participle stays. So does er after
// a participle still in its unrewritten s v ро form, so that sentence must come out unchanged.
TEST_F(ReflexivePassivesTest, SubjectPronounBeforeBorn) {
  // The second case holds two clauses split by a comma, so each condition is checked within one
  // run.
  RunEdits({
      {"a question: Wann bist du geboren? → Когда ты родился?",
       "cap=1 src=Wann d d когда\nsrc=bist base=sei d d *\nsrc=geboren base=gebär w w род c30=3 k1=08 f=01\n"
       "src=du n n т f=11\nsrc=? !! !! ?\n",
       SubjectPronounBeforeBorn,
       "cap=1 src=Wann d d когда\nsrc=bist base=sei d d *\nsrc=du n n т f=11\n"
       "src=geboren base=gebär w w род c30=3 k1=08 f=01\nsrc=? !! !! ?\n"},
      {"a noun after it stays, as does a participle not yet rewritten: Wurde Tom geboren? / ist geboren er",
       "cap=1 src=Wurde base=werd d d *\nsrc=geboren base=gebär w w род c30=3 k1=08 f=01\nsrc=Tom n n Том c30=1 f=11\n"
       "src=, ** ** ,\nsrc=ist base=sei d d *\nsrc=geboren base=gebär s v ро c30=3 k1=BI f=31\n"
       "src=er n n он f=11\nsrc=? !! !! ?\n",
       SubjectPronounBeforeBorn,
       "cap=1 src=Wurde base=werd d d *\nsrc=geboren base=gebär w w род c30=3 k1=08 f=01\nsrc=Tom n n Том c30=1 f=11\n"
       "src=, ** ** ,\nsrc=ist base=sei d d *\nsrc=geboren base=gebär s v ро c30=3 k1=BI f=31\n"
       "src=er n n он f=11\nsrc=? !! !! ?\n"},
  });
}

}  // namespace
}  // namespace mireld
