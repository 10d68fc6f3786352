// A verb phrase of the dictionary that holds себя (чувствовать себя, вести
// себя): German says it with a reflexive verb, whose sich takes the subject's
// person (Я чувствую себя хорошо → Ich fühle mich gut).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A reading that spans a verb and the себя right after it, or a verb
// phrase whose German verb the lexicon's german_reflexive_verbs lists
// (просить прощения: sich entschuldigen, which the dictionary does not
// mark), takes the German verb's sich, unless the dictionary marked the
// verb otherwise (a passive).
void SichForVerbPhrase(Sentence& sn);

}  // namespace mireld
