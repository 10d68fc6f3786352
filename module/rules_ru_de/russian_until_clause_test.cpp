/*
 * Tests the two clause-of-time passes on whole sentences. Each case gives a description, an input
 * sentence and the sentence expected after one pass. On the verbs, only the c32 field changes, and
 * it changes where PresentForFuture turns a perfective into an imperfective.
 */
#include "module/rules_ru_de/russian_until_clause.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianUntilClauseTest : public testkit::ContextCaseTest {};

TEST_F(RussianUntilClauseTest, BisForPokaNe) {
  // In the first case не stands right before the perfective вернусь: пока takes bis, не becomes *,
  // and the verb's c32 goes from 3 to 0. In the second, Пока is matched in lower case, and the
  // past кончился keeps c32=3 because its first feature pair names no person. The imperfective
  // спит makes NegationOfPerfective return 0. In the last case the first verb, придут, has все
  // before it, not не, so nothing changes.
  RunPass(
      {
          {"a perfective future: bis, не gone, the present",
           "src=подожди v v wart f=27\nsrc=, , , ,\nsrc=пока 2 2 während\nsrc=я n n ich f=11\nsrc=не d d nicht\n"
           "src=вернусь w w zurückkomm c32=3 f=11\nsrc=. . . .\n",
           "src=подожди v v wart f=27\nsrc=, , , ,\nsrc=пока 2 2 bis\nsrc=я n n ich f=11\nsrc=* d d *\n"
           "src=вернусь w w zurückkomm c32=0 f=11\nsrc=. . . .\n"},
          {"a perfective past keeps its tense; Пока opening the sentence",
           "cap=1 src=Пока 2 2 während\nsrc=дождь n n Regen f=11\nsrc=не d d nicht\nsrc=кончился w w aufhör c32=3 f=01\n"
           "src=, , , ,\nsrc=мы n n wir f=12\nsrc=ждали v v wart f=02\nsrc=. . . .\n",
           "cap=1 src=Пока 2 2 bis\nsrc=дождь n n Regen f=11\nsrc=* d d *\nsrc=кончился w w aufhör c32=3 f=01\n"
           "src=, , , ,\nsrc=мы n n wir f=12\nsrc=ждали v v wart f=02\nsrc=. . . .\n"},
          {"an imperfective verb: während and nicht stay",
           "src=пока 2 2 während\nsrc=он n n er f=11\nsrc=не d d nicht\nsrc=спит v v schlaf c32=0 f=31\n"
           "src=. . . .\n",
           "src=пока 2 2 während\nsrc=он n n er f=11\nsrc=не d d nicht\nsrc=спит v v schlaf c32=0 f=31\n"
           "src=. . . .\n"},
          {"не before another word than the verb: nothing changes",
           "src=пока 2 2 während\nsrc=не d d nicht\nsrc=все a a alle\nsrc=придут v v komm c32=3 f=32\n"
           "src=. . . .\n",
           "src=пока 2 2 während\nsrc=не d d nicht\nsrc=все a a alle\nsrc=придут v v komm c32=3 f=32\n"
           "src=. . . .\n"},
      },
      testkit::Direction::RussianToGerman, &BisForPokaNe);
}

TEST_F(RussianUntilClauseTest, PresentAfterConjunctionOfTime) {
  // The pass looks only at the last word of the conjunction's German, so the phrase "как только"
  // with sobald qualifies, and its d 2 class still counts as a subordinator. A subject between the
  // conjunction and the verb is skipped. The past ушёл has no person in its first pair and keeps
  // c32=3. dass is not among the listed conjunctions. In the last case the comma ends the clause
  // before придёт, so the verb search stops without a verb.
  RunPass(
      {
          {"sobald, a phrase of the dictionary: the perfective future is the present",
           "src=позвоню v v ruf c32=3 f=11\nsrc=, , , ,\nsrc=\"как только\" d 2 sobald\n"
           "src=приеду v v ankomm c32=3 f=11\nsrc=. . . .\n",
           "src=позвоню v v ruf c32=3 f=11\nsrc=, , , ,\nsrc=\"как только\" d 2 sobald\n"
           "src=приеду v v ankomm c32=0 f=11\nsrc=. . . .\n"},
          {"bevor, a subject between",
           "src=прежде 2 2 bevor\nsrc=вы n n ihr f=12\nsrc=уйдёте v v geh c32=3 f=22\nsrc=. . . .\n",
           "src=прежде 2 2 bevor\nsrc=вы n n ihr f=12\nsrc=уйдёте v v geh c32=0 f=22\nsrc=. . . .\n"},
          {"the perfective past keeps its aspect",
           "src=прежде 2 2 bevor\nsrc=он n n er f=11\nsrc=ушёл v v geh c32=3 f=01\nsrc=. . . .\n",
           "src=прежде 2 2 bevor\nsrc=он n n er f=11\nsrc=ушёл v v geh c32=3 f=01\nsrc=. . . .\n"},
          {"dass keeps the future",
           "src=что 2 2 dass\nsrc=он n n er f=11\nsrc=придёт v v komm c32=3 f=31\nsrc=. . . .\n",
           "src=что 2 2 dass\nsrc=он n n er f=11\nsrc=придёт v v komm c32=3 f=31\nsrc=. . . .\n"},
          {"the verb of the next clause keeps its future",
           "src=прежде 2 2 bevor\nsrc=он n n er f=11\nsrc=, , , ,\nsrc=придёт v v komm c32=3 f=31\n"
           "src=. . . .\n",
           "src=прежде 2 2 bevor\nsrc=он n n er f=11\nsrc=, , , ,\nsrc=придёт v v komm c32=3 f=31\n"
           "src=. . . .\n"},
      },
      testkit::Direction::RussianToGerman, &PresentAfterConjunctionOfTime);
}

}  // namespace
}  // namespace mireld
