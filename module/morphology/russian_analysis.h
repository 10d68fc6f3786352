// Analysis of a Russian source word: every headword of the dictionary that
// begins the word is tried with the rest of the word as its inflection ending;
// the ending is looked up in the ending index of armok.dat and must belong to
// the headword's paradigm. Accepted groups, phrase items and translations
// become readings of WordReadings, with the feature pairs of their endings.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "dictfile/dict_entry.h"
#include "dictfile/inflection_tables.h"
#include "module/model/word_table.h"
#include "module/morphology/window.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct LookupState;
struct MorphologyContext;

// Window word 1 (and, for phrases, the words after it: `count` in all) in
// dictionary dictNo. With dictionary 1 WordReadings starts anew, otherwise
// the readings of the earlier dictionaries stay unless a longer match turns up.
void AnalyseRussianWord(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t count,
                        const LookAheadWordArray& words);

// The armok rows of one ending: FirstRow up to but not including EndRow.
struct FlexionRows {
  bool Found = false;
  std::int16_t FirstRow = 0;
  std::int16_t EndRow = 0;
};
// Binary search of the ending index (byte order, a prefix first).
FlexionRows FindFlexion(InflectionTables& tables, std::string_view ending);

// Where a source member's ending matched: its length, the armok row of the
// match and the end of the ending's rows. Index 1..8; Row 0 means "no row for
// this member".
struct MemberRows {
  std::array<std::int16_t, kMaxComponents + 1> EndLen{};
  std::array<std::int16_t, kMaxComponents + 1> Row{};
  std::array<std::int16_t, kMaxComponents + 1> RowLimit{};
};

// A long participle read through "нн": the rows of the adjective ending
// found after it and their paradigm code.
struct DoubleNRead {
  bool NN = false;
  std::int16_t First = 0;
  std::int16_t End = 0;
  Code2 Code;
};

namespace russian {

using Ending = platform::ShortString<29>;

// One call of the analysis: made by AnalyseRussianWord for each call and
// handed to its routines.
struct AnalysisState {
  AnalysisState(MorphologyContext& context, std::uint8_t dict);
  AnalysisState(const AnalysisState&) = delete;
  AnalysisState& operator=(const AnalysisState&) = delete;

  // The context's sentence, dictionaries and window state, and the
  // dictionary the call consults (1..DictSet.Count).
  MorphologyContext& cx;
  const std::uint8_t DictNo;
  std::int16_t LookAheadCount = 0;
  const LookAheadWordArray* Words = nullptr;
  std::int16_t BestSpan = 0;
  // Readings built for the current word over all its dictionaries; a reading
  // is stored only while it is at most 100.
  std::int16_t& ReadingCounter;
  // The text of the match being stored and the window words it covers.
  platform::String255 WordText;
  std::int16_t MatchSpan = 0;

  Ending CurEnding;
  std::int16_t EndLength = 0;
  FlexionRows Flexion;
  std::array<std::int16_t, kMaxComponents + 1> RowStart{};
  std::array<std::int16_t, kMaxComponents + 1> RowEnd{};
  std::array<std::int16_t, kMaxComponents + 1> SavedStart{};
  std::array<std::int16_t, kMaxComponents + 1> SavedEnd{};
  MemberRows Rows;
  std::int16_t RowB = 0;
  std::int16_t RowLimitB = 0;
  bool SavedForEnding = false;  // the first paradigm check of an ending saved its rows

  std::array<bool, kMaxComponents + 1> MatchedA{};
  std::array<bool, kMaxComponents + 1> MatchedB{};
  DoubleNRead Participle;
  bool Adverb = false;
  bool ShortForm = false;
  // Short adjectives are a guess from the ending: any other reading of the
  // word (друг the noun, часов the genitive) replaces them.
  bool OnlyShortForms = false;
  bool OtherFormSeen = false;
  bool Plain = false;
  bool PlainSeen = false;
  bool AddIt = false;
  bool CodeBMatch = false;
};

}  // namespace russian

// Everything one reading is built from.
struct RussianReadingInput {
  const TDictEntry* Source = nullptr;  // component 1 is the headword
  const TDictEntry* Target = nullptr;  // the translation
  int Count = 0;                       // source components
  MemberRows Rows;
  DoubleNRead Participle;
  bool CodeBMatch = false;
  bool ShortForm = false;  // a short adjective (здоров, готова)
  std::int16_t Span = 0;
  std::string_view BaseText;
  const LookAheadWordArray* Words = nullptr;
};

// Appends one reading to WordReadings (or fills its empty last reading): one
// entry per member, an extra one for an implied personal pronoun, and the
// feature pairs of each source member from the rows of its ending.
void AddRussianReading(MorphologyContext& cx, const RussianReadingInput& in);

}  // namespace mireld
