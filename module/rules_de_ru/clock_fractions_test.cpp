/*
 * Runs ClockFraction over sentences built from text and compares the edited sentence with the
 * expected text. In that text a blanked word reads d d *, and a fixed word takes class d d with
 * its Russian text, quoted when it holds a space. The cases cover um with the ordinal, the wrap
 * from twelve to one, digits with the cardinal, the bare nominative with Uhr blanked, and words
 * that must stay.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/clock_fractions.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ClockFractionsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(ClockFractionsTest, ClockFraction) {
  // The last case holds three untouched spots in one sentence: gegen blocks the fraction, leer is
  // no hour, and im Viertel has no hour after it.
  RunEdits({
      {"um halb acht: в половине and the ordinal of the hour named (в половине восьмого)",
       "src=um p p вокруг c30=2 c32=4\nsrc=halb a a наполовину\nsrc=acht a a восем c30=\\x02\nsrc=. d d .\n",
       ClockFraction,
       "src=um d d * c30=2 c32=4\nsrc=halb d d \"в половине\"\nsrc=acht d d восьмого c30=\\x02\nsrc=. d d .\n"},
      {"Viertel nach counts the hour after the named one, twelve going to one",
       "src=um p p вокруг c30=2 c32=4\nsrc=Viertel n n четверт f=33\nsrc=nach p p после c30=3\n"
       "src=zwölf a a двенадцат c30=\\x02\nsrc=. d d .\n",
       ClockFraction,
       "src=um d d * c30=2 c32=4\nsrc=Viertel d d \"в четверть\" f=33\nsrc=nach d d * c30=3\n"
       "src=zwölf d d первого c30=\\x02\nsrc=. d d .\n"},
      {"Viertel vor in digits: без четверти and the cardinal (без четверти три)",
       "src=um p p вокруг c30=2 c32=4\nsrc=Viertel n n четверт f=33\nsrc=vor p p перед c30=5\n"
       "src=3 a a 3 c30=\\x02\nsrc=. d d .\n",
       ClockFraction,
       "src=um d d * c30=2 c32=4\nsrc=Viertel d d \"без четверти\" f=33\nsrc=vor d d * c30=5\n"
       "src=3 d d три c30=\\x02\nsrc=. d d .\n"},
      {"no preposition: the nominative (Es ist halb zwei: половина второго), an Uhr after it unsaid",
       "src=ist v v есть\nsrc=halb a a наполовину\nsrc=zwei a a дв c30=\\x02\nsrc=Uhr base=Uhr n n час f=43\n"
       "src=. d d .\n",
       ClockFraction,
       "src=ist v v есть\nsrc=halb d d половина\nsrc=zwei d d второго c30=\\x02\nsrc=Uhr base=Uhr d d * f=43\n"
       "src=. d d .\n"},
      {"after another preposition, before no hour, and Viertel as a quarter of a town stay",
       "src=gegen p p против c30=4\nsrc=halb a a наполовину\nsrc=zehn a a десят c30=\\x02\nsrc=, d d ,\n"
       "src=halb a a наполовину\nsrc=leer a a пуст\nsrc=, d d ,\nsrc=im p p в c30=6\nsrc=Viertel n n четверт f=33\n"
       "src=. d d .\n",
       ClockFraction,
       "src=gegen p p против c30=4\nsrc=halb a a наполовину\nsrc=zehn a a десят c30=\\x02\nsrc=, d d ,\n"
       "src=halb a a наполовину\nsrc=leer a a пуст\nsrc=, d d ,\nsrc=im p p в c30=6\nsrc=Viertel n n четверт f=33\n"
       "src=. d d .\n"},
  });
}

}  // namespace
}  // namespace mireld
