// Context of a German source noun: from the article, the adjectives and the
// noun's own ending, the cases and the number the noun can have in front of
// the words already in the sentence, written as feature pairs of the noun's
// entry. On the way the article word keeps only its article (or adjective)
// readings, a participle after an article becomes an adjective, and the
// adjectives of the group receive the noun's pairs.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "platform/strings/short_string.h"

namespace mireld {

// `reading` is the reading being built (not yet in the sentence), `n` its
// entry holding the noun (1..8) and `word` the dictionary form matched.
// `drop` comes back true only when the reading is impossible here.
void CheckNounContext(MorphologyContext& cx, TReading* reading, bool& drop, std::int16_t n, std::string_view word);

// Pairs of entry srcEntry of src go to entry dstEntry: of the same reading
// when dst is src, else of every reading from dst on whose entry dstEntry is
// an adjective ("a" or "r").
void CopyFeatures(TReading* src, TReading* dst, int srcEntry, int dstEntry);
bool IsParticipleAfterArticle(Sentence& sn, int w, int e);
// The article slot before a noun-group adjective at slot a, or 0.
int ArticleBeforeNoun(Sentence& sn, int a);
bool SharesCase(const TReading* reading1, int entry1, const TReading* reading2, int entry2);

// The state the case rules read, set up by CheckNounContext.
struct NounContextState {
  TReading* reading = nullptr;
  int n = 0;
  bool* drop = nullptr;
  int w = 0;  // article slot, or the slot in front of the noun
  bool adjSeen = false;
  int adjWord = 0;
  int adjEntry = 0;
  bool detAdj1 = false;
  bool detAdj2 = false;
  int detAdjClass = 0;
  platform::String255 t;  // article text: first 5 characters, lower case
};

// Case and number rules (the noun has an article at state.w / has none).
void AssignCasesByArticle(MorphologyContext& cx, NounContextState& state);
void AssignCasesWithoutArticle(MorphologyContext& cx, NounContextState& state, int w);

// Entry e of word w's first reading, null for a word past the sentence or an
// entry the reading lacks.
TReadingEntry* SlotEntry(Sentence& sn, int w, int e);
// Appends a pair; an entry holds at most six.
void AppendPair(TReadingEntry& entry, char caseDigit, char gender);

}  // namespace mireld
