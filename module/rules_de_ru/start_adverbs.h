// A sentence's first word, looked up with its capital, that is an adverb as
// written and an adjective's form with an ending cut off (Leider: leider and
// leid + er).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The first word is the adverb it is as written where a verb follows it, for
// an attribute's ending stands before its noun: Leider kann ich nicht kommen
// → К сожалению я не могу прийти, was Жаль (leid); Leider ist das nicht
// möglich stays К сожалению. A word without such an adverb reading keeps its
// readings.
void WholeAdverbAtStart(Sentence& sn);

}  // namespace mireld
