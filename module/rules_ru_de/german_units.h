// Units of measure after a number: German counts them in the singular.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A unit of the lexicon's units_of_measure after a number keeps the singular
// where synthesis gave it the plural of the Russian count (fünf Prozent, drei
// Kilogramm, zwanzig Grad, drei Mal; not Prozente, Grade, Male). Adjectives
// may stand between the number and the unit.
void UnitAfterNumber(Sentence& sn);

}  // namespace mireld
