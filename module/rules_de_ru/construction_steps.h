// The construction steps: they run after the word rules, one per construction
// whose Russian order or wording differs from the German beyond what the
// earlier passes settle. Each takes the sentence as the word rules leave it
// and changes only the words of its own construction. README.md lists them
// and says where a new one goes.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void GermanConstructionSteps(Sentence& sn);

}  // namespace mireld
