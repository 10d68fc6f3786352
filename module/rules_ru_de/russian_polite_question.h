// A request put as a negated question: Не могли бы Вы ...?, Не знаете ли Вы
// ...? The не asks politely and denies nothing; German asks without it
// (Könnten Sie ...?, Wissen Sie ...?).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// In a sentence that asks, не opening its clause (the sentence, or after a
// comma or a conjunction) right before a finite verb that бы or ли follows
// writes nothing, and so does that ли, which the verb's first place already
// asks with: Не могли бы Вы закрыть окно? → Könnten Sie das Fenster
// schließen?; ..., но не могли бы Вы ...? → ..., aber könnten Sie ...?
// Elsewhere не keeps its nicht: Почему ты не мог бы прийти?, Он не мог бы.
void PoliteQuestionWithoutNe(Sentence& sn);

}  // namespace mireld
