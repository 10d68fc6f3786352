// Forms two Russian verbs share (стоит: стоить and стоять; спал: спать and
// спасть): the reading of the verb the clause says.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A verb whose first reading says the German verb of a row of the lexicon's
// shared_form_senses and that has a reading with the row's other verb takes
// that one, unless the row keeps the first where the clause says a price (a
// number, a word of price_words or an infinitive: Книга стоит сто рублей,
// Сколько это стоит?) or has a thing as its subject (Температура спала):
// На столе стоит ваза → Auf dem Tisch steht eine Vase, Я стою у двери → Ich
// stehe an der Tür, Он спал весь день → Er hat den ganzen Tag geschlafen
// (not zurückgegangen, of спасть).
void CommonVerbOfSharedForm(Sentence& sn);

}  // namespace mireld
