// The look-up state of a context, kept from one analysis call to the next:
// what the analyses know of the window, the dictionary entries they work on,
// and the count of readings of the word being looked up. What one call works
// out belongs to that call (german::AnalysisState, russian::AnalysisState).
#pragma once

#include <array>
#include <cstdint>

#include "dictfile/dict_entry.h"
#include "module/morphology/german_analysis_state.h"
#include "module/morphology/russian_analysis.h"
#include "module/morphology/window.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct LookupState {
  // Words waiting in the window, and their capitalisation codes: mod 3 the
  // case (0 lower, 1 capitalised, 2 capitals), div 3 the enclosing quotes
  // (1 leading, 2 trailing, 3 both); 100 (+3, +6) for a word typed in mixed
  // case, kept as typed.
  std::int16_t LookAheadCount = 0;
  std::array<std::uint8_t, kWindowSize + 1> LookAheadCaps{};

  // Readings the analysis has built for the word being looked up, over all
  // its dictionaries: a word stores at most 100.
  std::int16_t WordReadingCount = 0;

  // German analysis state per window word, kept aligned with the window.
  std::array<std::array<StemCandidate, kStemCandidates + 1>, kWindowSize + 1> LookAheadForms;
  std::array<std::uint8_t, kWindowSize + 1> LookAheadFormCount{};
  std::array<std::uint8_t, kWindowSize + 1> LookAheadWholeForm{};
  std::array<std::uint8_t, kWindowSize + 1> LookAheadInflected{};
  std::array<std::uint8_t, kWindowSize + 1> LookAheadFormChoice{};
  std::array<std::uint8_t, kWindowSize + 1> LookAheadAnalysed{};
  std::array<std::uint8_t, kWindowSize + 1> GeStripped{};
  std::array<std::int16_t, kWindowSize + 1> EndingCodes{};

  // The entry images an analysis works on: the current group or phrase
  // (source side, component 1 the headword), its saved image, and the current
  // translation. The rules the analyses call (noun context, component
  // matching) read them too.
  TDictEntry DictEntrySource;
  TDictEntry DictEntrySourceCopy;
  TDictEntry DictEntryTarget;

  // Vowel variants (1..4) of the headword that the text stem shows, from
  // index 1 on; cleared at the start of every pass.
  std::array<std::uint8_t, 5> MatchedAblautVariants{};
};

}  // namespace mireld
