// Working state of one target-synthesis pass over a sentence, shared by the
// noun, adjective, verb, pronoun and agreement steps, and the small sentence
// accessors those steps use. Positions past the sentence or past a reading's
// entries read as absent (null / byte 0), never as an error.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct SynthesisState {
  platform::String255 Ending;    // pending ending, appended by AppendEnding
  Code2 CurClass;                // class of the entry being built
  std::int16_t SourceEntryNo = 0;
  std::int16_t MatchIndex = 0;
  char CaseDigit = '0';
  char GenderDigit = '0';
  std::int16_t FormNo = 0;
  std::int16_t GenderNo = 0;
  FormString NounForm;
  std::int16_t PersonNo = 0;
  std::int16_t NumberNo = 0;
  std::int16_t VerbFormNo = 0;
  std::int16_t W = 0;  // current word and entry of the driver
  std::int16_t E = 0;
};

namespace synth {

// One-character code as a character; byte 0 when unset.
inline char Ch(const Code1& c) { return static_cast<char>(c.byte(1)); }
inline bool CodeOf(const Code1& c, std::string_view v) { return c.view() == v; }
inline FeaturePair Pair1(const TReadingEntry* e) { return e == nullptr ? FeaturePair{} : e->Pair(1); }
inline bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
inline bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// Numeric value of a code digit as the rules read it: the digit itself; "+"
// and "-" give 2, "$", "x" and "X" give 3; anything else 1.
inline std::int16_t DigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::int16_t>(c - '0');
  if (c == '+' || c == '-') return 2;
  if (c == '$' || c == 'x' || c == 'X') return 3;
  return 1;
}

}  // namespace synth

// Appends the pending ending to the Form of entry e of the reading (before a
// closing apostrophe; cut to 29) and clears it. An empty ending changes nothing.
void AppendEnding(SynthesisState& s, int w, int e, TReading* reading);

}  // namespace mireld
