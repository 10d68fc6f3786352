// Small shared pieces of the Russian-source rule passes: entry access that
// treats a missing word or member as matching nothing, and the absorbed-word
// marking.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_table.h"

namespace mireld::rules_ru {

inline bool IsNulCode(const Code2& code) { return code == kZeroCode; }

// First digit of pair 1 (a blank when the entry has none).
inline char FirstCase(const TReadingEntry* e) { return e == nullptr ? ' ' : e->Pair(1).c[0]; }
inline char FirstGender(const TReadingEntry* e) { return e == nullptr ? ' ' : e->Pair(1).c[1]; }

// The word gives no German word of its own: every entry yields nothing.
inline void AbsorbEntries(TReading* r) {
  for (int k = 1; k <= r->EntryTotal; ++k) {
    TReadingEntry* e = EntryOf(r, k);
    e->SetSourceClass(WordClass::Adverb);
    e->SetTargetClass(WordClass::Adverb);
    e->Form = "*";
  }
}

// Deletes reading r of word w and moves r on to the reading after it; a
// word's last reading stays and r then just moves on.
inline void DeleteOrSkip(Sentence& sn, int w, TReading*& r) {
  if (r->Prev == nullptr && r->Next == nullptr) {
    r = nullptr;
    return;
  }
  DeleteReading(sn, w, r);
}

inline bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace mireld::rules_ru
