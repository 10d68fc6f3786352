// A noun group with no article after its verb, in a clause whose subject
// stands before that verb, is the verb's object even where its form could be
// the nominative (Suppe, Milch, Brot).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Adjectives and a noun right after a finite full verb (not a copula of the
// rule lexicon's copula_verbs), with no article, where the verb's subject
// stands before it in the clause (a noun or pronoun only nominative, or the
// subject of the verb before und or oder), lose their nominative, so that no
// later step nor synthesis takes them for the subject and gives the verb
// their Russian gender: Meine Mutter kochte Suppe → Моя мать варила суп, not
// варил; Sie trank Milch → Она выпила молоко, not выпило; Gestern kochte
// Mutter Suppe, Er bleibt Lehrer, a counted group and a stretch of time stay.
void BareObjectAfterItsVerb(Sentence& sn);

}  // namespace mireld
