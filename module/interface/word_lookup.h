// From the look-ahead window to words of the sentence: the analysis of the
// direction has run on the window with the first dictionary; what it left
// unmatched is tried as a number, in spelling variants, in the further
// dictionaries and split at "-" and "/"; a word found nowhere is carried as its
// own text. The word joins the sentence, the window moves on, and a sentence
// that reaches 90 words is handed on at once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "module/interface/text_driver.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

// Dictionary the analyses consult (1..DictSet.Count); back to 1 after each word.
extern std::uint8_t CurDictNo;
// Text of the word being looked up; the analyses read and rewrite it.
extern platform::String255 CurWordText;
// Span of the match the analysis stored last.
extern std::int16_t MatchSpan;

// German analysis state per window word, kept aligned with the window.
using StemCandidate = platform::ShortString<40>;
inline constexpr int kStemCandidates = 12;
extern std::array<std::array<StemCandidate, kStemCandidates + 1>, kWindowSize + 1> LookAheadForms;
extern std::array<std::uint8_t, kWindowSize + 1> LookAheadFormCount;
extern std::array<std::uint8_t, kWindowSize + 1> LookAheadWholeForm;
extern std::array<std::uint8_t, kWindowSize + 1> LookAheadInflected;
extern std::array<std::uint8_t, kWindowSize + 1> LookAheadFormChoice;
extern std::array<std::uint8_t, kWindowSize + 1> LookAheadAnalysed;
extern std::array<std::uint8_t, kWindowSize + 1> GeStripped;
extern std::array<std::int16_t, kWindowSize + 1> EndingCodes;

// Offered every word that no dictionary knows, prefixed with character 4; by
// default the module's unknown-word dictionary records it (while it is open).
using AddUserWordFn = void (*)(std::string_view word);
extern AddUserWordFn AddUserWordProc;
void OfferToUserDictionary(std::string_view word);

// Until the morphology is installed: word 1 is looked up as written in
// dictionary CurDictNo (and, when capitalised, with its first letter lowered),
// one reading per translation of a whole-word headword.
void LookUpWordAsWritten(std::int16_t count, const LookAheadWordArray& words);

// Turns window word 1 (and any words a phrase reading covers) into sentence
// words and shifts the window. `windowSize` is always 8.
void TakeLookAheadWord(std::uint8_t direction, std::int16_t windowSize);

// The 90-word close: appends the end word and hands the sentence on.
void CloseSentenceEarly();

// Words the module leaves untranslated (found nowhere, numbers, kept names)
// keep their whole text, while a reading's Form holds 29 characters. The text is
// noted for the reading here; FullFormOf gives what to write for entry 1 of a
// reading: the whole text while the entry still holds its beginning, else Form.
void SetFullText(const TReading* reading, std::string_view text);
std::string_view FullFormOf(const TReading& reading);
// Called when a sentence has been handed on: forgets the texts of its readings
// (those of the readings still waiting in the window stay).
void ForgetSentenceFullTexts();

}  // namespace mireld
