// The clauses of time that say what is still to come: пока ... не (until, not
// while), and the present for the future after sobald, bevor, bis.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// пока opening a clause whose perfective verb has не right before it says
// until when: bis, and не writes nothing; a non-past verb takes the present
// (Подожди, пока я не вернусь → Warte, bis ich zurückkomme; Мы ждали, пока
// дождь не кончился → ..., bis der Regen aufgehört hat). With an
// imperfective verb (пока он не спит) the clause keeps während and nicht.
void BisForPokaNe(Sentence& sn);

// A perfective non-past (its future) in a clause that a conjunction of the
// function words' kPresentForFutureConjunctions opens is the present, as
// German says it there (Я позвоню, как только приеду → ..., sobald ich
// ankomme, not ankommen werde; прежде чем приеду → bevor ich ankomme).
void PresentAfterConjunctionOfTime(Sentence& sn);

}  // namespace mireld
