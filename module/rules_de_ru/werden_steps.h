// werden as a full verb: Russian стать takes its predicate in the
// instrumental.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Er wurde Arzt → Он стал врачом; Das Wetter wurde schlecht → Погода стала
// плохой; Ich will Arzt werden → Я хочу стать врачом: the noun group or the
// adjective right after werden read as стать (past adverbs such as sehr) is
// instrumental, an adjective in the gender of the subject before the verb.
// With es for a subject the adjective says how it became: Es wurde dunkel →
// Стало темно.
void StatWithInstrumental(Sentence& sn);

}  // namespace mireld
