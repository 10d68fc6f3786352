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

// am zweiten Januar 1968 → второго января 1968 года: am says nothing, the
// ordinal (neuter) and the month are genitive, a year after them года.
void DateOfMonth(Sentence& sn);

// A date in digits. A day before a month (the text driver keeps the
// ordinal's dot from ending the sentence): bis 16. August → до 16 августа,
// Ab dem 1. Juli → С 1 июля, am 5. Juni 1980 → 5 июня 1980 года: the month
// and a year after it are genitive, the day counts nothing. am before a day,
// month and year in digits says nothing: am 12.05.2024 → 12.05.2024.
void DateInDigits(Sentence& sn);

// A year in digits with no noun after it: im Jahr 1990 → в 1990 году; Er
// wurde 1990 geboren → Он родился в 1990 году; 1990 Euro stays a number.
void YearInDigits(Sentence& sn);

}  // namespace mireld
