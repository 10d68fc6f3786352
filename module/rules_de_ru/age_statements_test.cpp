/*
 * Checks AgeWithSein on single sentences given as word rows: three that match the age frame and
 * are rewritten, and three near misses whose expected rows equal their input.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/age_statements.h"

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using AgeStatementsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The first case is the shortest match: pronoun, sein, numeral, unit, adjective. In every match
// alt comes out as *, the unsaid word.
TEST_F(AgeStatementsTest, AgeWithSein) {
  // Each entry holds a name, the rows before, the edit, and the rows expected after. Ich is the
  // only word before bin, so DativeOfPronoun writes мне and no case is set. meine and Mutter, two
  // words, both gain a tc field from the dative loop. sind picks the plural column, so sie gives
  // им. In the third case, the verb search steps back from Jahre past 50 to the adverb damals and
  // on to war. In the last case, base=werd fails IsSein, so subject stays 0 and nothing changes.
  RunEdits({
      {"a subject pronoun: its dative written whole, alt unsaid",
       "src=Ich n n я f=11\nsrc=bin base=sei v v * f=11\nsrc=21 a a 21 c30=\\x02\n"
       "src=Jahre base=Jahr n n год f=12\nsrc=alt base=alt a a стар\nsrc=. !! !! .\n",
       AgeWithSein,
       "src=Ich d d мне f=11\nsrc=bin base=sei v v * f=11\nsrc=21 a a 21 c30=\\x02\n"
       "src=Jahre base=Jahr n n год f=12\nsrc=alt base=alt d d *\nsrc=. !! !! .\n"},
      {"sie of a plural verb is им",
       "src=sie n n они f=12\nsrc=sind base=sei v v * f=32\nsrc=zwanzig a a двадцат c30=\\x02\n"
       "src=Jahre base=Jahr n n год f=12\nsrc=alt base=alt a a стар\nsrc=. !! !! .\n",
       AgeWithSein,
       "src=sie d d им f=12\nsrc=sind base=sei v v * f=32\nsrc=zwanzig a a двадцат c30=\\x02\n"
       "src=Jahre base=Jahr n n год f=12\nsrc=alt base=alt d d *\nsrc=. !! !! .\n"},
      {"a noun group in the dative; a past sein neuter (было), adverbs before the numeral passed over",
       "src=meine a r мо f=13\nsrc=Mutter base=Mutter n n мат f=13\nsrc=war base=sei v v б f=01\n"
       "src=damals d d тогда\nsrc=50 a a 50 c30=\\x02\nsrc=Jahre base=Jahr n n год f=12\nsrc=alt base=alt a a стар\n"
       "src=. !! !! .\n",
       AgeWithSein,
       "src=meine a r мо tc=3 f=13\nsrc=Mutter base=Mutter n n мат tc=3 f=13\nsrc=war base=sei v v б f=04\n"
       "src=damals d d тогда\nsrc=50 a a 50 c30=\\x02\nsrc=Jahre base=Jahr n n год f=12\nsrc=alt base=alt d d *\n"
       "src=. !! !! .\n"},
      {"no count of time before alt: Das Auto ist alt stays",
       "src=das t d * f=14\nsrc=Auto base=Auto n n машин f=14\nsrc=ist base=sei v v * f=31\n"
       "src=alt base=alt a a стар\nsrc=. !! !! .\n",
       AgeWithSein,
       "src=das t d * f=14\nsrc=Auto base=Auto n n машин f=14\nsrc=ist base=sei v v * f=31\n"
       "src=alt base=alt a a стар\nsrc=. !! !! .\n"},
      {"a noun of no stretch of time stays (30 Euro)",
       "src=er n n он f=11\nsrc=ist base=sei v v * f=31\nsrc=30 a a 30 c30=\\x02\n"
       "src=Euro base=Euro n n евро f=12\nsrc=alt base=alt a a стар\nsrc=. !! !! .\n",
       AgeWithSein,
       "src=er n n он f=11\nsrc=ist base=sei v v * f=31\nsrc=30 a a 30 c30=\\x02\n"
       "src=Euro base=Euro n n евро f=12\nsrc=alt base=alt a a стар\nsrc=. !! !! .\n"},
      {"a verb other than sein stays (Er wurde 30 Jahre alt is the next kind's)",
       "src=er n n он f=11\nsrc=wurde base=werd v v ста f=01\nsrc=30 a a 30 c30=\\x02\n"
       "src=Jahre base=Jahr n n год f=12\nsrc=alt base=alt a a стар\nsrc=. !! !! .\n",
       AgeWithSein,
       "src=er n n он f=11\nsrc=wurde base=werd v v ста f=01\nsrc=30 a a 30 c30=\\x02\n"
       "src=Jahre base=Jahr n n год f=12\nsrc=alt base=alt a a стар\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
