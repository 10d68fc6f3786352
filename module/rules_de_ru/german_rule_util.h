// Small accessors the German-to-Russian passes share. A word past the sentence
// and a member a reading lacks read as absent: tests on them are false.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/word_table.h"

namespace mireld::de_ru {

inline bool InSentence(int w) { return w >= 1 && w <= WordCount; }

inline TReading* First(int w) { return InSentence(w) ? FirstReadingOf(w) : nullptr; }

inline TReadingEntry* Member(TReading* r, int n) {
  return (r != nullptr && n >= 1 && n <= kMaxEntries) ? EntryOf(r, n) : nullptr;
}

// Member n of word w's first reading.
inline TReadingEntry* MemberOf(int w, int n) { return Member(First(w), n); }

inline bool Sub(const TReadingEntry* e, char c) { return e != nullptr && CodeIs(e->SubclassCode, c); }
inline bool Sub(const TReadingEntry* e, std::string_view s) { return e != nullptr && CodeIs(e->SubclassCode, s); }
inline bool SubZero(const TReadingEntry* e) { return e != nullptr && IsZeroCode(e->SubclassCode); }

inline bool SourceIs(int w, std::string_view s) {
  const TReading* r = First(w);
  return r != nullptr && r->SourceText.view() == s;
}
inline bool BaseIs(int w, std::string_view s) {
  const TReading* r = First(w);
  return r != nullptr && r->BaseText.view() == s;
}

inline int ReadingCountOf(int w) { return InSentence(w) ? SlotAt(w).ReadingCount : 0; }

// Every member of the word yields no word: the code of an emptied member.
inline void SetZeroCodes(TReadingEntry& e) {
  e.ClassCode = kZeroCode;
  e.SubclassCode = kZeroCode;
}

inline void SetCodes(TReadingEntry& e, std::string_view code) {
  e.ClassCode = code;
  e.SubclassCode = code;
}

// Number of members of the first reading a backward walk starts on.
inline std::int16_t LastMemberOf(int w) {
  const TReading* r = First(w);
  if (r == nullptr || r->EntryCount == 0) return 1;
  return r->EntryCount;
}

}  // namespace mireld::de_ru
