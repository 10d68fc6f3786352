// A numeral and the noun group it counts: German gives the bare group no
// case of its own, Russian counts it in the case of its place.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun group counted by a numeral (zwei, 21) with no article or
// preposition before it, which may be any case, is no subject where its
// clause has one already and a verb other than a copula (copula_verbs): it
// loses its nominative and its genitive (a bare counted group has none), so
// the object steps find it (the accusative first after a verb of an
// accusative object); a noun of time_nouns or stretches_of_time says
// when or how long and stays: Ich kenne vier Frauen → Я знаю четырёх женщин, not
// четыре женщину; Ich rufe zwei Kollegen an → звоню двум коллегам.
void CountedGroupAsObject(Sentence& sn);

// A word of quantity of the rule lexicon's declined_quantities (viel, wenig)
// before a plural noun, in the dative or genitive or after a preposition or
// article, is the plural adjective of its row, agreeing with the noun, where
// the dictionary gives the adverb that takes the genitive (viele Bücher:
// много книг): Er hilft vielen Menschen → Он помогает многим людям, not много
// людей; mit vielen Freunden → со многими друзьями; die Meinung vieler
// Menschen → мнение многих людей.
void ObliqueQuantityAsAdjective(Sentence& sn);

}  // namespace mireld
