// An indirect yes/no question: Russian puts ли after the word asked about
// (Я не знаю, придёт ли он; Проверьте, включено ли устройство), German opens
// the clause with ob and puts its verb last (ob er kommt, ob das Gerät
// eingeschaltet ist).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// ли as the second word after a comma: its ob goes right after the comma
// and opens a subordinate clause; a predicate without a verb that ли
// followed (включено, готов) goes after the subject group that follows, for
// the copula steps to find it there.
void ObForLi(Sentence& sn);

}  // namespace mireld
