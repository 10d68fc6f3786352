// The German verb complex inside one clause: "zu" before infinitives,
// infinitives and participles to the clause end, composed forms split, the
// Russian negation next to the German verb, a reflexive pronoun moved from an
// infinitive to the verb that governs it.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Words start .. end - 1 (end is the clause's closing word and stays fixed).
// Adds one to `inserted` for every word inserted.
void ReorderGermanClause(Sentence& sn, int start, int end, int& inserted);

// Leaves source member `member` of `word` alone in a copy of the word at
// `position` (after the word) and the other members in the word. False, with
// nothing changed, when the sentence is full.
bool SplitVerbMember(Sentence& sn, int word, int member, int position, int& inserted);

}  // namespace mireld
