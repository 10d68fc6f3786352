// A name in the genitive before its noun (Toms Katze): Russian puts the
// possessor after the noun group, in the genitive (кошка Тома).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Toms Katze → кошка Тома; Marias neues Auto → новая машина Марии. Runs
// before the agreement pass, so that the noun group takes the case of its
// place in the clause as it does after an article.
void PossessorNameAfterNoun(Sentence& sn);

}  // namespace mireld
