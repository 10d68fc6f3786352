// Where the predicate adjective of a copula stands in a German clause.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Words start .. end - 1 of one clause, its verbs already placed: a predicate
// adjective (Das Fenster war offen) goes to the end of the middle field, after
// the phrases Russian put after it, before a verb that ends the clause (Окно
// было открыто всю ночь → Das Fenster war die ganze Nacht offen; ..., что он
// был занят весь день → ..., dass er den ganzen Tag beschäftigt war). The
// adverbs right before it (sehr, nicht) go with it.
void PredicativeAtFieldEnd(Sentence& sn, int start, int end);

}  // namespace mireld
