// The translation run proper: characters come in through the format's reader
// hooks and are cut into text words; numbers, abbreviations, contractions and
// token words are recognised; up to eight text words wait in a look-ahead
// window so that multi-word dictionary entries can match; each window word is
// looked up (word_lookup.h) and joins the sentence, and the sentence is handed
// on at every sentence mark.
//
// All of this is module-wide state: one run at a time. Positions count from 1;
// index 0 of the window arrays is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "module/model/token_items.h"
#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/window.h"
#include "platform/strings/short_string.h"

namespace mireld {

// Sentences are handed on when they reach this many words; punctuation words
// are added only below kMaxWords.
inline constexpr int kSentenceCloseWords = 90;

inline constexpr std::uint8_t kEndOfTextChar = 26;

// ---- state of the text driver ----------------------------------------------
extern std::uint8_t CurChar;
extern LookAheadWordArray LookAheadWords;
extern std::array<TTokenItem*, kWindowSize + 1> LookAheadItems;
// The whole text of each window word. LookAheadWords holds its first 80
// characters, which is all a lookup needs; a word left untranslated is written
// whole.
extern std::array<std::string, kWindowSize + 1> LookAheadFullWords;

extern WindowWord WordText;
extern char WordCapChar;
extern platform::ShortString<81> WordRawText;
extern std::int16_t LetterPos;
extern std::uint8_t InWord;
extern TTokenItem* SentenceLeadItems;
extern TTokenItem* DotItems;
extern TReading* TokenReading;

// ---- hooks -------------------------------------------------------------------

// The source-word analyses: consult dictionary CurDictNo for word 1 of the
// window (with `count` words from it on) and build WordReadings; a reading's
// WordSpan says how many window words it covers, 0 no match. When CurDictNo is
// 1 they start a new list, otherwise they add to it.
using AnalyseWordFn = void (*)(MorphologyContext& cx, std::int16_t count, const LookAheadWordArray& words);
extern AnalyseWordFn AnalyseGermanWordProc;
extern AnalyseWordFn AnalyseRussianWordProc;
// The analysis of the direction in SourceIsRussian, MatchSpan cleared first.
void AnalyseWindow(std::int16_t count);

// Runs the sentence pipeline and output on the sentence and empties it. The
// default frees the sentence unwritten.
using SentenceFn = void (*)();
extern SentenceFn TranslateSentenceProc;
void DiscardSentence();

// Asked after every sentence; TRUE ends the reading cycle (never the run).
using SentenceProgressFn = bool (*)();
extern SentenceProgressFn SentenceProgressProc;
bool NoSentenceProgress();

// ---- the run -------------------------------------------------------------------

// Reads the whole input through the hooks the format driver installed and
// translates it sentence by sentence.
void TranslateInputText();

// Hands the sentence on (TranslateSentenceProc) and forgets what belonged to it.
void HandOnSentence();

// Frees whatever a run left in the window and the sentence; the run calls it at
// its end, tests may call it after stopping a run halfway.
void ReleaseTextDriverState();

}  // namespace mireld
