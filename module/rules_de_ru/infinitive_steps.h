// zu with an infinitive, and the um ... zu clause of purpose. Russian has no
// particle before the infinitive; purpose is чтобы with the infinitive first.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A zu that the earlier passes left as a preposition before an infinitive
// writes nothing (Zeit zu schlafen → время спать).
void ZuBeforeInfinitive(Sentence& sn);

// um opening a clause that ends in zu + infinitive is чтобы, and the
// infinitive follows it (um ihn zu retten → чтобы спасать ihn). Runs before
// ZuBeforeInfinitive, which then empties the zu.
void UmZuClause(Sentence& sn);

// zu before an adjective that no noun follows is слишком (zu spät).
void ZuBeforeAdjective(Sentence& sn);

}  // namespace mireld
