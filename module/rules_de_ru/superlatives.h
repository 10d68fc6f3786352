// Superlatives whose Russian is not самый + adjective.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// am + a superlative with no noun after it is the comparative with всего:
// Sie läuft am schnellsten → Она бегает быстрее всего; am besten → лучше
// всего; am meisten → больше всего.
void AmSuperlativeAsAdverb(Sentence& sn);

// 1 when word w is am, 2 when it is an with dem after it (as the analysis
// mostly reads am), else 0.
int AmWordCount(Sentence& sn, int w);

}  // namespace mireld
