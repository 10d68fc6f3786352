// Pairing the components of the decoded source and target dictionary entries
// by their part-of-speech letters, and the class number of a code letter as
// the dictionary entry's codes decide it. The analysis calls these with its
// current source and target entries.
#pragma once

#include <cstdint>

#include "dictfile/dict_entry.h"
#include "module/model/word_table.h"

namespace mireld {

// First target component (1..ComponentCount) that renders source component k;
// 0 for none.
std::uint8_t FindTargetComponent(const TDictEntry& source, const TDictEntry& target, int k);
// First source component that target component k renders; 0 for none.
std::uint8_t FindSourceComponent(const TDictEntry& source, const TDictEntry& target, int k);

// Class number of `letter`; for "v" component's fifth code byte decides.
Code2 ClassNumberOfLetter(const TDictEntry& entry, int component, char letter);

}  // namespace mireld
