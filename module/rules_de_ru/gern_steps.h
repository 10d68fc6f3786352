// gern with a verb: Russian says it with любить and the infinitive.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Meine Katze schaut gern aus dem Fenster → Моя кошка любит смотреть из
// окна: gern or gerne after a finite full verb of its clause (not haben,
// sein, a modal or würde) becomes любить (its row of the rule lexicon's
// liking_adverbs) with the verb's person and number, or its past's gender and
// number, for synthesis to inflect, and stands before the verb, which becomes
// the infinitive.
void GernAsLyubit(Sentence& sn);

// A finite verb of the rule lexicon's liking_verbs (mögen, not möchte) is
// любить with the verb's person and number, or its past's gender and number,
// its не kept: Ich mag Katzen → Я люблю кошек, not хочу; Tom mag keinen
// Fisch → Том не любит рыбы; Ich mag tanzen → Я люблю танцевать. With sein,
// where it says may, it stays (Das mag sein).
void MoegenAsLyubit(Sentence& sn);

}  // namespace mireld
