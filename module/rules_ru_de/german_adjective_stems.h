// Adjectives whose stem changes before an ending (hoch: ein hohes Haus).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// An adjective of the lexicon's adjective_stems, written with an ending,
// takes the row's stem in front of it (hoches → hohes, hochen → hohen); its
// form without an ending stays (Das Haus ist hoch).
void AdjectiveStemBeforeEnding(Sentence& sn);

}  // namespace mireld
