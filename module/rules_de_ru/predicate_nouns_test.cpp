/*
 * Checks PredicateNounIsNominative on sentences in the fixture's text form. Where the pass
 * applies, it cuts the f= list of each word in the group to its nominative pair: f=13,43 becomes
 * f=13, and f=13,33,43 becomes f=13. Cases whose output equals their input assert that the clause
 * or group is left alone.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/predicate_nouns.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using PredicateNounsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In the first case, Lüge before ist and ein Spiel after für ihn are both narrowed, while ihn
// keeps f=41. In the second, Maria, the possessive Ihre and both readings of Schwester lose all
// pairs but f=13. In the third, auf governs a group that starts at the possessor Toms (f=21), so
// Feier keeps all four pairs.
TEST_F(PredicateNounsTest, PredicateNounIsNominative) {
  // A clause with lesen and gegangen beside ist is no copula clause, so Tom and Buch keep both
  // pairs. In the last case, only the relative clause after the comma has ist as its only verb;
  // Mann belongs to the clause of sehe and keeps f=41.
  RunEdits({
      {"the group after sein and a prepositional phrase",
       "cap=1 src=Lüge base=Lüge n n лож f=13,43\nsrc=ist base=sei v v *\nsrc=für base=für p p для\n"
       "src=ihn base=ihn n n него f=41\nsrc=ein base=ein t t *\ncap=1 src=Spiel base=Spiel n n игр f=14,44\n"
       "src=. !! !! .\n",
       PredicateNounIsNominative,
       "cap=1 src=Lüge base=Lüge n n лож f=13\nsrc=ist base=sei v v *\nsrc=für base=für p p для\n"
       "src=ihn base=ihn n n него f=41\nsrc=ein base=ein t t *\ncap=1 src=Spiel base=Spiel n n игр f=14\n"
       "src=. !! !! .\n"},
      {"a possessive and every reading of the noun",
       "src=Ist base=sei v v *\ncap=1 src=Maria base=Maria n n Мари f=13,33,43\nsrc=Ihre base=Ihr a r ваш f=13,43\n"
       "cap=1 src=Schwester base=Schwester n n сестр f=13,43 || src=Schwester base=Schwester n n медсестр f=13,43\n"
       "src=? !! !! ?\n",
       PredicateNounIsNominative,
       "src=Ist base=sei v v *\ncap=1 src=Maria base=Maria n n Мари f=13\nsrc=Ihre base=Ihr a r ваш f=13\n"
       "cap=1 src=Schwester base=Schwester n n сестр f=13 || src=Schwester base=Schwester n n медсестр f=13\n"
       "src=? !! !! ?\n"},
      {"a group after a preposition stays, with its possessor before the noun",
       "src=war base=sei v v *\nsrc=auf base=auf p p на\ncap=1 src=Toms base=Tom n n Том f=21\n"
       "cap=1 src=Feier base=Feier n n праздник f=13,33,43,23\nsrc=. !! !! .\n",
       PredicateNounIsNominative,
       "src=war base=sei v v *\nsrc=auf base=auf p p на\ncap=1 src=Toms base=Tom n n Том f=21\n"
       "cap=1 src=Feier base=Feier n n праздник f=13,33,43,23\nsrc=. !! !! .\n"},
      {"a clause with another verb stays",
       "cap=1 src=Tom base=Tom n n Том f=11,41\nsrc=ist base=sei v v *\nsrc=ein base=ein t t *\n"
       "cap=1 src=Buch base=Buch n n книг f=14,44\nsrc=lesen base=les v v чита\nsrc=gegangen base=geh v v пош\n"
       "src=. !! !! .\n",
       PredicateNounIsNominative,
       "cap=1 src=Tom base=Tom n n Том f=11,41\nsrc=ist base=sei v v *\nsrc=ein base=ein t t *\n"
       "cap=1 src=Buch base=Buch n n книг f=14,44\nsrc=lesen base=les v v чита\nsrc=gegangen base=geh v v пош\n"
       "src=. !! !! .\n"},
      {"only the clause of sein",
       "src=ich base=ich n n я f=11\nsrc=sehe base=seh v v виж\nsrc=den base=der t t *\n"
       "cap=1 src=Mann base=Mann n n мужчин f=41\nsrc=, ** ** ,\nsrc=der base=der n n который f=11\n"
       "src=müde base=müde a a устал\nsrc=ist base=sei v v *\nsrc=. !! !! .\n",
       PredicateNounIsNominative,
       "src=ich base=ich n n я f=11\nsrc=sehe base=seh v v виж\nsrc=den base=der t t *\n"
       "cap=1 src=Mann base=Mann n n мужчин f=41\nsrc=, ** ** ,\nsrc=der base=der n n который f=11\n"
       "src=müde base=müde a a устал\nsrc=ist base=sei v v *\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
