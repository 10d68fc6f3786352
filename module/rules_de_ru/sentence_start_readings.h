// The first word of a sentence is looked up with its capital, so it may find
// a noun that only shares its letters with a function word or a verb (das Ich,
// das Es, die Hast). The reading of the lower-case word is the one meant.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Drops the noun readings of a capitalised headword from word 1 when it also
// has a reading of a lower-case headword other than a verb; a verb reading
// (Hast du, Ist er) wins in a question, an exclamation or before a subject
// pronoun. A phrase that opens with the word stays.
void PreferLowerCaseWordAtStart(Sentence& sn);

// The bare stem that opens a sentence may be a du-imperative (Mach das!),
// but where the word is also an adjective, adverb or preposition (Klar.,
// Laut einer Umfrage ...) that word is meant: word 1's verb readings of the
// bare stem go.
void BareStemYieldsAtStart(Sentence& sn);

}  // namespace mireld
