/*
 * Tests TimeOfDayAfterDay and LangAfterDuration on sentences in the testkit notation, each case
 * giving the input, the step and the words expected after it.
 */
#include "module/rules_de_ru/time_of_day_groups.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using TimeOfDayGroupsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The noun gets tc=5 only after an adverb from the days list, and only when it is itself a time of
// day. Gestern, capitalised at the start of the sentence, still matches because the adverb is
// compared lower-cased. Wetter, and Abend after oft, stay as they are.
TEST_F(TimeOfDayGroupsTest, TimeOfDayAfterDay) {
  RunEdits({
      {"a time of day after gestern is instrumental (Gestern Abend waren wir im Kino)",
       "cap=1 src=Gestern d d вчера\nsrc=Abend base=Abend n n вечер f=11\nsrc=waren base=sei v v был f=02\n"
       "src=. !! !! .\n",
       TimeOfDayAfterDay,
       "cap=1 src=Gestern d d вчера\nsrc=Abend base=Abend n n вечер tc=5 f=11\nsrc=waren base=sei v v был f=02\n"
       "src=. !! !! .\n"},
      {"inside the sentence too (wir kommen morgen Nachmittag)",
       "src=kommen base=komm v v прид f=12\nsrc=morgen d d завтра\nsrc=Nachmittag base=Nachmittag n n дн f=11\n"
       "src=. !! !! .\n",
       TimeOfDayAfterDay,
       "src=kommen base=komm v v прид f=12\nsrc=morgen d d завтра\nsrc=Nachmittag base=Nachmittag n n дн tc=5 f=11\n"
       "src=. !! !! .\n"},
      {"a noun of another kind stays (heute Wetter)",
       "src=ist base=sei v v *\nsrc=heute d d сегодня\nsrc=Wetter base=Wetter n n погод f=14\nsrc=. !! !! .\n",
       TimeOfDayAfterDay,
       "src=ist base=sei v v *\nsrc=heute d d сегодня\nsrc=Wetter base=Wetter n n погод f=14\nsrc=. !! !! .\n"},
      {"an adverb of another kind stays (oft Abend)",
       "src=oft d d часто\nsrc=Abend base=Abend n n вечер f=11\nsrc=. !! !! .\n", TimeOfDayAfterDay,
       "src=oft d d часто\nsrc=Abend base=Abend n n вечер f=11\nsrc=. !! !! .\n"},
  });
}

// A blanked lang or lange comes out as d d *. Stunden and Tag have bases in stretches_of_time, but
// Meter does not. In Der Tag ist lang, the word before lang is a verb. Both of these cases stay.
TEST_F(TimeOfDayGroupsTest, LangAfterDuration) {
  RunEdits({
      {"lang after a counted stretch of time writes nothing (zwei Stunden lang)",
       "src=wartete base=wart v v ждал f=01\nsrc=zwei a a дв c30=\\x02\nsrc=Stunden base=Stunde n n час f=42\n"
       "src=lang a a длинн\nsrc=. !! !! .\n",
       LangAfterDuration,
       "src=wartete base=wart v v ждал f=01\nsrc=zwei a a дв c30=\\x02\nsrc=Stunden base=Stunde n n час f=42\n"
       "src=lang d d *\nsrc=. !! !! .\n"},
      {"lange too (den ganzen Tag lange)",
       "src=Tag base=Tag n n ден f=41\nsrc=lange d d долго\nsrc=. !! !! .\n", LangAfterDuration,
       "src=Tag base=Tag n n ден f=41\nsrc=lange d d *\nsrc=. !! !! .\n"},
      {"the predicate stays (Der Tag ist lang)",
       "src=Tag base=Tag n n ден f=11\nsrc=ist base=sei v v *\nsrc=lang a a длинн\nsrc=. !! !! .\n",
       LangAfterDuration,
       "src=Tag base=Tag n n ден f=11\nsrc=ist base=sei v v *\nsrc=lang a a длинн\nsrc=. !! !! .\n"},
      {"a measure of length stays (zwei Meter lang)",
       "src=zwei a a дв c30=\\x02\nsrc=Meter base=Meter n n метр f=42\nsrc=lang a a длинн\nsrc=. !! !! .\n",
       LangAfterDuration,
       "src=zwei a a дв c30=\\x02\nsrc=Meter base=Meter n n метр f=42\nsrc=lang a a длинн\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
