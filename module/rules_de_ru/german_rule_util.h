// Small accessors the German-to-Russian passes share. A word past the sentence
// and a member a reading lacks read as absent: tests on them are false.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/grammar/rule_lexicon.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_table.h"

namespace mireld::de_ru {

using mireld::InSentence;
using mireld::ReadingCountOf;

inline TReading* First(Sentence& sn, int w) { return InSentence(sn, w) ? FirstReadingOf(sn, w) : nullptr; }

inline TReadingEntry* Member(TReading* r, int n) { return EntryAt(r, n); }

// The target member that translates source member n; nullptr for none.
inline TReadingEntry* TargetMember(TReading* r, int n) {
  const int k = r != nullptr && EntryAt(r, n) != nullptr ? MatchEntryByClass(r, n) : 0;
  return k != 0 ? EntryAt(r, k) : nullptr;
}

// Member n of word w's first reading.
inline TReadingEntry* MemberOf(Sentence& sn, int w, int n) { return WordEntry(sn, w, n); }

inline bool Sub(const TReadingEntry* e, char c) { return SubclassIs(e, c); }
inline bool Sub(const TReadingEntry* e, std::string_view s) { return SubclassIs(e, s); }
inline bool SubZero(const TReadingEntry* e) { return e != nullptr && IsZeroCode(e->SubclassCode); }

inline bool SourceIs(Sentence& sn, int w, std::string_view s) {
  const TReading* r = First(sn, w);
  return r != nullptr && r->SourceText.view() == s;
}
inline bool BaseIs(Sentence& sn, int w, std::string_view s) {
  const TReading* r = First(sn, w);
  return r != nullptr && r->BaseText.view() == s;
}

// Word w's lemma (its first reading's BaseText) is in a list of the rule
// lexicon.
inline bool BaseIn(Sentence& sn, int w, const grammar::RuleList& list) {
  const TReading* r = First(sn, w);
  return r != nullptr && list.Contains(r->BaseText.view());
}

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
inline std::int16_t LastMemberOf(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  if (r == nullptr || r->EntryCount == 0) return 1;
  return r->EntryCount;
}

}  // namespace mireld::de_ru
