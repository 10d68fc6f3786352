// Clock times and dates, whose Russian number and case differ from what the
// words give one by one.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A numeral and Uhr: час in the number the numeral asks for, where the
// dictionary's Uhr is часы (a clock): um drei Uhr → в три часа, um ein Uhr
// → в час, um zehn Uhr → в десять часов. After another preposition (bis,
// gegen, seit) the genitive plural of часы is right (до трёх часов).
void ClockTimeHour(Sentence& sn);

// Um wie viel Uhr kommst du? → Во сколько ты придёшь?
void UmWieVielUhr(Sentence& sn);

}  // namespace mireld
