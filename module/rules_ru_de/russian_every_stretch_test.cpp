/*
 * Runs EveryStretchOfTime over five sentences. A каждый group before a stretch of time gets tc=4,
 * with its f=11 pairs rewritten to 41, and counted каждые becomes all with one plural pair. A
 * preceding preposition, a noun outside the stretches of time, or каждые without a number leaves
 * the sentence as given.
 */
#include "module/rules_ru_de/russian_every_stretch.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianEveryStretchTest : public testkit::ContextCaseTest {};

TEST_F(RussianEveryStretchTest, EveryStretchOfTime) {
  // In the counted case only the каждые word changes; три and месяца keep their features because
  // AllForEvery edits that single word.
  RunPass(
      {
          {"каждый день beside a noun subject: the accusative, no nominative left",
           "src=письма n n Brief f=12\nsrc=проверяют v v prüf f=32\nsrc=каждый a a jed f=11,41\n"
           "src=день n n Tag f=11,41\nsrc=. . . .\n",
           "src=письма n n Brief f=12\nsrc=проверяют v v prüf f=32\nsrc=каждый a a jed tc=4 f=41,41\n"
           "src=день n n Tag tc=4 f=41,41\nsrc=. . . .\n"},
          {"counted: каждые is alle, the accusative plural",
           "src=каждые a a jed f=12,42\nsrc=три a a drei c32=2 f=12,42\nsrc=месяца n n Monat f=21\nsrc=. . . .\n",
           "src=каждые a a all tc=4 tg=2 f=42\nsrc=три a a drei c32=2 f=12,42\nsrc=месяца n n Monat f=21\nsrc=. . . .\n"},
          {"after a preposition: no time of its own",
           "src=в p p in c30=3\nsrc=каждый a a jed f=11,41\nsrc=день n n Tag f=11,41\nsrc=. . . .\n",
           "src=в p p in c30=3\nsrc=каждый a a jed f=11,41\nsrc=день n n Tag f=11,41\nsrc=. . . .\n"},
          {"a noun that is no stretch of time",
           "src=каждый a a jed f=11\nsrc=человек n n Mensch f=11\nsrc=знает v v weiß f=31\nsrc=. . . .\n",
           "src=каждый a a jed f=11\nsrc=человек n n Mensch f=11\nsrc=знает v v weiß f=31\nsrc=. . . .\n"},
          {"каждые without a number", "src=каждые a a jed f=12,42\nsrc=дни n n Tag f=12,42\nsrc=. . . .\n",
           "src=каждые a a jed f=12,42\nsrc=дни n n Tag f=12,42\nsrc=. . . .\n"},
      },
      testkit::Direction::RussianToGerman, &EveryStretchOfTime);
}

}  // namespace
}  // namespace mireld
