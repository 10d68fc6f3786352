// Rules that settle common ambiguities of one German word by its neighbours
// (article or relative pronoun, adjective or verb, noun or preposition, the
// pronouns "Ihr" and "Sie", "dir" after "mit") before the other passes run.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void ChooseGermanReadings(Sentence& sn, int w);

}  // namespace mireld
