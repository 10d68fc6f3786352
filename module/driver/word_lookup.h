// From the look-ahead window to words of the sentence: the analysis of the
// direction has run on the window with the first dictionary; what it left
// unmatched is tried as a number, in spelling variants, in the further
// dictionaries and split at "-" and "/"; a word found nowhere is carried as its
// own text. The word joins the sentence, the window moves on, and a sentence
// that reaches 90 words is handed on at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "module/morphology/window.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct Context;
struct MorphologyContext;

// A text the module keeps whole for a reading whose Form holds only its start.
struct FullTextNote {
  const TReading* reading;
  std::string text;
};

// What the lookup of one window word keeps between its steps.
struct WordLookupState {
  // Separator in front of the piece being appended; a blank for a whole word.
  char Sep = ' ';
  // The whole text of window word 1 (the window holds its first 80
  // characters).
  std::string CurFullText;
  // Window words the last appended sentence word covered.
  std::int16_t AppendedSpan = 1;
  std::vector<FullTextNote> FullTexts;
};

// The unknown-word dictionary of the calling thread's context records the
// word (while it is open).
void OfferToUserDictionary(MorphologyContext& cx, std::string_view word);

// Until the morphology is installed: word 1 is looked up as written in
// dictionary dictNo (and, when capitalised, with its first letter lowered),
// one reading per translation of a whole-word headword.
void LookUpWordAsWritten(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t count,
                         const LookAheadWordArray& words);

// Turns window word 1 (and any words a phrase reading covers) into sentence
// words and shifts the window. `windowSize` is always 8.
void TakeLookAheadWord(Context& cx, std::uint8_t direction, std::int16_t windowSize);

// The 90-word close: appends the end word and hands the sentence on.
void CloseSentenceEarly(Context& cx);

// Words the module leaves untranslated (found nowhere, numbers, kept names)
// keep their whole text, while a reading's Form holds 29 characters. The text is
// noted for the reading here; FullFormOf gives what to write for entry 1 of a
// reading: the whole text while the entry still holds its beginning, else Form.
void SetFullText(Context& cx, const TReading* reading, std::string_view text);
std::string_view FullFormOf(const Context& cx, const TReading& reading);
// Called when a sentence has been handed on: forgets the texts of its readings
// (that of the token reading still waiting stays).
void ForgetSentenceFullTexts(Context& cx, const TReading* waiting);

}  // namespace mireld
