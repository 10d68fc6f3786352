// German reflexive pronouns with their verb: Russian says the reflexive in
// the verb (-ся), not as a pronoun of its own.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Die Mode ändert sich → Мода изменится; Ich habe mich vorbereitet → Я
// подготовился: a reflexive accusative pronoun (sich; mich, dich, uns, euch
// with the subject ich, du, wir, ihr or an imperative) writes nothing, and the
// clause's full verb takes its Russian reflexive translation where the
// dictionary has one, else its translation with -ся. Beside a direct object
// the reflexive is the dative, себе, and the verb stays (Er kauft sich ein
// Auto → Он покупает себе машину; Ich habe mir die Frage gestellt → Я задал
// себе вопрос).
void ReflexivePronounInVerb(Sentence& sn);

// Word v, a full verb, is said with -ся: its Russian reflexive readings
// where it has them (in the aspect chosen), else its transitive ones take
// -ся.
void MakeVerbReflexive(Sentence& sn, int v);

}  // namespace mireld
