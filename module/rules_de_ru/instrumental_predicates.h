// The predicate noun of a said быть: Russian puts it in the instrumental
// (Он был учителем), where the unsaid present keeps the nominative (Он
// учитель).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun group right after a past, conditional or infinitive of sein that
// Russian says (был, была бы, быть; adverbs passed over), whose subject before
// it in its clause is a noun or a personal pronoun, is instrumental, and the
// kein before it writes nothing (the verb's не says it): Er war Lehrer → Он
// был учителем; Jesus war kein Christ → Иисус не был христианином; Ich will
// Arzt sein → Я хочу быть врачом. With das, es, dies or was the subject (это)
// the nominative stays: Das war ein Fehler → Это была ошибка.
void PredicateNounAfterByt(Sentence& sn);

}  // namespace mireld
