/*
 * Tests four rewriting steps through RunEdits, one TEST_F each: PreferLowerCaseWordAtStart,
 * SubjectPronounBeforeVerb, HabenOfPossession and ImpersonalEs. Each case gives a title, the input
 * with one line per word and its readings split by ||, the step, and the expected text. An
 * expectation equal to the input means the step must change nothing.
 */
#include "module/rules_de_ru/russian_order_steps.h"

#include <gtest/gtest.h>

#include "module/rules_de_ru/impersonal_es.h"
#include "module/rules_de_ru/possession_steps.h"
#include "module/rules_de_ru/sentence_start_readings.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ConstructionStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(ConstructionStepsTest, LowerCaseWordAtStart) {
  // For Ich, the lower-case reading with base ich wins and the capital noun reading is deleted.
  // Hast keeps its verb reading because du, a subject pronoun, follows it. Essen keeps both
  // readings: the sentence ends with a full stop, and ist is neither a subject nor an object
  // pronoun. Dann carries no cap=1, so the step returns at once and the capital Ich after it is
  // never looked at.
  RunEdits({
      {"the pronoun, not the noun das Ich",
       "cap=1 src=Ich base=Ich n n я c30=3 c32=4 f=14 || src=Ich base=ich n n я c30=1 c32=1 f=11\n"
       "v v рад f=11\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart, "cap=1 src=Ich base=ich n n я c30=1 c32=1 f=11\nv v рад f=11\nsrc=. d d .\n"},
      {"a verb before a subject pronoun, not the noun die Hast",
       "cap=1 src=Hast base=Hast n n гонк c30=3 c32=3 f=13 || src=Hast base=hab v v име vk=h f=21\n"
       "src=du base=du n n ты f=11\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart, "cap=1 src=Hast base=hab v v име vk=h f=21\nsrc=du base=du n n ты f=11\nsrc=. d d .\n"},
      {"a verb reading before a noun keeps the noun",
       "cap=1 src=Essen base=Essen n n еда c30=3 f=14 || src=Essen base=ess v v е f=32\n"
       "src=ist base=sei v v * f=31\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart,
       "cap=1 src=Essen base=Essen n n еда c30=3 f=14 || src=Essen base=ess v v е f=32\n"
       "src=ist base=sei v v * f=31\nsrc=. d d .\n"},
      {"a word in the middle of the sentence is not looked at",
       "src=Dann base=dann d d затем\ncap=1 src=Ich base=Ich n n я c30=3 f=14 || src=Ich base=ich n n я f=11\n"
       "src=. d d .\n",
       PreferLowerCaseWordAtStart,
       "src=Dann base=dann d d затем\ncap=1 src=Ich base=Ich n n я c30=3 f=14 || src=Ich base=ich n n я f=11\n"
       "src=. d d .\n"},
  });
}

TEST_F(ConstructionStepsTest, SubjectPronounBeforeVerb) {
  // komme and ich both carry f=11, so the pronoun moves before the verb. With nicht before
  // arbeite, the target steps back over it. Kommst is word 1 but the sentence ends with ?, so the
  // pronoun still moves, while Gehen wir ends with ! and stays. sah carries f=11 against sie of
  // another person, and es with f=44 is no subject, so both stay.
  RunEdits({
      {"verb second, pronoun after it",
       "src=Morgen d d завтра\nsrc=komme v v прид f=11\nsrc=ich n n я f=11\nsrc=. d d .\n",
       SubjectPronounBeforeVerb, "src=Morgen d d завтра\nsrc=ich n n я f=11\nsrc=komme v v прид f=11\nsrc=. d d .\n"},
      {"before the negation moved in front of the verb",
       "src=Heute d d сегодня\nsrc=nicht d d не\nsrc=arbeite v v работа f=11\nsrc=ich n n я f=11\nsrc=. d d .\n",
       SubjectPronounBeforeVerb,
       "src=Heute d d сегодня\nsrc=ich n n я f=11\nsrc=nicht d d не\nsrc=arbeite v v работа f=11\nsrc=. d d .\n"},
      {"a question that opens with the verb",
       "src=Kommst v v прид f=21\nsrc=du n n ты f=11\nsrc=? d d ?\n", SubjectPronounBeforeVerb,
       "src=du n n ты f=11\nsrc=Kommst v v прид f=21\nsrc=? d d ?\n"},
      {"an exclamation that opens with the verb stays",
       "src=Gehen v v пойд f=12\nsrc=wir n n мы f=12\nsrc=! d d !\n", SubjectPronounBeforeVerb,
       "src=Gehen v v пойд f=12\nsrc=wir n n мы f=12\nsrc=! d d !\n"},
      {"a pronoun of another person is the object",
       "src=Dann d d затем\nsrc=sah v v вид f=11\nsrc=sie n n она f=13\nsrc=. d d .\n", SubjectPronounBeforeVerb,
       "src=Dann d d затем\nsrc=sah v v вид f=11\nsrc=sie n n она f=13\nsrc=. d d .\n"},
      {"an accusative pronoun stays",
       "src=Dann d d затем\nsrc=sieht v v вид f=31\nsrc=es n n его f=44\nsrc=. d d .\n", SubjectPronounBeforeVerb,
       "src=Dann d d затем\nsrc=sieht v v вид f=31\nsrc=es n n его f=44\nsrc=. d d .\n"},
  });
}

TEST_F(ConstructionStepsTest, HabenOfPossession) {
  // Per the expectations, the possessor becomes у меня or у Том. haben turns into * in a present
  // statement, была in the past, есть in a question and нет with kein. kein then becomes unsaid
  // and its object takes tc=2, the genitive; otherwise the object gains tc=1. haben with a
  // participle, known or not, and a group opened by Welche stay.
  RunEdits({
      {"pronoun possessor, present statement: no verb",
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11 ; p p * c30=4 c32=4\nsrc=einen t t * f=41\n"
       "src=Hund n n собак c30=3 c32=1 f=41\nsrc=. d d .\n",
       HabenOfPossession,
       "src=ich d d \"у меня\" f=11\nsrc=habe d d * vk=h f=11 ; p p * c30=4 c32=4\nsrc=einen t t * f=41\n"
       "src=Hund n n собак c30=3 c32=1 tc=1 f=41\nsrc=. d d .\n"},
      {"noun possessor, past: the verb agrees with the object",
       "src=Tom n n Том c30=1 c32=1 f=11\nsrc=hatte v v име vk=h f=31\nsrc=eine t t * f=43\n"
       "src=Katze n n кошк c30=3 c32=3 f=43\nsrc=. d d .\n",
       HabenOfPossession,
       "src=Tom n n \"у Том\" c30=1 c32=1 tc=2 f=11\nsrc=hatte d d была vk=h f=31\nsrc=eine t t * f=43\n"
       "src=Katze n n кошк c30=3 c32=3 tc=1 f=43\nsrc=. d d .\n"},
      {"a question keeps есть",
       "src=du n n ты f=11\ncap=1 src=Hast v v име vk=h f=21\nsrc=Zeit n n врем c30=4 c32=3 f=43\nsrc=? d d ?\n",
       HabenOfPossession,
       "src=du d d \"у тебя\" f=11\ncap=1 src=Hast d d есть vk=h f=21\nsrc=Zeit n n врем c30=4 c32=3 tc=1 f=43\n"
       "src=? d d ?\n"},
      {"kein: нет, kein left out, the object genitive",
       "src=Tom n n Том c30=1 c32=1 f=11\nsrc=hat v v \"не име\" vk=h f=31\nsrc=keine t t никак f=43\n"
       "src=Chance n n шанс c30=1 c32=3 f=43\nsrc=. d d .\n",
       HabenOfPossession,
       "src=Tom n n \"у Том\" c30=1 c32=1 tc=2 f=11\nsrc=hat d d нет vk=h f=31\nsrc=keine d d * f=43\n"
       "src=Chance n n шанс c30=1 c32=3 tc=2 f=43\nsrc=. d d .\n"},
      {"haben as an auxiliary is left alone",
       "src=ich n n я f=11\nsrc=habe v v * vk=h f=11\nsrc=Buch n n книг c30=3 c32=4 f=44\n"
       "src=gelesen v v чита pk=g\nsrc=. d d .\n",
       HabenOfPossession,
       "src=ich n n я f=11\nsrc=habe v v * vk=h f=11\nsrc=Buch n n книг c30=3 c32=4 f=44\n"
       "src=gelesen v v чита pk=g\nsrc=. d d .\n"},
      {"a participle the dictionaries lack after the object",
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11\nsrc=Zimmer n n комнат c30=3 c32=4 f=44\n"
       "span=0 src=reserviert \"\" \"\" reserviert\nsrc=. d d .\n",
       HabenOfPossession,
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11\nsrc=Zimmer n n комнат c30=3 c32=4 f=44\n"
       "span=0 src=reserviert \"\" \"\" reserviert\nsrc=. d d .\n"},
      {"a question word opening the group asks for the object",
       "src=Welche t t как f=13\nsrc=Nummer n n номер c30=1 c32=3 f=13\nsrc=hat v v име vk=h f=31\n"
       "src=die t t * f=13\nsrc=Feuerwehr n n пожарн c30=3 c32=3 f=13\nsrc=? d d ?\n",
       HabenOfPossession,
       "src=Welche t t как f=13\nsrc=Nummer n n номер c30=1 c32=3 f=13\nsrc=hat v v име vk=h f=31\n"
       "src=die t t * f=13\nsrc=Feuerwehr n n пожарн c30=3 c32=3 f=13\nsrc=? d d ?\n"},
  });
}

TEST_F(ConstructionStepsTest, ImpersonalEs) {
  // es followed by ist and an adjective becomes unsaid, ist gains tg=4, and the adjective becomes
  // важно of class d. Before another verb, only es turns unsaid. es before a noun group, and es
  // with f=44 after weiß, stay.
  RunEdits({
      {"es ist with an adjective: the -о form",
       "cap=1 src=Es n n оно f=14\nsrc=ist v v * f=31\nsrc=wichtig a a важн\nsrc=. d d .\n", ImpersonalEs,
       "cap=1 src=Es d d * f=14\nsrc=ist v v * tg=4 f=31\nsrc=wichtig d d важно\nsrc=. d d .\n"},
      {"a verb other than sein: es left out",
       "cap=1 src=Es n n оно f=14\nsrc=scheint v v кажет f=31\nsrc=. d d .\n", ImpersonalEs,
       "cap=1 src=Es d d * f=14\nsrc=scheint v v кажет f=31\nsrc=. d d .\n"},
      {"es ist with a noun group stays",
       "src=es n n оно f=14\nsrc=ist v v * f=31\nsrc=gutes a a хорош f=14\nsrc=Buch n n книг f=14\n"
       "src=. d d .\n",
       ImpersonalEs,
       "src=es n n оно f=14\nsrc=ist v v * f=31\nsrc=gutes a a хорош f=14\nsrc=Buch n n книг f=14\n"
       "src=. d d .\n"},
      {"an accusative es stays",
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=es n n его f=44\nsrc=. d d .\n", ImpersonalEs,
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=es n n его f=44\nsrc=. d d .\n"},
  });
}

}  // namespace
}  // namespace mireld
