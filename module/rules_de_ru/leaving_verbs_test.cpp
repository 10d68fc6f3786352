/*
 * Tests LassenWithoutInfinitive with RunEdits cases of a name, the input rows, the rule and the
 * expected rows. A word's alternative readings are joined by || on one row. Only the first and
 * last cases expect readings to be dropped.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/leaving_verbs.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using LeavingVerbsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(LeavingVerbsTest, LassenWithoutInfinitive) {
  // In the last case gehen may be an infinitive, but it stands past the comma, so the list is
  // still cut to the reading matching the row. In the second and third cases, schlafen and sich in
  // the same clause leave both readings.
  RunEdits({
      {"no infinitive: the readings of оставить and оставлять: Lass das!",
       "src=Lass base=lass v v позвол c30=3 || src=Lass base=lass v v оставля c30=0 || "
       "src=Lass base=lass v v остав c30=3\nsrc=das n n это\nsrc=! !! !! !\n",
       LassenWithoutInfinitive,
       "src=Lass base=lass v v оставля c30=0 || src=Lass base=lass v v остав c30=3\nsrc=das n n это\nsrc=! !! !! !\n"},
      {"an infinitive in its clause lets: Lass mich schlafen",
       "src=Lass base=lass v v позвол c30=3 || src=Lass base=lass v v остав c30=3\nsrc=mich n n меня\n"
       "src=schlafen v v спа fc=43\nsrc=! !! !! !\n",
       LassenWithoutInfinitive,
       "src=Lass base=lass v v позвол c30=3 || src=Lass base=lass v v остав c30=3\nsrc=mich n n меня\n"
       "src=schlafen v v спа fc=43\nsrc=! !! !! !\n"},
      {"sich says what can be done: Die Tür lässt sich leicht ...",
       "src=Tür n n двер f=13\nsrc=lässt base=lass v v позвол c30=3 || src=lässt base=lass v v остав c30=3\n"
       "src=sich n n себя\nsrc=leicht d d легко\nsrc=. !! !! .\n",
       LassenWithoutInfinitive,
       "src=Tür n n двер f=13\nsrc=lässt base=lass v v позвол c30=3 || src=lässt base=lass v v остав c30=3\n"
       "src=sich n n себя\nsrc=leicht d d легко\nsrc=. !! !! .\n"},
      {"an infinitive of another clause does not count: Lass das, wir müssen gehen",
       "src=Lass base=lass v v позвол c30=3 || src=Lass base=lass v v остав c30=3\nsrc=das n n это\n"
       "src=, ** ** ,\nsrc=wir n n мы\nsrc=gehen v v идти fc=43\nsrc=! !! !! !\n",
       LassenWithoutInfinitive,
       "src=Lass base=lass v v остав c30=3\nsrc=das n n это\nsrc=, ** ** ,\nsrc=wir n n мы\n"
       "src=gehen v v идти fc=43\nsrc=! !! !! !\n"},
  });
}

}  // namespace
}  // namespace mireld
