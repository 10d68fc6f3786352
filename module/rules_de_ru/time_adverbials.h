// Noun groups of time whose Russian wording differs from the words one by
// one: the period before this one, and a group said without its preposition.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// An adjective of the rule lexicon's past_period_adjectives before a
// singular noun of a calendar period (bare_time_nouns) is прошлый, not
// последний: im letzten Jahr → в прошлом году; letzte Woche → прошлая
// неделя. In the plural it stays: in den letzten Jahren → в последние годы.
void LastPeriodAsPast(Sentence& sn);

// in + an adjective and a plural noun of stretches_of_time says a span of
// those periods, в with the accusative: In den letzten Tagen → В последние
// дни, not В последних днях; in den nächsten Wochen → в следующие недели;
// in drei Tagen and in der Nacht are other steps'.
void PluralPeriodAfterIn(Sentence& sn);

// An adjective and a singular noun of bare_time_nouns with no preposition or
// article before them name when: the Russian preposition and case of the
// noun's row (letzte Woche → на прошлой неделе, nächstes Jahr → в следующем
// году, letzten Sommer → прошлым летом, nächsten Montag → в следующий
// понедельник).
void BareTimeAdverbial(Sentence& sn);

// Ende, Anfang (the rule lexicon's period_parts) with no article or
// preposition before them and a month or a number after them: the Russian
// preposition and case of their row, the month in the genitive (Ende Mai →
// в конце мая; Anfang 2024 → в начале 2024 года, the year by YearInDigits).
void PartOfPeriod(Sentence& sn);

}  // namespace mireld
