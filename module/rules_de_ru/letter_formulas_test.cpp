/*
 * Tests AdverbOfAFormula with RunEdits cases of a name, input rows, the rule and expected rows.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/letter_formulas.h"

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using LetterFormulasTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(LetterFormulasTest, AdverbOfAFormula) {
  // Only the first case changes. There geehrt matches the row for sehr, so Sehr's Russian is
  // replaced. The second case has müde after sehr, which matches no row, so it stays очень.
  RunEdits({
      {"Sehr geehrte Frau: sehr writes nothing",
       "cap=1 src=Sehr d d очень\nsrc=geehrte base=geehrt a a уважаем f=13\nsrc=Frau n n госпож f=13\nsrc=, d d ,\n",
       AdverbOfAFormula,
       "cap=1 src=Sehr d d *\nsrc=geehrte base=geehrt a a уважаем f=13\nsrc=Frau n n госпож f=13\nsrc=, d d ,\n"},
      {"sehr before another adjective stays очень",
       "src=ist v v *\nsrc=sehr d d очень\nsrc=müde base=müde a a устал\nsrc=. d d .\n", AdverbOfAFormula,
       "src=ist v v *\nsrc=sehr d d очень\nsrc=müde base=müde a a устал\nsrc=. d d .\n"},
  });
}

}  // namespace
}  // namespace mireld
