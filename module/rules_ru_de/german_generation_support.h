// Small questions to the sentence that the German sentence builder, the clause
// finder and the clause reordering share. A position past the sentence or a
// member a reading lacks is absent: tests answer false, texts are empty.
#pragma once

#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/word_table.h"

namespace mireld::german_generation {

inline TReadingEntry* MemberAt(int w, int e) {
  if (w < 1 || w > WordCount || e < 1 || e > kMaxEntries) return nullptr;
  return EntryOf(FirstReadingOf(w), e);
}

inline std::string_view SourceOf(int w) {
  if (w < 1 || w > WordCount) return {};
  const TReading* r = FirstReadingOf(w);
  return r == nullptr ? std::string_view() : r->SourceText.view();
}

inline bool SubIs(int w, int e, std::string_view code) {
  const TReadingEntry* m = MemberAt(w, e);
  return m != nullptr && m->SubclassCode.view() == code;
}
inline bool ClassIs(int w, int e, std::string_view code) {
  const TReadingEntry* m = MemberAt(w, e);
  return m != nullptr && m->ClassCode.view() == code;
}
inline bool SubIsZero(int w, int e) {
  const TReadingEntry* m = MemberAt(w, e);
  return m != nullptr && IsZeroCode(m->SubclassCode);
}
inline bool SubIsVerb(int w, int e) {
  return SubIs(w, e, "v") || SubIs(w, e, "w") || SubIs(w, e, "s");
}
// First and second digit of the member's first feature pair; ' ' when absent.
inline char Digit1(int w, int e) {
  const TReadingEntry* m = MemberAt(w, e);
  return m == nullptr ? ' ' : m->Pair(1).Case();
}
inline char Digit2(int w, int e) {
  const TReadingEntry* m = MemberAt(w, e);
  return m == nullptr ? ' ' : m->Pair(1).Gender();
}
inline bool EmptyParadigm(int w, int e) {
  const TReadingEntry* m = MemberAt(w, e);
  return m != nullptr && m->InflKey0.empty();
}
inline int EntryCountOf(int w) {
  const TReading* r = (w >= 1 && w <= WordCount) ? FirstReadingOf(w) : nullptr;
  return r == nullptr ? 0 : r->EntryCount;
}

}  // namespace mireld::german_generation
