// A perfect infinitive (gesehen zu haben), which Russian says as a clause
// of its own: что and the past.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A clause after a comma that ends in a participle, zu and haben or sein
// says what the subject of the clause before it did: zu is что, opening
// the clause, the participle follows it as the past in that subject's
// gender or plural, haben or sein writes nothing: Er behauptet, den Mann
// gesehen zu haben → Он утверждает, что видел мужчину, was мужчину видели
// слишком; Der Angeklagte bestreitet, von dem Betrug gewusst zu haben →
// ..., что знал о мошенничестве; Ich bin froh, dich zu haben stays.
void PerfectInfinitiveAsChto(Sentence& sn);

}  // namespace mireld
