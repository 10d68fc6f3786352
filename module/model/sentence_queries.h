// The small questions every pass asks of the sentence, answered once: a word
// outside the sentence, a missing reading and an entry a reading lacks all
// read as absent (null, or false for a test), so a rule can look past the
// edges of the sentence without checking them first.
#pragma once

#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/word_table.h"

namespace mireld {

inline bool InSentence(const Sentence& sn, int w) { return w >= 1 && w <= sn.WordCount; }

// Entry n of the reading; null too for n outside 1..kMaxEntries.
inline TReadingEntry* EntryAt(TReading* r, int n) {
  return (r == nullptr || n < 1 || n > kMaxEntries) ? nullptr : EntryOf(r, n);
}

// Entry n of word w's first reading.
inline TReadingEntry* WordEntry(Sentence& sn, int w, int n) {
  return InSentence(sn, w) ? EntryAt(FirstReadingOf(sn, w), n) : nullptr;
}
inline TReadingEntry* WordEntry(Sentence& sn, const SentenceCursor& c) { return WordEntry(sn, c.word, c.entry); }

inline bool SubclassIs(const TReadingEntry* e, std::string_view code) {
  return e != nullptr && CodeIs(e->SubclassCode, code);
}
inline bool SubclassIs(const TReadingEntry* e, char c) { return e != nullptr && CodeIs(e->SubclassCode, c); }
inline bool ClassIs(const TReadingEntry* e, std::string_view code) { return e != nullptr && CodeIs(e->ClassCode, code); }
inline bool ClassIs(const TReadingEntry* e, char c) { return e != nullptr && CodeIs(e->ClassCode, c); }
inline bool SubclassIs(const TReadingEntry* e, WordClass c) { return e != nullptr && CodeIs(e->SubclassCode, c); }
inline bool ClassIs(const TReadingEntry* e, WordClass c) { return e != nullptr && CodeIs(e->ClassCode, c); }

inline int ReadingCountOf(Sentence& sn, int w) { return InSentence(sn, w) ? SlotAt(sn, w).ReadingCount : 0; }

// How many words a list label that opens the sentence takes: a number of up
// to three digits or one letter, then ")" or "]" ("1 )" two words, "a)" read
// as one word one; an opening bracket before it has gone out on its own).
// 0 without one. The word after it begins the sentence as its first would.
int ListLabelWords(Sentence& sn);

}  // namespace mireld
