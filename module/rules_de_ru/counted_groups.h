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

}  // namespace mireld
