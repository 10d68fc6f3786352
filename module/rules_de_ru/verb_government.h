// The preposition a German verb governs, said as its Russian verb governs:
// another preposition, or none and a case.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich warte auf den Bus → Я жду автобус; Ich denke an dich → Я думаю о
// тебе: a preposition whose verb in the same clause governs it (warten auf,
// suchen nach, denken an, glauben an, ...) takes the Russian verb's
// government; where the row names a Russian verb, the verb takes that
// translation where the dictionary gives it.
void PrepositionOfTheVerb(Sentence& sn);

}  // namespace mireld
