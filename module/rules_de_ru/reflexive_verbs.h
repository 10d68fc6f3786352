// German reflexive pronouns with their verb: Russian says the reflexive in
// the verb (-ся), not as a pronoun of its own.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Die Mode ändert sich → Мода изменится; Ich habe mich vorbereitet → Я
// подготовился: a reflexive accusative pronoun (sich; mich, dich, uns, euch
// with the subject ich, du, wir, ihr or an imperative) writes nothing, and the
// clause's full verb takes its Russian reflexive translation where the
// dictionary has one, else its translation with -ся.
void ReflexivePronounInVerb(Sentence& sn);

}  // namespace mireld
