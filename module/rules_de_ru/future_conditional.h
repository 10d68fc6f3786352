// A German form of "werden" with an infinitive: a future ("werde ... lesen") or,
// in the forms of "würde", a conditional. Settles the pair in place: readings of
// both words, the verb's person and number, the auxiliary dropped or turned into
// the Russian future stem, the verb brought next to the auxiliary.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"

namespace mireld {

// infinitiveReading is normally the infinitive word's first reading; the future
// branch leaves it on that word's (possibly new) first reading. pairIndex names
// the infinitive member's feature pair that gets the new pair (only 1..6 write).
void ResolveWuerdeConditional(Sentence& sn, int infinitiveWord, int subjectWord, int subjectMember,
                              TReading*& infinitiveReading, int infinitiveMember, int pairIndex, int werdenWord,
                              int werdenMember);
void ResolveWerdenFuture(Sentence& sn, TReading*& verbReading, int verbWord, int verbMember, int auxWord,
                         int auxMember);
void SetWerdenPersonNumber(Sentence& sn, int auxWord);

// Some reading has a verb member (v or w) whose target member is of aspect a:
// a perfective takes the auxiliary's person, an imperfective stays the
// infinitive after "буд".
bool HasVerbOfAspect(Sentence& sn, int w, Aspect a);
bool HasWerdenReading(Sentence& sn, int w, int member);
bool IsSubjectPronoun(Sentence& sn, int w);
// Verbs of motion and learning that take an infinitive without "zu".
bool TakesBareInfinitive(Sentence& sn, int w);

}  // namespace mireld
