// Verbs of several words (phrase items: Platz nehmen, in Kraft treten) whose
// verb stood apart from the phrase's other words.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Nehmen Sie Platz. → Садитесь., Bitte sagen Sie mir Bescheid. → ...
// сообщите ...: the verb that opens an imperative with Sie went into its
// phrase, which the phrase matching marked as the polite imperative; the
// phrase's verb takes it, as the verb alone would (GermanImperativeRules).
void PhraseVerbImperative(Sentence& sn);

}  // namespace mireld
