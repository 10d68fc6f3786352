// sich, uns, euch that say "each other": Russian says друг друга.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Meine Eltern lieben sich → Мои родители любят друг друга, not любятся; Sie
// helfen sich → Они помогают друг другу: with a plural verb of its clause,
// sich (or uns with wir, euch with ihr) beside a verb that says
// what people do to one another (kReciprocalVerbs: lieben, hassen, kennen,
// verstehen, helfen ...) is друг друга in the case the Russian verb asks
// for; the verb stays as it is. Verbs that are reflexive in Russian too
// (sich treffen: встречаться) are left to ReflexivePronounInVerb.
void ReciprocalPronoun(Sentence& sn);

}  // namespace mireld
