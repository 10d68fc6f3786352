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

// который right after its comma, in a form that is both nominative and
// accusative (masculine inanimate, plural), in a clause that has a subject of
// its own (a personal pronoun, a noun that can only be nominative), is that
// clause's object: it keeps its accusative pairs (Фильм, который мы смотрели
// → Der Film, den wir gesehen haben; not der).
void RelativeWordAsObject(Sentence& sn);

// который after a preposition of a relative clause (в котором, с которыми) is
// that preposition's whole group, no adjective of a noun after it: its source
// class says so, and the subject after it keeps its own case (Город, в
// котором мы жили → in der wir gelebt haben, not in dem wiren).
void RelativeWordAfterPreposition(Sentence& sn);

// The noun before the comma of a relative clause is in the number of its
// который: its readings other than a noun in that number go (Книги, которые
// я купил, лежат → Die Bücher, not des Buches; Дома, которые … → Die Häuser,
// not daheim), where a noun reading in that number is left.
void RelativeWordAntecedentNumber(Sentence& sn);

}  // namespace mireld
