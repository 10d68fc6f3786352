// es as the object of a verb of knowing or saying stands for a fact, which
// Russian calls это (Ich weiß es → Я знаю это), not for a neuter thing (его).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// es in the accusative right after a verb of the rule lexicon's `fact_verbs`
// (finite, participle or infinitive: the clause passes have put it there) is
// это, этого in a negated clause: Ich weiß es nicht → Я не знаю этого, was
// Я не знаю его; Ich habe es vergessen → Я забыл это; Weißt du es? → Ты
// знаешь это?; Ich habe es gekauft keeps его.
void EsOfAFact(Sentence& sn);

}  // namespace mireld
