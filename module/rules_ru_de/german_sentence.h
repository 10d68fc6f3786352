// The last Russian-to-German pass: builds the German sentence from the
// synthesised forms (word order, inserted words) ready for output.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void BuildGermanSentence(Sentence& sn);

}  // namespace mireld
