/*
 * Tests UmZuForChtoby and DassForChtobyWithPast each on its own, Russian to German. In every case
 * чтобы arrives with the German damit. UmZuForChtoby turns it into um when the first verb of its
 * clause is an infinitive such as победить or купить. DassForChtobyWithPast turns it into dass
 * after хочу, важно or просил меня, keeps damit after окно, and changes the past verb's features
 * to those of the subject found between чтобы and the verb.
 */
#include "module/rules_ru_de/russian_purpose_clauses.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianPurposeClausesTest : public testkit::ContextCaseTest {
 protected:
  // Runs only the pass given, so each test checks one step without the others.
  void Run(const std::vector<PassCase>& cases, void (*pass)(Sentence&)) {
    RunPass(cases, testkit::Direction::RussianToGerman, pass);
  }
};

// In the fourth case a comma follows чтобы at once, so the clause ends before купить, no verb is
// found and damit stays. The third case has a finite past verb, which this step leaves to
// DassForChtobyWithPast.
TEST_F(RussianPurposeClausesTest, UmZuForChtoby) {
  Run(
      {
          {"an infinitive: um",
           "src=я n n ich\nsrc=здесь d d hier\nsrc=, , , ,\nsrc=чтобы 2 2 damit\nsrc=победить v v siegen f=00\n"
           "src=. . . .\n",
           "src=я n n ich\nsrc=здесь d d hier\nsrc=, , , ,\nsrc=чтобы 2 2 um\nsrc=победить v v siegen f=00\n"
           "src=. . . .\n"},
          {"opening the sentence, an object before the infinitive",
           "src=чтобы 2 2 damit\nsrc=хлеб n n Brot f=41\nsrc=купить v v kaufen f=00\nsrc=, , , ,\n"
           "src=я n n ich\nsrc=пошёл v v ging f=01\nsrc=. . . .\n",
           "src=чтобы 2 2 um\nsrc=хлеб n n Brot f=41\nsrc=купить v v kaufen f=00\nsrc=, , , ,\n"
           "src=я n n ich\nsrc=пошёл v v ging f=01\nsrc=. . . .\n"},
          {"a finite verb: unchanged",
           "src=чтобы 2 2 damit\nsrc=ты n n du f=11\nsrc=пришёл v v kam f=01\nsrc=. . . .\n",
           "src=чтобы 2 2 damit\nsrc=ты n n du f=11\nsrc=пришёл v v kam f=01\nsrc=. . . .\n"},
          {"the infinitive of another clause: unchanged",
           "src=чтобы 2 2 damit\nsrc=, , , ,\nsrc=купить v v kaufen f=00\nsrc=. . . .\n",
           "src=чтобы 2 2 damit\nsrc=, , , ,\nsrc=купить v v kaufen f=00\nsrc=. . . .\n"},
      },
      &UmZuForChtoby);
}

// In the "object pronoun" case, WishBefore steps back over меня as a person after a wish and finds
// просил, a verb, so dass is chosen. In the "object noun" case окно is neither a verb nor a
// predicative word at the sentence start, so SetConjunction writes damit again. The "no subject"
// case finds no pronoun or nominative noun before было and falls back to the third person
// singular.
TEST_F(RussianPurposeClausesTest, DassForChtobyWithPast) {
  // вы resolves through PronounByNominative to the second person plural. дети, a nominative noun,
  // gives the third person with its own group number. важно counts as predicative because it opens
  // the sentence.
  Run(
      {
          {"after a verb of wishing: dass, the verb in the present of ты",
           "src=хочу v v will f=11\nsrc=, , , ,\nsrc=чтобы 2 2 damit\nsrc=ты n n du f=11\nsrc=пришёл v v komm f=01\n"
           "src=. . . .\n",
           "src=хочу v v will f=11\nsrc=, , , ,\nsrc=чтобы 2 2 dass\nsrc=ты n n du f=11\nsrc=пришёл v v komm f=21\n"
           "src=. . . .\n"},
          {"after a predicative word and with вы: dass, second person plural",
           "src=важно d d wichtig\nsrc=, , , ,\nsrc=чтобы 2 2 damit\nsrc=вы n n ihr f=12\n"
           "src=оставались w w bleib f=02\nsrc=. . . .\n",
           "src=важно d d wichtig\nsrc=, , , ,\nsrc=чтобы 2 2 dass\nsrc=вы n n ihr f=12\n"
           "src=оставались w w bleib f=22\nsrc=. . . .\n"},
          {"after an object noun: damit; a plural noun subject",
           "src=открыл v v öffnete f=01\nsrc=окно n n Fenster f=41\nsrc=, , , ,\nsrc=чтобы 2 2 damit\n"
           "src=дети n n Kinder f=12\nsrc=спали v v schlaf f=02\nsrc=. . . .\n",
           "src=открыл v v öffnete f=01\nsrc=окно n n Fenster f=41\nsrc=, , , ,\nsrc=чтобы 2 2 damit\n"
           "src=дети n n Kinder f=12\nsrc=спали v v schlaf f=32\nsrc=. . . .\n"},
          {"after a verb and its object pronoun: dass, first person",
           "src=просил v v bat f=01\nsrc=меня n n mich f=40\nsrc=, , , ,\nsrc=чтобы 2 2 damit\nsrc=я n n ich\n"
           "src=помог v v helf f=01\nsrc=. . . .\n",
           "src=просил v v bat f=01\nsrc=меня n n mich f=40\nsrc=, , , ,\nsrc=чтобы 2 2 dass\nsrc=я n n ich\n"
           "src=помог v v helf f=11\nsrc=. . . .\n"},
          {"no subject: the third person singular",
           "src=хочу v v will f=11\nsrc=, , , ,\nsrc=чтобы 2 2 damit\nsrc=было v v sei f=04\nsrc=тихо d d still\n"
           "src=. . . .\n",
           "src=хочу v v will f=11\nsrc=, , , ,\nsrc=чтобы 2 2 dass\nsrc=было v v sei f=31\nsrc=тихо d d still\n"
           "src=. . . .\n"},
          {"an infinitive: unchanged",
           "src=чтобы 2 2 damit\nsrc=купить v v kaufen f=00\nsrc=. . . .\n",
           "src=чтобы 2 2 damit\nsrc=купить v v kaufen f=00\nsrc=. . . .\n"},
      },
      &DassForChtobyWithPast);
}

}  // namespace
}  // namespace mireld
