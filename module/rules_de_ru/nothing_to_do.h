// Nothing to do: German says what one has not to do with haben, nichts and a
// zu-infinitive, Russian with нечего, the infinitive and the one in the
// dative.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A finite haben with its subject (a pronoun or a noun) before it, then
// nichts and a zu-infinitive ending the clause (words between): the subject
// is dative (a pronoun written whole), haben writes nothing in the present
// and было in the past, nichts is нечего: Ich habe nichts zu essen → Мне
// нечего есть; Er hatte nichts zu tun → Ему было нечего сделать; Tom hat
// nichts zu verbergen → Тому нечего скрыть. Ich habe nichts gegessen stays.
void NothingToInfinitive(Sentence& sn);

}  // namespace mireld
