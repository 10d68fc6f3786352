// Я пойду куплю хлеб: a verb of going and, with no conjunction, a verb in
// the same person say what one goes off to do; German says it with the bare
// infinitive (Ich gehe Brot kaufen).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A finite verb of the lexicon's verbs_of_going_to_do right before a finite
// verb of the same person and number: the second one is read as its
// infinitive, which GoesToDoBare then leaves bare (Я пойду куплю хлеб → Ich
// werde Brot kaufen gehen; Пойдём погуляем → Lass uns spazieren gehen).
void SecondVerbAfterGoingIsItsPurpose(Sentence& sn);

}  // namespace mireld
