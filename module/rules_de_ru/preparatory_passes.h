// Passes that settle single German words by their neighbours: the polite
// "Sie" behind a verb form, the imperative, the postposition "zufolge", "sein"
// and "es" behind a modal verb, and the article or relative-pronoun "die".
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void GermanSieRules(Sentence& sn);
void GermanImperativeRules(Sentence& sn);
void GermanPostpositionRules(Sentence& sn);
void GermanDieRules(Sentence& sn);

}  // namespace mireld
