/*
 * Checks both having passes. ShortFormOfHaving runs on sentences in the table format.
 * HabenForShortFormOfHaving is checked on the German text the sentence yields.
 */
#include "module/rules_ru_de/russian_having_short_forms.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianHavingShortFormsTest : public testkit::ContextCaseTest {};

// A short form reached from a nominative personal pronoun, over an adverb or over была, collapses
// to one reading: recht marked wc=s. After свои, the noun Rechte stays unchanged.
TEST_F(RussianHavingShortFormsTest, ShortFormOfHaving) {
  RunPass(
      {
          {"after a personal pronoun, an adverb between: the predicate recht",
           "cap=1 src=Вы n n Sie f=12\nsrc=совершенно d d völlig\nsrc=правы n n Rechte f=12 || src=правы a a recht\n"
           "src=. . . .\n",
           "cap=1 src=Вы n n Sie f=12\nsrc=совершенно d d völlig\nsrc=правы wc=s a a recht\nsrc=. . . .\n"},
          {"a past of быть between",
           "cap=1 src=Она n n sie f=13\nsrc=была v v war f=03\nsrc=права n n Rechte f=12\nsrc=. . . .\n",
           "cap=1 src=Она n n sie f=13\nsrc=была v v war f=03\nsrc=права wc=s a a recht\nsrc=. . . .\n"},
          {"after a noun or a possessive it is the noun",
           "src=знает v v kennt f=31\nsrc=свои a a seine f=42\nsrc=права n n Rechte f=42\nsrc=. . . .\n",
           "src=знает v v kennt f=31\nsrc=свои a a seine f=42\nsrc=права n n Rechte f=42\nsrc=. . . .\n"},
      },
      testkit::Direction::RussianToGerman, &ShortFormOfHaving);
}

// RunGermanText compares generated German text, so each case shows one sein form turned into
// haben. bist becomes hast and ist after the predicate becomes hat. waren becomes hatten, and a
// joined recht sein becomes recht haben. froh is not in the list and keeps bist.
TEST_F(RussianHavingShortFormsTest, HabenForShortFormOfHaving) {
  RunGermanText(HabenForShortFormOfHaving, {
      {"the copula before it", "src=ты n n du f=21\nsrc=* v v bist f=21\nwc=s src=прав a a recht\nsrc=. . . .\n",
       "du hast recht ."},
      {"the copula after it, in a clause with its verb last",
       "src=что 2 2 dass\nsrc=она n n sie f=13\nwc=s src=права a a recht\nsrc=* v v ist f=31\nsrc=. . . .\n",
       "dass sie recht hat ."},
      {"the past", "src=мы n n wir f=12\nsrc=были v v waren f=02\nwc=s src=неправы a a unrecht\nsrc=. . . .\n",
       "wir hatten unrecht ."},
      {"the future's sein joined to it",
       "src=ты n n du f=21\nsrc=будешь v v wirst f=21\nwc=s src=прав a a \"recht sein\"\nsrc=. . . .\n",
       "du wirst recht haben ."},
      {"another predicate keeps sein",
       "src=ты n n du f=21\nsrc=* v v bist f=21\nwc=s src=рад a a froh\nsrc=. . . .\n", "du bist froh ."},
  });
}

}  // namespace
}  // namespace mireld
