// A participle that two verbs share, chosen by the auxiliary of its clause.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich habe es gehört → Я это слышал: gehört is hören's participle (ge +
// hör) and gehören's (whose ge is its own). With haben in the clause the
// participle with ge taken off stays, unless its verb makes its perfect with
// sein (Es hat mir gefallen: gefallen, not fallen); with sein only such a
// verb's (Er ist gefallen → Он упал).
void ParticipleOfItsAuxiliary(Sentence& sn);

}  // namespace mireld
