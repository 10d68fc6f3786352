// A name in the genitive before its noun (Toms Katze): Russian puts the
// possessor after the noun group, in the genitive (кошка Тома).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Toms Katze → кошка Тома; Marias neues Auto → новая машина Марии. Runs
// before the agreement pass, so that the noun group takes the case of its
// place in the clause as it does after an article.
// A capitalised word no dictionary knows that ends in -s, with no article
// before it and a noun (adjectives between) after it, is a name in the
// genitive: the name in Russian letters, of the gender its Russian form
// suggests, declined by the name rows (Kens Hund → Кенs: собака Кена, which
// PossessorNameAfterNoun then puts after its noun). Runs before it.
void UnknownGenitiveName(Sentence& sn);

void PossessorNameAfterNoun(Sentence& sn);

}  // namespace mireld
