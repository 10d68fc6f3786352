// пока ... не: until, not while.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// пока opening a clause whose perfective verb has не right before it says
// until when: bis, and не writes nothing; a non-past verb takes the present
// (Подожди, пока я не вернусь → Warte, bis ich zurückkomme; Мы ждали, пока
// дождь не кончился → ..., bis der Regen aufgehört hat). With an
// imperfective verb (пока он не спит) the clause keeps während and nicht.
void BisForPokaNe(Sentence& sn);

}  // namespace mireld
