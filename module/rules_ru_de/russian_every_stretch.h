// каждый before a stretch of time: how often.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// каждый, not after a preposition, before a noun of the lexicon's
// stretches_of_time (numbers and adjectives between) says how often: the
// group is the accusative of time, whatever the clause's subject (Письма
// проверяют каждый день → ... jeden Tag; Мы встречаемся каждую неделю →
// jede Woche); counted, каждые is alle (каждые три месяца → alle drei
// Monate).
void EveryStretchOfTime(Sentence& sn);

}  // namespace mireld
