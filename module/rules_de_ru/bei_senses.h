// bei before a thing, an event or a state: при, not у, which is a person's.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// bei or beim before a noun group whose noun is no person or animal, no
// pronoun and no name is при with the prepositional (Bei Regen bleiben wir
// zu Hause → При дожде ..., was У дождя; Bei Hautkontakt sofort abspülen →
// При контакте ...); a place of the rule lexicon's `places_with_na` or
// `places_with_v` is на or в (bei der Arbeit → на работе, bei der Bank → в
// банке); beim Arzt, bei uns, bei Maria stay у.
void BeiAsPri(Sentence& sn);

}  // namespace mireld
