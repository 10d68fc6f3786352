// Short forms German says with haben: Ты прав → Du hast recht, Вы совершенно
// правы → Sie haben völlig recht (not bist recht).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A form of the lexicon's short_forms_of_having (прав, права, правы, неправ)
// right after a personal pronoun in the nominative, adverbs and не between,
// is the predicate the row's German says: the copula steps give it its
// copula, which HabenForShortFormOfHaving turns into haben. Elsewhere the
// word keeps its readings (права человека, свои права: Rechte).
void ShortFormOfHaving(Sentence& sn);

// The sein a copula step gave such a predicate, before it or after it in
// its clause, or joined to it (recht sein), is haben in the same form: Du
// hast recht, Sie hatte recht, dass du recht hast, Du wirst recht haben.
void HabenForShortFormOfHaving(Sentence& sn);

}  // namespace mireld
