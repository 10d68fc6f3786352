// The sentence queries both rule wings share: one name for each question. A
// word outside the sentence, a missing reading and a member a reading lacks
// all read as absent (null, or false for a test), so a step may look past the
// edges of the sentence without checking them first.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "module/model/agreement.h"
#include "module/model/clause_ends.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/vocabulary.h"
#include "module/model/word_table.h"

namespace mireld {

// ---- words and members -------------------------------------------------------

// Word w's first reading; null past the sentence (and before it).
inline TReading* First(Sentence& sn, int w) { return InSentence(sn, w) ? FirstReadingOf(sn, w) : nullptr; }

// The source text of word w's first reading; empty for a word past the sentence.
inline std::string_view SourceOf(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return r == nullptr ? std::string_view() : r->SourceText.view();
}
inline bool SourceIs(Sentence& sn, int w, std::string_view s) {
  const TReading* r = First(sn, w);
  return r != nullptr && r->SourceText.view() == s;
}
inline bool BaseIs(Sentence& sn, int w, std::string_view s) {
  const TReading* r = First(sn, w);
  return r != nullptr && r->BaseText.view() == s;
}

// ---- word classes ------------------------------------------------------------

// Member n of word w's first reading has the source class c.
inline bool WordClassIs(Sentence& sn, int w, int n, WordClass c) { return SubclassIs(WordEntry(sn, w, n), c); }

// The reading filters and reorderings of the model, asked by class or mark.
inline bool HasEntryWithSubclass(Sentence& sn, int w, WordClass c) {
  return HasEntryWithSubclass(sn, w, CodeOf(c).view());
}
inline void KeepReadingsOfClass(Sentence& sn, int w, WordClass c) { KeepReadingsOfClass(sn, w, CodeOf(c).view()); }
inline void KeepReadingsOfSubclass(Sentence& sn, int w, WordClass c) {
  KeepReadingsOfSubclass(sn, w, CodeOf(c).view());
}
inline void DeleteReadingsHavingSubclass(Sentence& sn, int w, WordClass c) {
  DeleteReadingsHavingSubclass(sn, w, CodeOf(c).view());
}
inline void DeleteReadingsWithSubclassChar(Sentence& sn, int w, WordClass c) {
  DeleteReadingsWithSubclassChar(sn, w, CodeOf(c)[1]);
}
inline void DeleteReadingsWithClassChar(Sentence& sn, int w, WordClass c) {
  DeleteReadingsWithClassChar(sn, w, CodeOf(c)[1]);
}
inline void MoveReadingWithClassToFront(Sentence& sn, int w, WordClass c) {
  MoveReadingWithClassToFront(sn, w, CodeOf(c)[1]);
}
inline void MoveReadingWithSubclassToFront(Sentence& sn, int w, WordClass c) {
  MoveReadingWithSubclassToFront(sn, w, CodeOf(c)[1]);
}
inline bool HasReadingWithSemCode(Sentence& sn, int w, SenseMark m) {
  const char c = static_cast<char>(m);
  return HasReadingWithSemCode(sn, w, m == SenseMark::None ? std::string_view() : std::string_view(&c, 1));
}
inline void KeepReadingsWithSemCode(Sentence& sn, int w, SenseMark m) {
  const char c = static_cast<char>(m);
  KeepReadingsWithSemCode(sn, w, m == SenseMark::None ? std::string_view() : std::string_view(&c, 1));
}

// The readings' queries and filters of the model, asked by case, gender,
// aspect and class (the letter forms stay for the steps not yet typed).
// Member n is a noun with two pairs, of the cases first and second.
inline bool EntryFeatureEquals(Sentence& sn, int w, int n, Case first, Case second) {
  return EntryFeatureEquals(sn, w, n, static_cast<char>(first), static_cast<char>(second));
}
// Every reading's member n drops its pairs of case k.
inline void ReduceReadingFeatures(Sentence& sn, int w, int n, Case k) {
  ReduceReadingFeatures(sn, w, n, static_cast<char>(k));
}
// Member n of the first reading drops its pairs of case k.
inline void ReduceEntryFeatures(Sentence& sn, int w, int n, Case k) {
  ReduceEntryFeatures(sn, w, n, static_cast<char>(k));
}
// Member n has a pair of case k (in the reading; in every reading of w).
inline bool EntryHasFeature(const TReading* reading, int n, Case k) {
  return EntryHasFeature(reading, n, static_cast<char>(k));
}
inline bool ReadingsHaveFeature(Sentence& sn, int w, int n, Case k) {
  return ReadingsHaveFeature(sn, w, n, static_cast<char>(k));
}
// The readings whose member n is of the number stay (a plural noun stores
// the plural for its gender).
inline void FilterReadingsByCode32(Sentence& sn, int w, int n, Number k) {
  FilterReadingsByCode32(sn, w, n, static_cast<char>(k));
}
// Every reading of word w has a verb member n (no auxiliary) whose
// translation is of aspect a or b, and both occur.
inline bool TestAuxiliaryReadings(Sentence& sn, int w, int n, Aspect a, Aspect b) {
  const char x = static_cast<char>(a), y = static_cast<char>(b);
  return TestAuxiliaryReadings(sn, w, n, std::string_view(&x, 1), std::string_view(&y, 1));
}
// Every reading of word w is plain and its member n of class x or y (count
// 2) or x, y or z (count 3), and each of them occurs.
inline bool WordHasReadingsWithCodes(Sentence& sn, int count, int w, int n, WordClass x, WordClass y,
                                     WordClass z = WordClass::None) {
  return WordHasReadingsWithCodes(sn, count, w, n, CodeOf(x).view(), CodeOf(y).view(), CodeOf(z).view());
}

// ---- word lists --------------------------------------------------------------

// s is one of the words of the list (whole words, never a part of one). The
// rules ask this of every word: the length and the first letter turn most
// words of a list away before their bytes are compared.
inline bool SameWord(std::string_view s, std::string_view x) {
  return s.size() == x.size() && (s.empty() || (s[0] == x[0] && s == x));
}
template <class List>
bool OneOf(std::string_view s, const List& list) {
  for (std::string_view x : list)
    if (SameWord(s, x)) return true;
  return false;
}
inline bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  for (std::string_view x : list)
    if (SameWord(s, x)) return true;
  return false;
}

}  // namespace mireld
