// такой before a singular noun: German says so ein, which synthesis writes
// as solch with an adjective's ending and no article (solches Auto).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A form of solch with its ending, no article before it, before a singular
// noun group: so ein with ein's ending for the noun's gender and the case
// the solch form says (Er hat solches Auto → Er hat so ein Auto; in solchem
// Haus → in so einem Haus); an adjective after a bare so ein takes the
// strong ending (so ein schönes Lächeln, so ein guter Film). The plural
// keeps solche (Solche Menschen).
void SoEinForSolch(Sentence& sn);

}  // namespace mireld
