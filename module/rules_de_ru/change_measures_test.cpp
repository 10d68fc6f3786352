/*
 * Tests AufAsLevelReached and UmOneAsDifference on word tables. The rewrites need the bases sink,
 * steig, wachs and verkürz to count as change verbs, and the stay cases need spring and geh not
 * to.
 */
#include "module/rules_de_ru/change_measures.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ChangeMeasuresTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Six cases: three rewrites and three that stay. Each stay case breaks one condition the step
// checks: a numeral after auf, a change verb, and a change verb in the same clause.
TEST_F(ChangeMeasuresTest, AufAsLevelReached) {
  // In the first case auf turns into до, with c30 going from 6 to 2, while the um earlier in the
  // clause is left as it was, since this step rewrites only von. The third case shows the move:
  // rund, an adverb between auf and 84, ends up before auf. The last case puts stieg before a
  // comma, so the clause of auf holds only sprang.
  RunEdits({
      {"auf before a number with a verb of change is до with the genitive (auf 2 Millionen gesunken)",
       "src=um p p на c30=4 c32=4\nsrc=3 a a 3 c30=\\x02\nsrc=Prozent base=Prozent n n процент f=44\n"
       "src=auf p p на c30=6 c32=3\nsrc=2 a a 2 c30=\\x02\nsrc=Millionen base=Million n n миллион f=32\n"
       "src=gesunken base=sink v v сниз\nsrc=. !! !! .\n",
       AufAsLevelReached,
       "src=um p p на c30=4 c32=4\nsrc=3 a a 3 c30=\\x02\nsrc=Prozent base=Prozent n n процент f=44\n"
       "src=auf p p до c30=2 c32=3\nsrc=2 a a 2 c30=\\x02\nsrc=Millionen base=Million n n миллион f=32\n"
       "src=gesunken base=sink v v сниз\nsrc=. !! !! .\n"},
      {"von before a number earlier in the clause is the level left, с (stieg von 20 auf 25 Euro)",
       "src=stieg base=steig v v поднял\nsrc=von p p от c30=2 c32=3\nsrc=20 a a 20 c30=\\x02\n"
       "src=auf p p на c30=6 c32=3\nsrc=25 a a 25 c30=\\x02\nsrc=Euro base=Euro n n евро f=32\nsrc=. !! !! .\n",
       AufAsLevelReached,
       "src=stieg base=steig v v поднял\nsrc=von p p с c30=2 c32=3\nsrc=20 a a 20 c30=\\x02\n"
       "src=auf p p до c30=2 c32=3\nsrc=25 a a 25 c30=\\x02\nsrc=Euro base=Euro n n евро f=32\nsrc=. !! !! .\n"},
      {"a word of degree goes before the preposition (auf rund 84 Millionen: примерно до)",
       "src=wuchs base=wachs v v рос\nsrc=auf p p на c30=6 c32=3\nsrc=rund d d примерно\nsrc=84 a a 84 c30=\\x02\n"
       "src=Millionen base=Million n n миллион f=32\nsrc=. !! !! .\n",
       AufAsLevelReached,
       "src=wuchs base=wachs v v рос\nsrc=rund d d примерно\nsrc=auf p p до c30=2 c32=3\nsrc=84 a a 84 c30=\\x02\n"
       "src=Millionen base=Million n n миллион f=32\nsrc=. !! !! .\n"},
      {"auf before an article stays на (auf den Berg gestiegen)",
       "src=stieg base=steig v v поднял\nsrc=auf p p на c30=4 c32=4\nsrc=den t d * f=41\n"
       "src=Berg base=Berg n n гор f=41\nsrc=. !! !! .\n",
       AufAsLevelReached,
       "src=stieg base=steig v v поднял\nsrc=auf p p на c30=4 c32=4\nsrc=den t d * f=41\n"
       "src=Berg base=Berg n n гор f=41\nsrc=. !! !! .\n"},
      {"with no verb of change auf stays (sprang auf zwei Stühle)",
       "src=sprang base=spring v v прыгнул\nsrc=auf p p на c30=4 c32=4\nsrc=zwei a a дв c30=\\x02\n"
       "src=Stühle base=Stuhl n n стул f=42\nsrc=. !! !! .\n",
       AufAsLevelReached,
       "src=sprang base=spring v v прыгнул\nsrc=auf p p на c30=4 c32=4\nsrc=zwei a a дв c30=\\x02\n"
       "src=Stühle base=Stuhl n n стул f=42\nsrc=. !! !! .\n"},
      {"a verb of change in the clause before the comma does not count",
       "src=stieg base=steig v v поднял\nsrc=, ** ** ,\nsrc=sprang base=spring v v прыгнул\n"
       "src=auf p p на c30=4 c32=4\nsrc=zwei a a дв c30=\\x02\nsrc=Stühle base=Stuhl n n стул f=42\nsrc=. !! !! .\n",
       AufAsLevelReached,
       "src=stieg base=steig v v поднял\nsrc=, ** ** ,\nsrc=sprang base=spring v v прыгнул\n"
       "src=auf p p на c30=4 c32=4\nsrc=zwei a a дв c30=\\x02\nsrc=Stühle base=Stuhl n n стул f=42\nsrc=. !! !! .\n"},
  });
}

// Three cases for um: one rewrite and two that stay, one without a change verb and one with den
// where an ein form is needed.
TEST_F(ChangeMeasuresTest, UmOneAsDifference) {
  // In the first case um becomes на, with c30 going from 2 to 4, and eine is written unsaid, its
  // class fields turning into d d; Stunde keeps its own features. The change verb stands after the
  // group, so the clause search must look on both sides of um.
  RunEdits({
      {"um eine Stunde with a verb of change is на, ein unsaid (um eine Stunde verkürzt)",
       "src=wurde base=werd v v *\nsrc=um p p вокруг c30=2 c32=4\nsrc=eine t d * f=43\n"
       "src=Stunde base=Stunde n n час f=43\nsrc=verkürzt base=verkürz v v сокращ\nsrc=. !! !! .\n",
       UmOneAsDifference,
       "src=wurde base=werd v v *\nsrc=um p p на c30=4 c32=4\nsrc=eine d d * f=43\n"
       "src=Stunde base=Stunde n n час f=43\nsrc=verkürzt base=verkürz v v сокращ\nsrc=. !! !! .\n"},
      {"without a verb of change um stays вокруг (um einen See herum gegangen)",
       "src=gingen base=geh v v пошли\nsrc=um p p вокруг c30=2 c32=4\nsrc=einen t d * f=41\n"
       "src=See base=See n n озер f=41\nsrc=. !! !! .\n",
       UmOneAsDifference,
       "src=gingen base=geh v v пошли\nsrc=um p p вокруг c30=2 c32=4\nsrc=einen t d * f=41\n"
       "src=See base=See n n озер f=41\nsrc=. !! !! .\n"},
      {"um before the definite article stays (um den Tisch gewachsen)",
       "src=wuchs base=wachs v v рос\nsrc=um p p вокруг c30=2 c32=4\nsrc=den t d * f=41\n"
       "src=Tisch base=Tisch n n стол f=41\nsrc=. !! !! .\n",
       UmOneAsDifference,
       "src=wuchs base=wachs v v рос\nsrc=um p p вокруг c30=2 c32=4\nsrc=den t d * f=41\n"
       "src=Tisch base=Tisch n n стол f=41\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
