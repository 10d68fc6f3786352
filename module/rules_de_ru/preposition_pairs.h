// Two German prepositions that Russian says with one.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// bis zum 15. März → до 15 марта, bis zur Mündung des Flusses → до устья
// реки, bis zu 40 Zentimeter → до 40 сантиметров: zu (zum, zur) right after
// the preposition bis takes bis's Russian preposition and its case, and bis
// writes nothing; not до к.
void ZuAfterBis(Sentence& sn);

// vom 3. bis 5. Mai → с 3 по 5 мая, vom 10. bis zum 20. Juli → с 10 по 20
// июля, vom 3. Mai bis 5. Juni → с 3 мая по 5 июня: von before a day of the
// month and bis before a date name a span of days, с with the genitive and
// по; after ZuAfterBis, whose zu then says по.
void DateRangeVonBis(Sentence& sn);

}  // namespace mireld
