// Comparisons: Russian names what is compared after чем or in the genitive
// (моложе, чем я; моложе меня); German says als with the nominative for both
// (jünger als ich).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A comparative: an adverb of the dictionary whose Russian form ends in -е
// and whose German form is a comparative (älter, besser, mehr).
bool IsComparativeWord(Sentence& sn, int w);

// чем + a comparative opening its clause, and тем + a comparative after
// its comma, compare two growths: je, a subordinator, and desto (Чем больше я
// читаю, тем меньше понимаю → Je mehr ich lese, desto weniger verstehe ich).
void JeDestoForChemTem(Sentence& sn);

// ", чем" after a comparative of its clause: чем is als; the comma goes unless
// a clause with its own verb follows (kleiner, als ich dachte).
void ThanForChem(Sentence& sn);
// A comparative right before a genitive noun group or pronoun: als is put
// before it and the group takes the nominative.
void ThanForGenitive(Sentence& sn);

// The steps above, in order.
void RussianComparisonRules(Sentence& sn);

}  // namespace mireld
