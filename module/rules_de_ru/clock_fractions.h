// A fraction of the hour on the clock: Russian counts the half and the
// quarter past into the hour that is running, by its ordinal.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A fraction of the rule lexicon's `clock_fractions` (and the word after
// it) before an hour of its `clock_hours`, after um or no preposition:
// um halb acht → в половине восьмого, um Viertel nach drei → в четверть
// четвертого, um Viertel vor drei → без четверти три, Es ist halb acht →
// ... половина восьмого. After another preposition (gegen, bis) and before a
// noun it stays.
void ClockFraction(Sentence& sn);

}  // namespace mireld
