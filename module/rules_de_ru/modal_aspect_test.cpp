/*
 * Runs ImperfectiveAfterModal on seven sentences. In the first four the perfective reading of the
 * infinitive is dropped: negated dürfen, müssen with keinen, a negated passive participle, and the
 * adverb oft. In the last three both readings stay: nicht können, the future with werden, and a
 * negation that belongs to another clause.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/modal_aspect.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ModalAspectTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The order of the two readings varies from case to case. The reading that survives is copied
// unchanged from the input, so the step only removes readings and never edits the one it keeps.
TEST_F(ModalAspectTest, ImperfectiveAfterModal) {
  // In the keinen case there is no nicht, so the negation that frees from the act is found in
  // keinen alone. können is not one of the forbidding modals, and its clause has no adverb of a
  // repeated act, so nicht können leaves both readings for the word rules. werde is marked vk=w
  // where the modals carry vk=m, and ModalOfClause finds no modal, so even immer changes nothing.
  // In the last case the comma ends the clause of muss, so the nicht after weil lies outside it
  // and does not count.
  RunEdits({
      {"nicht dürfen forbids: the imperfective",
       "src=Sie n n Вы f=12\nsrc=nicht d d не\nsrc=dürfen base=dürf v v мо vk=m f=32\nsrc=Gerät n n прибор f=44\n"
       "src=öffnen wc=m v v открыва c30=0 f=00 || src=öffnen wc=m v v откр c30=3 f=00\nsrc=. . . .\n",
       ImperfectiveAfterModal,
       "src=Sie n n Вы f=12\nsrc=nicht d d не\nsrc=dürfen base=dürf v v мо vk=m f=32\nsrc=Gerät n n прибор f=44\n"
       "src=öffnen wc=m v v открыва c30=0 f=00\nsrc=. . . .\n"},
      {"kein with müssen frees from the act",
       "src=Du n n ты f=21\nsrc=musst base=müss v s долж vk=m f=21\nsrc=keinen a a никак\nsrc=Brief n n письм f=41\n"
       "src=schreiben wc=m v v написа c30=3 f=00 || src=schreiben wc=m v v писа c30=0 f=00\nsrc=. . . .\n",
       ImperfectiveAfterModal,
       "src=Du n n ты f=21\nsrc=musst base=müss v s долж vk=m f=21\nsrc=keinen a a никак\nsrc=Brief n n письм f=41\n"
       "src=schreiben wc=m v v писа c30=0 f=00\nsrc=. . . .\n"},
      {"the passive infinitive too",
       "src=Tür n n двер f=13\nsrc=nicht d d не\nsrc=darf base=dürf v v мо vk=m f=31\n"
       "src=geöffnet wc=m w v откр c30=3 pk=g f=00 || src=geöffnet wc=m w v открыва c30=0 pk=g f=00\n"
       "src=werden \\0 \\0 * vk=w\nsrc=. . . .\n",
       ImperfectiveAfterModal,
       "src=Tür n n двер f=13\nsrc=nicht d d не\nsrc=darf base=dürf v v мо vk=m f=31\n"
       "src=geöffnet wc=m w v открыва c30=0 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. . . .\n"},
      {"an adverb of a repeated act, with any modal",
       "src=Wir n n мы f=12\nsrc=können base=könn v v мо vk=m f=12\nsrc=oft d d часто\nsrc=Fenster n n окн f=42\n"
       "src=putzen wc=m v v мы c30=0 f=00 || src=putzen wc=m v v вымы c30=3 f=00\nsrc=. . . .\n",
       ImperfectiveAfterModal,
       "src=Wir n n мы f=12\nsrc=können base=könn v v мо vk=m f=12\nsrc=oft d d часто\nsrc=Fenster n n окн f=42\n"
       "src=putzen wc=m v v мы c30=0 f=00\nsrc=. . . .\n"},
      {"nicht können says it cannot be done: both stay for the word rules",
       "src=Ich n n я f=11\nsrc=kann base=könn v v мо vk=m f=11\nsrc=Fenster n n окн f=44\nsrc=nicht d d не\n"
       "src=öffnen wc=m v v открыва c30=0 f=00 || src=öffnen wc=m v v откр c30=3 f=00\nsrc=. . . .\n",
       ImperfectiveAfterModal,
       "src=Ich n n я f=11\nsrc=kann base=könn v v мо vk=m f=11\nsrc=Fenster n n окн f=44\nsrc=nicht d d не\n"
       "src=öffnen wc=m v v открыва c30=0 f=00 || src=öffnen wc=m v v откр c30=3 f=00\nsrc=. . . .\n"},
      {"the future with werden is no modal",
       "src=Ich n n я f=11\nsrc=werde base=werd v v * vk=w f=11\nsrc=immer d d всегда\n"
       "src=lesen wc=m v v чита c30=0 f=00 || src=lesen wc=m v v прочита c30=3 f=00\nsrc=. . . .\n",
       ImperfectiveAfterModal,
       "src=Ich n n я f=11\nsrc=werde base=werd v v * vk=w f=11\nsrc=immer d d всегда\n"
       "src=lesen wc=m v v чита c30=0 f=00 || src=lesen wc=m v v прочита c30=3 f=00\nsrc=. . . .\n"},
      {"the negation of another clause does not count",
       "src=Ich n n я f=11\nsrc=muss base=müss v s долж vk=m f=11\nsrc=Brief n n письм f=41\n"
       "src=schreiben wc=m v v написа c30=3 f=00 || src=schreiben wc=m v v писа c30=0 f=00\nsrc=, ** ** ,\n"
       "src=weil 2 2 потому_что\nsrc=er n n он f=11\nsrc=nicht d d не\nsrc=kommt v v придет f=31\nsrc=. . . .\n",
       ImperfectiveAfterModal,
       "src=Ich n n я f=11\nsrc=muss base=müss v s долж vk=m f=11\nsrc=Brief n n письм f=41\n"
       "src=schreiben wc=m v v написа c30=3 f=00 || src=schreiben wc=m v v писа c30=0 f=00\nsrc=, ** ** ,\n"
       "src=weil 2 2 потому_что\nsrc=er n n он f=11\nsrc=nicht d d не\nsrc=kommt v v придет f=31\nsrc=. . . .\n"},
  });
}

}  // namespace
}  // namespace mireld
