// haben + a noun that Russian says with a verb or a predicate of its own
// (Angst haben: бояться), not with у меня есть.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Tom hatte Angst → Том боялся; Hast du Hunger? → Ты хочешь есть?; Der Zug
// hat Verspätung → Поезд опаздывает; Du hast recht → Ты прав: haben as a full
// verb with a noun of kHabenIdioms after it (past adverbs and kein, which
// leaves не) becomes the row's Russian verb in haben's person and tense, the
// noun writes the row's word (есть, пить) or nothing; Angst vor + dative is
// бояться + genitive. Recht haben is прав, права, правы (был прав in the
// past). Before HabenOfPossession, which would say у Тома был страх.
void HabenIdioms(Sentence& sn);

}  // namespace mireld
