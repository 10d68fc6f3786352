// Negative pronouns and adverbs: Russian negates the verb beside them.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich habe nichts gesagt → Я ничего не сказал; Er kommt nie → Он никогда не
// приходит: nichts, niemanden, niemandem, nie, niemals, nirgends ... in a
// clause with no other negation put не before the clause's first finite verb
// (the copula left out writes не alone), and the word stands before it when
// German has it after (not nichts with a noun group or a zu-infinitive after
// it: nichts Neues, nichts zu essen).
void NegativeWordNegatesVerb(Sentence& sn);

// Warte, bis ich komme → Подожди, пока я не приду: bis opening a clause
// (the conjunction пока) waits for an act, which Russian says with не
// before the verb that ends the clause, unless the clause is negated already.
// Before the verb moves after its subject.
void BisAsPokaNe(Sentence& sn);

}  // namespace mireld
