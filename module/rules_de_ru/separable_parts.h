// The first German-to-Russian pass: per word the reading-choice rules, then
// detached separable particles joined to their verb, and the further words
// of dictionary phrases joined to the word whose reading holds the phrase.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void JoinSeparatedParts(Sentence& sn);

// Some reading from r on has a verb member whose separable prefix is not
// written at the front of its word.
bool HasDetachedPrefix(const TReading* r);
// Some reading from r on has a verb member whose prefix stands as a word
// after w.
bool DetachedPrefixFollows(Sentence& sn, int w, const TReading* r);
// r becomes the head of w's list followed by the readings with r's source
// text; the others are freed. On return r is the last kept reading.
void KeepReadingsWithSameText(Sentence& sn, int w, TReading*& r);

}  // namespace mireld
