// Set formulas of letters whose Russian has fewer words than the German.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// An adverb of degree before the adjective of a set formula (the rule
// lexicon's formula_adverbs) writes nothing: Sehr geehrte Frau Schneider →
// Уважаемая госпожа Шнайдер, not Очень уважаемая.
void AdverbOfAFormula(Sentence& sn);

}  // namespace mireld
