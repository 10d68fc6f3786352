// Small questions to the sentence that the German sentence builder, the clause
// finder and the clause reordering share. A position past the sentence or a
// member a reading lacks is absent: tests answer false, texts are empty.
#pragma once

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_table.h"

namespace mireld::german_generation {

using mireld::SourceOf;

inline bool SubIsZero(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m != nullptr && IsZeroCode(m->SubclassCode);
}
inline bool SubIsVerb(Sentence& sn, int w, int e) {
  return WordClassIs(sn, w, e, WordClass::Verb) || WordClassIs(sn, w, e, WordClass::ReflexiveVerb) ||
         WordClassIs(sn, w, e, WordClass::ShortAdjective);
}
// First and second digit of the member's first feature pair; ' ' when absent.
inline char Digit1(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m == nullptr ? ' ' : m->Pair(1).Case();
}
inline char Digit2(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m == nullptr ? ' ' : m->Pair(1).Gender();
}
inline bool EmptyParadigm(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m != nullptr && m->InflKey0.empty();
}
inline int EntryCountOf(Sentence& sn, int w) {
  const TReading* r = (w >= 1 && w <= sn.WordCount) ? FirstReadingOf(sn, w) : nullptr;
  return r == nullptr ? 0 : r->EntryCount;
}

}  // namespace mireld::german_generation
