// The Russian superlative of an attribute: самый and the adjective, both
// inflected (der höchste Berg → самая высокая гора), where the analysis gives
// наиболее before the adjective's stem.
#pragma once

#include <string_view>

#include "module/model/word_table.h"
#include "module/morphology/target_synthesis_state.h"

namespace mireld {

// The ending of сам- that goes with an adjective ending (ая → ая, ий → ый,
// его → ого, ой → ый in the masculine nominative and accusative).
platform::String255 SamyjEnding(std::string_view adjectiveEnding, char genderDigit, int formNo);

// Entry e of reading r written наиболее + stem, whose ending is pending in
// s.Ending, becomes самый + stem before the ending is appended.
void MostAsSamyj(SynthesisState& s, TReading* r, int e);

}  // namespace mireld
