// One call of the German word analysis: made by AnalyseGermanWord for each
// call and handed to the routines of the driver, the reading builder and the
// phrase search.
#pragma once

#include <array>
#include <cstdint>

#include "module/model/word_table.h"
#include "module/morphology/window.h"
#include "platform/strings/short_string.h"

namespace mireld {
struct LookupState;
struct MorphologyContext;
}  // namespace mireld

namespace mireld::german {

using WorkWord = platform::ShortString<40>;
using PhraseForm = platform::ShortString<60>;
inline constexpr int kPhraseForms = 20;

struct AnalysisState {
  AnalysisState(MorphologyContext& context, std::uint8_t dict);
  AnalysisState(const AnalysisState&) = delete;
  AnalysisState& operator=(const AnalysisState&) = delete;

  // The call: the context's sentence, dictionaries and window state, and the
  // dictionary it consults (1..DictSet.Count).
  MorphologyContext& cx;
  const std::uint8_t dictNo;
  std::int16_t lookAheadCount = 0;
  LookAheadWordArray origWords;
  LookAheadWordArray normWords;
  std::int16_t savedWordCount = 0;
  bool singleHit = false;
  bool phraseHit = false;
  std::int16_t bestSpan = 0;
  // The readings of all dictionaries of one word count together.
  std::int16_t& readingCounter;
  // The text of the match being stored (headword forms, or the phrase), and
  // the window words it covers.
  platform::String255 wordText;
  std::int16_t matchSpan = 0;
  // A compound part could not join the full sentence.
  bool partRefused = false;

  // One pass.
  WorkWord word;
  bool cont = false;
  bool firstTry = false;
  bool compound = false;
  bool compoundHit = false;
  std::int16_t partCount = 0;
  std::int16_t lastStoredPart = 0;
  std::int16_t sLinkPartCount = 0;
  WorkWord sLinkWord;
  bool sLinked = false;
  WorkWord savedWord;
  bool prefixFound = false;
  std::uint8_t prefixNumber = 0;
  bool zuFound = false;
  bool endingOK = false;

  // One candidate headword.
  WorkWord stem;
  WorkWord ending;
  std::int16_t endLength = 0;
  std::int16_t endingClass = 0;  // last-letter class of `ending`

  // The phrases of one group.
  std::array<PhraseForm, kPhraseForms + 1> phraseForms;
  std::uint8_t phraseFormCount = 0;
  // A member after the first has vowel variants: the phrase has more forms
  // than its first. Set with the forms; the searches leave source codes alone.
  bool phraseAlternates = false;
  bool phraseStop = false;
  bool phraseFound = false;
  bool lastMemberInflected = false;
  bool pluralMark = false;
  std::int32_t phraseSteps = 0;  // texts and subtrees the search has looked at
};

// Separable prefixes, vowel variants, base text.
bool SplitSeparablePrefix(AnalysisState& S);
void MatchAblautGrades(AnalysisState& S);
void BuildEntryBaseText(AnalysisState& S);
// Text of member i of the current entry with its separable prefix (and "zu")
// put in front when the text word shows them.
platform::String255 MemberText(AnalysisState& S, int i);

// Ending codes of the members of the current entry; with `test` FALSE the
// codes are set and every member counts as fitting. A member taken as its
// whole word has no ending (code 0).
bool ClassifyGermanEnding(AnalysisState& S, int memberCount, bool test = true);
inline bool FirstEndingFits(AnalysisState& S) { return ClassifyGermanEnding(S, 1); }
bool IsVerbEndingCode(LookupState& lookup, int member);

// Readings.
void BuildItemReadings(AnalysisState& S);
void AcceptDictionaryMatch(AnalysisState& S, int span);
void AppendTargetPlaceholder(LookupState& lookup);
void AddCaretReading(AnalysisState& S, std::string_view sourceText, std::string_view baseText);
TReading* ReadingToFill(Sentence& sn);

// Phrases.
void AnalysePhraseMembers(AnalysisState& S);
void GenerateIdiomForms(AnalysisState& S);
void SortIdiomForms(AnalysisState& S, int count);
void EnumerateMemberForms(AnalysisState& S, int index, std::string_view text, bool ended);
// The search over the current group's phrases where it can match none and
// would only walk them: their detached-verb readings are added as it would
// add them, and the walk is over. Else FALSE, with the group's first phrase
// (the one NextEntryItem took after `mark`) current again.
bool PhrasesPassedWithoutSearch(AnalysisState& S, std::size_t mark);
void AddTrailingVerbReading(AnalysisState& S);

}  // namespace mireld::german
