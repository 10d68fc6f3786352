/*
 * Runs WurdeForPastPassive alone, without the clause order, so the words keep their input order in
 * the expected text. A past of sein becomes wurde or wurden only with a short participle after it.
 * That participle needs a listed base and a German participle shape, and the clause needs another
 * word that says more.
 */
#include "module/rules_ru_de/german_past_passive.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanPastPassiveTest : public testkit::ContextCaseTest {};

TEST_F(GermanPastPassiveTest, WurdeForPastPassive) {
  // The negative cases each miss one condition. Die Tür war verschlossen has nothing more in its
  // clause. Krank has no participle shape, though вчера says more. Offen ends like a strong
  // participle but has neither the participle prefix nor an inseparable one.
  RunGermanText(WurdeForPastPassive, {
      {"a phrase of time: wurde",
       "src=дом n n \"das Haus\" f=11\nsrc=был v v war f=01\nwc=s src=построен base=построенн a a gebaut\n"
       "src=в p p in\nsrc=году n n \"dem Jahr\" f=61\nsrc=. . . .\n",
       "das Haus wurde gebaut in dem Jahr ."},
      {"an agent in the instrumental, the plural: wurden",
       "src=письма n n \"die Briefe\" f=12\nsrc=были v v waren f=02\n"
       "wc=s src=подписаны base=подписанн a a unterschrieben\nsrc=директором n n \"dem Direktor\" f=51\nsrc=. . . .\n",
       "die Briefe wurden unterschrieben dem Direktor ."},
      {"the neuter read as an adverb becomes the predicate",
       "src=письмо n n \"der Brief\" f=14\nsrc=было v v war f=04\nsrc=написано base=написанн d d geschrieben\n"
       "src=вчера d d gestern\nsrc=. . . .\n",
       "der Brief wurde geschrieben gestern ."},
      {"nothing more in the clause: the state stays",
       "src=дверь n n \"die Tür\" f=13\nsrc=была v v war f=03\nwc=s src=закрыта base=закрыт a a verschlossen\n"
       "src=. . . .\n",
       "die Tür war verschlossen ."},
      {"a short adjective is no participle",
       "src=он n n er f=11\nsrc=был v v war f=01\nwc=s src=болен base=боль a a krank\nsrc=вчера d d gestern\n"
       "src=. . . .\n",
       "er war krank gestern ."},
      {"a form in -en that is no participle",
       "src=окно n n \"das Fenster\" f=14\nsrc=было v v war f=04\nwc=s src=открыто base=открыт a a offen\n"
       "src=весь a a \"den ganzen\" f=41\nsrc=день n n Tag f=41\nsrc=вчера d d gestern\nsrc=. . . .\n",
       "das Fenster war offen den ganzen Tag gestern ."},
  });
}

}  // namespace
}  // namespace mireld
