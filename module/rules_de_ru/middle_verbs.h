// Verbs German uses with and without an object (Er öffnet die Tür, Die Tür
// öffnet um neun) where Russian says the second with -ся.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Der Film beginnt um acht → Фильм начинается в восемь; Das Geschäft
// schließt um sechs → Магазин закрывается в шесть: a verb of the rule
// lexicon's middle_verbs in a clause with no object (no accusative group, no
// object pronoun, no infinitive it governs, no reflexive pronoun) whose
// subject is a thing or er, sie, es takes its -ся form; wir beginnen, Sie
// öffnen and Er beginnt zu arbeiten stay.
void MiddleVerbWithoutObject(Sentence& sn);

}  // namespace mireld
