// Russian words that open a relative or object clause and have a German word
// of another kind: то, что → was (Я получаю то, что хотел → Ich bekomme, was
// ich wollte).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// "то, что" after a verb: то says nothing and что is the German was, which
// opens a clause with its verb last. Not after a preposition (от того, что is
// davon, dass), nor without a verb before (Это то, что ... wants its copula).
void WasForToChto(Sentence& sn);

}  // namespace mireld
