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

// как opening a clause with a finite verb of its own, at the sentence start
// (not in a question: Как ты думаешь?) or after a comma, is the German wie
// that opens a subordinate clause with its verb last (Как сообщили врачи, ...
// → Wie die Ärzte mitgeteilt haben, ...; Я не знаю, как это работает → ...,
// wie das funktioniert); как without a verb (такой же, как он) stays.
void WieForKak(Sentence& sn);

}  // namespace mireld
