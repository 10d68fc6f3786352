// A measure and what it measures: German sets them side by side, Russian
// puts what is measured in the genitive.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun of the rule lexicon's measure_nouns right before a noun group with
// no article (adjectives and a noun) makes that group genitive: ein Stück
// Brot → кусок хлеба, eine Tasse heißen Tee → чашку горячего чая, ein Kilo
// Äpfel → кило яблок, zwei Flaschen Milch → две бутылки молока.
void MeasuredGroupInGenitive(Sentence& sn);

}  // namespace mireld
