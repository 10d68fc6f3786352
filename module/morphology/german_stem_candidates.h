// The stems a word following the analysed one may have, so that the words of
// a multi-word dictionary phrase can be found in the text with their endings:
// the word cut before each letter of its ending, the forms without "ge", and
// the word itself, in ascending byte order.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/morphology/morphology_context.h"

namespace mireld {

// Fills LookAheadForms, LookAheadFormCount, LookAheadWholeForm,
// LookAheadInflected, EndingCodes and GeStripped of window word `member`
// (2..8) from its normalised text `norm` and its text as written `orig`.
void AnalyseGermanVerbForm(LookupState& lookup, int member, std::string_view norm, std::string_view orig);

// The last-letter class the candidates of that word are made for (37 for a
// word cut by "-et", 0 when it gets no candidates).
std::int16_t CandidateClass(std::string_view norm, std::string_view orig);

}  // namespace mireld
