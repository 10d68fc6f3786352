// Searches over the sentence that German target forms and German word order
// need but one Russian word cannot answer. They read only the first reading of
// each slot and change nothing; slots are passed and returned as bytes, 0 none.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"

namespace mireld {

// The nearest verb before slot a in its clause (no comma between): its slot
// and target member, slot 0 and no member for none.
struct ClauseVerb {
  std::uint8_t word = 0;
  const TReadingEntry* member = nullptr;
};
ClauseVerb FindPrecedingClauseVerb(Sentence& sn, std::uint8_t a);
// A modal or the future's werden: by its class a verb that governs a bare
// infinitive (the verbs that do by their sense are the rule wing's list).
bool GovernsBareInfinitiveByClass(const TReadingEntry& verb);
// FindPrecedingClauseVerb's slot when that verb governs a bare infinitive
// by its class, else 0.
std::uint8_t FindPrecedingModalVerb(Sentence& sn, std::uint8_t a);
// The first slot after a and before b holding a verb entry, else 0.
std::uint8_t FindNextVerbWord(Sentence& sn, std::uint8_t a, std::uint8_t b);
// The first slot after a and before b whose source text is exactly "," or
// the conjunction и, else 0.
std::uint8_t FindClauseBoundary(Sentence& sn, std::uint8_t a, std::uint8_t b);

// Kinds of Russian subject pronouns.
inline constexpr int kPronounYa = 1;   // я
inline constexpr int kPronounTy = 2;   // ты
inline constexpr int kPronounVy = 3;   // вы
inline constexpr int kPronounMy = 4;   // мы

// True when the pronoun of that kind stands before slot a (or, kinds 1..3,
// after it) in the same clause: no entry of class "2" and no other subject
// pronoun between, and after slot a no comma, dash or conjunction either.
bool FindRussianSubjectPronoun(Sentence& sn, int kind, std::uint8_t a);

}  // namespace mireld
