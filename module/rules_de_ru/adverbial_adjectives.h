// German adjectives used as adverbs: German gives an attribute an ending, so an
// adjective without one is a predicate or says how something is done.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// An adjective without an ending, not before its noun, in a clause with a
// verb, is the adverb unless it is the predicate of a copula (the rule
// lexicon's copula_verbs with no other verb in its clause; of several
// adjectives there the last): the dictionary's adverb where it has one, else
// the adverb in -о: Der Zug fährt pünktlich ab → Поезд отправляется вовремя;
// Sie lief schnell die Treppe hinunter → быстро; der Akku muss vollständig
// geladen werden → полностью. Das Ladegerät ist kaputt, Er wird krank stay.
void AdjectiveWithoutEndingAsAdverb(Sentence& sn);

}  // namespace mireld
