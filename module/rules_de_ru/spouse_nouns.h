// Nouns whose sense a possessive before them settles.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Frau and Mann after a possessive are the spouse: Meine Frau kocht gut →
// Моя жена хорошо готовит; Maria liebt ihren Mann → Мария любит своего мужа;
// die Frau, ein Mann stay женщина, мужчина.
void SpouseAfterPossessive(Sentence& sn);

}  // namespace mireld
