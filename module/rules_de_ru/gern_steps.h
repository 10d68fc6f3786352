// gern with a verb: Russian says it with любить and the infinitive.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Meine Katze schaut gern aus dem Fenster → Моя кошка любит смотреть из
// окна: gern or gerne after a finite full verb of its clause (not haben,
// sein, a modal or würde) writes любить in the verb's person and number, or
// its past in the verb's gender and number, and stands before the verb, which
// becomes the infinitive.
void GernAsLyubit(Sentence& sn);

}  // namespace mireld
