// Two German prepositions that Russian says with one.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// bis zum 15. März → до 15 марта, bis zur Mündung des Flusses → до устья
// реки, bis zu 40 Zentimeter → до 40 сантиметров: zu (zum, zur) right after
// the preposition bis takes bis's Russian preposition and its case, and bis
// writes nothing; not до к.
void ZuAfterBis(Sentence& sn);

}  // namespace mireld
