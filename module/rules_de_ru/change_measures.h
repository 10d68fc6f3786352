// How far a quantity moved and where it ended: German says both with
// prepositions of place and of motion around (um, auf, von), Russian with на,
// до and с.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// auf before a number, in a clause with a verb of the rule lexicon's
// change_verbs, names the level reached: до with the genitive; a von before
// a number earlier in the clause is the level left, с with the genitive:
// ist um 3,2 Prozent auf 2,6 Millionen gesunken → снизилось на 3,2 процента
// до 2,6 миллиона; stieg von 20 auf 25 Euro → поднялась с 20 до 25 евро.
// auf before anything but a number (auf den Tisch gestiegen) stays на.
void AufAsLevelReached(Sentence& sn);

// um before ein and a noun, in a clause with a verb of change_verbs, says by
// how much, as um before a numeral does (UmAsDifference): на with the
// accusative, ein unsaid: wurde um eine Stunde verkürzt → была сокращена на
// час; um einen Tisch herum stays вокруг.
void UmOneAsDifference(Sentence& sn);

}  // namespace mireld
