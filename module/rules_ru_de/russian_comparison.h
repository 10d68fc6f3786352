// Comparisons: Russian names what is compared after чем or in the genitive
// (моложе, чем я; моложе меня); German says als with the nominative for both
// (jünger als ich).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A comparative: an adverb of the dictionary whose Russian form ends in -е
// and whose German form is a comparative (älter, besser, mehr).
bool IsComparativeWord(Sentence& sn, int w);

// ", чем" after a comparative of its clause: чем is als; the comma goes unless
// a clause with its own verb follows (kleiner, als ich dachte).
void ThanForChem(Sentence& sn);
// A comparative right before a genitive noun group or pronoun: als is put
// before it and the group takes the nominative.
void ThanForGenitive(Sentence& sn);

// The steps above, in order.
void RussianComparisonRules(Sentence& sn);

}  // namespace mireld
