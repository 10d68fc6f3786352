// The second locative of Russian masculine nouns: after в and на a few
// common nouns end in stressed -у (-ю) instead of -е: в саду, в лесу, на полу,
// в году, в шкафу, на краю; о саде keeps -е.
#pragma once

#include "module/model/word_table.h"
#include "module/morphology/target_synthesis_state.h"

namespace mireld {

// Entry e of reading r (word s.W), just built in the prepositional singular,
// takes its -у form when the preposition of its group is в or на.
void SecondLocative(Sentence& sn, TReading* r, int e, const SynthesisState& s);

}  // namespace mireld
