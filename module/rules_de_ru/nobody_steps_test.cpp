/*
 * Checks NobodyIsThere and KeinerAsNikto by running each on sentences given one word per line and
 * comparing the edited lines with the expected ones.
 */
#include "module/rules_de_ru/nobody_steps.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using NobodyStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// When the rule fires, both niemand and sein are rewritten and their codes change to d d: niemand
// becomes никого, ist becomes нет, and war becomes не было with its k1 dropped.
TEST_F(NobodyStepsTest, NobodyIsThere) {
  // With sein before niemand, никого is moved in front of ist. A predicate adjective or a
  // participle after sein says what, not where or when. So Niemand ist perfekt and Niemand ist
  // gekommen must stay, the latter even though its ist carries *.
  RunEdits({
      {"Niemand ist hier: никого нет",
       "src=Niemand base=niemand n n никто c30=1 c32=1 f=11\nsrc=ist base=sei v v не c30=0 f=31\n"
       "src=hier base=hier d d здесь\nsrc=. !! !! .\n",
       NobodyIsThere,
       "src=Niemand base=niemand d d никого c30=1 c32=1 f=11\nsrc=ist base=sei d d нет c30=0 f=31\n"
       "src=hier base=hier d d здесь\nsrc=. !! !! .\n"},
      {"the past, a place after a preposition: Niemand war im Büro → Никого не было в офисе",
       "src=Niemand base=niemand n n никто c30=1 c32=1 f=11\nsrc=war base=sei v v \"не б\" c30=0 k1=дб f=01\n"
       "src=im base=im p p в c30=6\nsrc=Büro base=Büro n n офис c30=1 f=34\nsrc=. !! !! .\n",
       NobodyIsThere,
       "src=Niemand base=niemand d d никого c30=1 c32=1 f=11\nsrc=war base=sei d d \"не было\" c30=0 f=01\n"
       "src=im base=im p p в c30=6\nsrc=Büro base=Büro n n офис c30=1 f=34\nsrc=. !! !! .\n"},
      {"sein before niemand: никого goes before нет",
       "src=Heute base=heute d d сегодня\nsrc=ist base=sei v v не c30=0 f=31\n"
       "src=niemand base=niemand n n никто c30=1 c32=1 f=11\nsrc=hier base=hier d d здесь\nsrc=. !! !! .\n",
       NobodyIsThere,
       "src=Heute base=heute d d сегодня\nsrc=niemand base=niemand d d никого c30=1 c32=1 f=11\n"
       "src=ist base=sei d d нет c30=0 f=31\nsrc=hier base=hier d d здесь\nsrc=. !! !! .\n"},
      {"a predicate says what: Niemand ist perfekt stays",
       "src=Niemand base=niemand n n никто c30=1 c32=1 f=11\nsrc=ist base=sei v v не c30=0 f=31\n"
       "src=perfekt base=perfekt a a идеальн\nsrc=. !! !! .\n",
       NobodyIsThere,
       "src=Niemand base=niemand n n никто c30=1 c32=1 f=11\nsrc=ist base=sei v v не c30=0 f=31\n"
       "src=perfekt base=perfekt a a идеальн\nsrc=. !! !! .\n"},
      {"a perfect with sein stays: Niemand ist gekommen",
       "src=Niemand base=niemand n n никто c30=1 c32=1 f=11\nsrc=ist base=sei d d * c30=0 f=31\n"
       "src=gekommen base=komm v v \"не приш\" f=01\nsrc=. !! !! .\n",
       NobodyIsThere,
       "src=Niemand base=niemand n n никто c30=1 c32=1 f=11\nsrc=ist base=sei d d * c30=0 f=31\n"
       "src=gekommen base=komm v v \"не приш\" f=01\nsrc=. !! !! .\n"},
  });
}

// Only keiner standing alone becomes никто, its codes turned to d d while its c32 is kept.
TEST_F(NobodyStepsTest, KeinerAsNikto) {
  // In mit keiner Frau, keiner follows a preposition and precedes a noun, and either of these
  // keeps the form никак.
  RunEdits({
      {"keiner alone before its verb: Keiner hat mir geholfen → Никто не помог мне",
       "src=Keiner base=keiner t r никак c32=3\nsrc=hat base=hab d d * c30=0 f=31\n"
       "src=geholfen base=helf v v \"не помо\" f=01\nsrc=. !! !! .\n",
       KeinerAsNikto,
       "src=Keiner base=keiner d d никто c32=3\nsrc=hat base=hab d d * c30=0 f=31\n"
       "src=geholfen base=helf v v \"не помо\" f=01\nsrc=. !! !! .\n"},
      {"keiner before its noun or after a preposition stays: mit keiner Frau",
       "src=mit base=mit p p с c30=5\nsrc=keiner base=keiner t r никак c32=3\n"
       "src=Frau base=Frau n n женщин c30=3 f=33\nsrc=. !! !! .\n",
       KeinerAsNikto,
       "src=mit base=mit p p с c30=5\nsrc=keiner base=keiner t r никак c32=3\n"
       "src=Frau base=Frau n n женщин c30=3 f=33\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
