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

#include "module/interface/text_driver.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

// The text driver's hook for German source words (dictionary CurDictNo).
void AnalyseGermanWord(std::int16_t lookAheadCount, const LookAheadWordArray& lookAheadWords);

// Vowel variants (1..4) of the headword that the text stem shows, from
// index 1 on; cleared at the start of every pass.
extern std::array<std::uint8_t, 5> MatchedAblautVariants;

// The noun-context rules the reading builder asks about every noun (none: the
// reading is kept), and the Russian form the past participle of a German verb
// needs (by default from SynthesizeWordForm; an empty result means no
// participle exists).
using NounContextFn = void (*)(TReading* reading, bool& drop, std::int16_t entry);
extern NounContextFn GermanNounContextProc;
using ParticipleFormFn = platform::String255 (*)(bool direction, TReading* reading, int wordNo, int entryNo, int mode,
                                                 std::string_view groupKey, std::string_view paradigmKey, char variant,
                                                 int formNo);
extern ParticipleFormFn ParticipleFormProc;

// Target component that belongs to source member `member` of the current
// entry turned plural: its class saved in code byte 6, its keys exchanged.
void MarkTargetComponent(std::int32_t member);

// TRUE when the word reached by stepping back from word `wordPos` over
// adverbs has a reading ending in a preposition that governs case `ch`.
bool TestPrecedingClassD(std::uint8_t wordPos, char ch);

}  // namespace mireld
