// мы с X: Russian counts the one who speaks and X together as мы; German
// says ich ... mit X (Мы с Томом пошли в кино → Ich bin mit Tom ins Kino
// gegangen).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// мы right before с and a person in the instrumental (a pronoun, a name, a
// noun of a person), the subject of a first person plural or past plural
// verb in its clause: мы becomes я and the verb its singular.
void WeWithIsIWith(Sentence& sn);

}  // namespace mireld
