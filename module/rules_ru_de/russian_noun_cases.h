// Russian-to-German steps that give a Russian noun group the case German
// says it in, where the Russian case asks for another one. One step per
// construction, run with the noun constructions.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The instrumental predicate of быть, стать, являться is a German nominative:
// Он был учителем → Er war Lehrer, Он стал врачом → Er ist Arzt geworden.
void InstrumentalPredicate(Sentence& sn);

}  // namespace mireld
