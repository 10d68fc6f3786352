/*
 * Checks the three ihr passes on word tables written one word per line, with || between the
 * readings of one word. Each RunEdits case gives a name, the input, the pass and the expected
 * table. A case the pass must not decide repeats its input unchanged.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/possessive_readings.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using PossessiveReadingsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The ending form ihre loses its first reading and keeps only ее. Bare ihr in was ihr versteht is
// no ending form, so both readings stay.
TEST_F(PossessiveReadingsTest, IhrWithEndingIsPossessive) {
  RunEdits({
      {"ihre before its noun is no pronoun",
       "cap=1 src=Alle base=all a a вс\nsrc=ihre base=ihr n n в c30=2 f=12 || src=ihre base=ihr a d ее\n"
       "src=Worte n n слов f=12\nsrc=. !! !! .\n",
       IhrWithEndingIsPossessive,
       "cap=1 src=Alle base=all a a вс\nsrc=ihre base=ihr a d ее\nsrc=Worte n n слов f=12\nsrc=. !! !! .\n"},
      {"ihr without an ending may be the pronoun",
       "src=was c c что\nsrc=ihr base=ihr n n в c30=2 f=12 || src=ihr base=ihr a d ее\nsrc=versteht v v понима f=22\n"
       "src=. !! !! .\n",
       IhrWithEndingIsPossessive,
       "src=was c c что\nsrc=ihr base=ihr n n в c30=2 f=12 || src=ihr base=ihr a d ее\nsrc=versteht v v понима f=22\n"
       "src=. !! !! .\n"},
  });
}

// Ihre after Maria, whose text starts with a letter, keeps only ваш, rewritten as Ваш. After a
// full stop it counts as a sentence start and keeps both readings, ваш still lower case.
TEST_F(PossessiveReadingsTest, PoliteIhrInsideSentence) {
  RunEdits({
      {"Ihre inside the sentence is Ваш with its capital",
       "cap=1 src=Ist base=sei v v *\nsrc=Maria n n Мари f=11\nsrc=Ihre base=Ihr t r ваш k1=72 || src=Ihre base=ihr t d ее\n"
       "src=Schwester n n сестр f=13\nsrc=? !! !! ?\n",
       PoliteIhrInsideSentence,
       "cap=1 src=Ist base=sei v v *\nsrc=Maria n n Мари f=11\nsrc=Ihre base=Ihr t r Ваш k1=72\n"
       "src=Schwester n n сестр f=13\nsrc=? !! !! ?\n"},
      {"after a full stop Ihr starts a sentence",
       "src=gut d d хорошо\nsrc=. !! !! .\nsrc=Ihre base=Ihr t r ваш k1=72 || src=Ihre base=ihr t d ее\n"
       "src=Mutter n n мат f=13\n",
       PoliteIhrInsideSentence,
       "src=gut d d хорошо\nsrc=. !! !! .\nsrc=Ihre base=Ihr t r ваш k1=72 || src=Ihre base=ihr t d ее\n"
       "src=Mutter n n мат f=13\n"},
  });
}

// Mann is a noun with its capital and nothing later is polite, so only ее stays. Sie at word 7
// makes PoliteLater true and the pass returns at once. seid is no adjective or noun, so Ihr seid
// müde is left alone.
TEST_F(PossessiveReadingsTest, IhrAtStartIsHer) {
  RunEdits({
      {"Ihr at the start before its noun is её",
       "cap=1 src=Ihr base=Ihr t r ваш k1=72 || src=Ihr base=ihr t d ее\nsrc=Mann base=Mann n n муж f=11\n"
       "src=ist base=sei v v *\nsrc=. !! !! .\n",
       IhrAtStartIsHer,
       "cap=1 src=Ihr base=ihr t d ее\nsrc=Mann base=Mann n n муж f=11\nsrc=ist base=sei v v *\nsrc=. !! !! .\n"},
      {"a sentence that says Sie keeps Ваш",
       "cap=1 src=Ihr base=Ihr t r ваш k1=72 || src=Ihr base=ihr t d ее\nsrc=Pass base=Pass n n паспорт f=11\n"
       "src=, ** ** ,\nsrc=bitte d d пожалуйста\nsrc=, ** ** ,\nsrc=zeigen v v покаж f=32\nsrc=Sie n n Вы f=12\n"
       "src=! !! !! !\n",
       IhrAtStartIsHer,
       "cap=1 src=Ihr base=Ihr t r ваш k1=72 || src=Ihr base=ihr t d ее\nsrc=Pass base=Pass n n паспорт f=11\n"
       "src=, ** ** ,\nsrc=bitte d d пожалуйста\nsrc=, ** ** ,\nsrc=zeigen v v покаж f=32\nsrc=Sie n n Вы f=12\n"
       "src=! !! !! !\n"},
      {"Ihr before a verb is the pronoun",
       "cap=1 src=Ihr base=ihr n n в c30=2 f=12 || src=Ihr base=ihr t d ее\nsrc=seid base=sei v v *\n"
       "src=müde a a устал\nsrc=. !! !! .\n",
       IhrAtStartIsHer,
       "cap=1 src=Ihr base=ihr n n в c30=2 f=12 || src=Ihr base=ihr t d ее\nsrc=seid base=sei v v *\n"
       "src=müde a a устал\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
