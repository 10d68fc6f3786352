// A subject counted by a number (два человека, пять студентов): the analysis
// reads the group in the accusative, which the nominative shares, so the
// clause steps that look for a nominative miss it (Вчера два человека
// пришли → Gestern sind zwei Menschen gekommen, not Gestern zwei Menschen
// sind gekommen).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The last word of a counted group that opens at w and is the subject of the
// plural finite verb at `verb`: a number, adjectives in its case, then the
// noun, all before the verb; 0 when none opens there.
int CountedSubjectFrom(Sentence& sn, int w, int verb, int verbMember);

// The first word of such a group among words first .. verb - 1, after no
// preposition; 0 when there is none.
int CountedSubjectStart(Sentence& sn, int first, int verb, int verbMember);

}  // namespace mireld
