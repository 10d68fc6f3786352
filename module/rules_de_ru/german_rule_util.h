// Small accessors the German-to-Russian passes share. A word past the sentence
// and a member a reading lacks read as absent: tests on them are false.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/grammar/rule_lexicon.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_table.h"

namespace mireld::de_ru {

using mireld::InSentence;
using mireld::ReadingCountOf;

using mireld::First;

using mireld::BaseIs;
using mireld::SourceIs;

// Word w's lemma (its first reading's BaseText) is in a list of the rule
// lexicon.
inline bool BaseIn(Sentence& sn, int w, const grammar::RuleList& list) {
  const TReading* r = First(sn, w);
  return r != nullptr && list.Contains(r->BaseText.view());
}

// Every member of the word yields no word: the code of an emptied member.
inline void SetZeroCodes(TReadingEntry& e) {
  e.SetTargetClass(WordClass::Zero);
  e.SetSourceClass(WordClass::Zero);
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

// The member of word w's first reading that is the Russian preposition.
inline TReadingEntry* PrepositionMember(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  if (r == nullptr) return nullptr;
  for (int n = 1; n <= r->EntryTotal; ++n)
    if (ClassIs(EntryOf(r, n), WordClass::Preposition) && SubclassIs(EntryOf(r, n), WordClass::Preposition))
      return EntryOf(r, n);
  return nullptr;
}

}  // namespace mireld::de_ru
