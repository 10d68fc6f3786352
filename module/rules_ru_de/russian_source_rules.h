// The Russian-to-German passes that choose readings and case codes of the
// Russian words, then those of multi-word constructions. Neither moves,
// inserts nor removes words.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void RussianSourceRules(Sentence& sn);
void RussianConstructionRules(Sentence& sn);

}  // namespace mireld
