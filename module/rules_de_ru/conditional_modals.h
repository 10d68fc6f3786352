// The Konjunktiv II of a modal says what could be, which Russian says with
// the past and бы.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// könnte, könntest, könnten, könntet, which the clause passes read as
// können's past, is its conditional: the past keeps its gender and number
// and takes бы: Ich könnte dir morgen helfen → Я мог бы помочь тебе
// завтра, was Я мог помочь; Könnten Sie mir helfen? → Вы могли бы мне
// помочь?; in a clause wenn or falls opens, whose если бы says it
// (UnrealConditionAsEsliBy), it stays.
void KoennteAsMogBy(Sentence& sn);

}  // namespace mireld
