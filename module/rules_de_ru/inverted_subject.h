// A noun subject that German puts after its finite verb.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Trinkt Tom Bier? → Том пьёт пиво?; Um acht Uhr beginnt die Schule → В
// восемь часов школа начинает; Was macht Tom? → Что делает Том?: in a clause
// with no subject before its finite verb (no subject pronoun, no noun read as
// a nominative other than was or a welch- group), the noun group right after
// the verb (or after a pronoun object) that can be a nominative of the verb's
// number is the subject: nominative in Russian, and before the verb unless a
// question word opens the clause. Not after the copula, which Russian leaves
// out.
void NounSubjectAfterVerb(Sentence& sn);

}  // namespace mireld
