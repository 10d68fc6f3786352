// The object of a negated verb in the genitive (Я не вижу смысла, Он не
// получил ответа): German has the accusative with kein.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A verb whose object is in the accusative, right after не, and a noun group
// after it, not after a preposition, whose noun may be the genitive (a
// pronoun object or adverbs may stand between: Я не дам тебе денег): the
// group keeps its genitive pairs, so that it is read as the genitive of
// negation and not as a plural (Я не вижу разницы, not die Unterschiede), and
// German says it in the accusative; the article steps write kein for it
// (`KeinForGenitiveOfNegation`).
void GenitiveOfNegation(Sentence& sn);

}  // namespace mireld
