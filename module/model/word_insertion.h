// Inserting words into the sentence: a placeholder for a word the target
// language needs (a subject pronoun) and a copy of an existing word. Both shift
// the following words up one slot; a full table (100 words) refuses and leaves
// the sentence unchanged.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"

namespace mireld {

// Inserts at `position` (1..WordCount+1) a deep copy of the readings of the
// word at `source` (1..WordCount). result 0 inserted, 1 table full.
void InsertWordCopy(Sentence& sn, int source, int position, std::int16_t& result);

// Inserts at `position` a word with one reading and one entry: Form "*",
// ClassCode and SubclassCode "p". FALSE when the table is full; the caller
// then has no entry to write into.
[[nodiscard]] bool InsertPlaceholderWord(Sentence& sn, int position);

}  // namespace mireld
