// Words of time German puts beside a noun of time where Russian has a case
// of the noun alone.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun of the rule lexicon's times_of_day right after an adverb of its
// days_before_time_of_day is the instrumental that says when: gestern
// Abend → вчера вечером, heute Morgen → сегодня утром, morgen Nachmittag
// → завтра днём; der Abend alone stays.
void TimeOfDayAfterDay(Sentence& sn);

// lang or lange (the rule lexicon's duration_adverbs) right after a noun of
// stretches_of_time writes nothing, for the accusative says how long: zwei
// Stunden lang → два часа, was два часа длинно; drei Jahre lang → три
// года; Der Tag ist lang stays.
void LangAfterDuration(Sentence& sn);

}  // namespace mireld
