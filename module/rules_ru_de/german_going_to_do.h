// идти, пойти, ехать + an infinitive: the purpose of going, which German
// puts bare (Я иду спать → Ich gehe schlafen; Он пошёл купаться → Er ist
// baden gegangen).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Word `verb` is a finite verb of going off to do something (the rule
// lexicon's verbs_of_going_to_do, by the stem of its reading): the
// infinitive it governs takes neither zu nor a comma.
bool GoesToDoBare(Sentence& sn, int verb);

}  // namespace mireld
