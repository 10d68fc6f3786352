// Analysis of a German source word: every dictionary headword that begins the
// word is tried with the rest as an inflection ending; accepted groups and
// their translations become readings of WordReadings. Around that core the
// word is tried in other capitalisations, without a separable prefix, "zu" or
// the participle "ge", split into the nouns of a compound, and matched with
// the following words against the multi-word phrases of the dictionary.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "module/model/word_table.h"
#include "module/morphology/window.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct LookupState;
struct MorphologyContext;

// The text driver's hook for German source words, in dictionary dictNo.
void AnalyseGermanWord(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t lookAheadCount,
                       const LookAheadWordArray& lookAheadWords);

// What the reading builder asks outside the analysis: the noun-context rules
// about every noun reading (CheckNounContext), and the Russian form the past
// participle of a German verb needs (from SynthesizeWordForm; an empty result
// means no participle exists). A test may give its context others.
class GermanAnalysisRules {
 public:
  virtual ~GermanAnalysisRules() = default;
  static const GermanAnalysisRules& Standard();
  // `word`: the dictionary form matched.
  virtual void CheckNounContext(MorphologyContext& cx, TReading* reading, bool& drop, std::int16_t entry,
                                std::string_view word) const;
  virtual platform::String255 ParticipleForm(MorphologyContext& cx, std::uint8_t direction, TReading* reading,
                                             int wordNo, int entryNo, int mode, std::string_view groupKey,
                                             std::string_view paradigmKey, char variant, int formNo) const;
};

// Target component that belongs to source member `member` of the current
// entry turned plural: its class saved in code byte 6, its keys exchanged.
void MarkTargetComponent(LookupState& lookup, std::int32_t member);

// TRUE when the word reached by stepping back from word `wordPos` over
// adverbs has a reading ending in a preposition that governs case `ch`.
bool TestPrecedingClassD(Sentence& sn, std::uint8_t wordPos, char ch);

}  // namespace mireld
