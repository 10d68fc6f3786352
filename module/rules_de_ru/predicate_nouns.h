// The noun after the copula sein is in the nominative, as its subject is:
// Die Lüge ist ein Spiel → Ложь — игра, not игру.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ist Maria Ihre Schwester? → Мария Ваша сестра?; Die Lüge ist für ihn ein
// Spiel → Ложь для него игра. In a clause whose only verb is a finite form
// of sein, a noun group that may be nominative and stands after no
// preposition keeps only the nominative (noun, article and adjectives), so
// that the agreement pass does not read it as an object. Runs before that
// pass.
void PredicateNounIsNominative(Sentence& sn);

}  // namespace mireld
