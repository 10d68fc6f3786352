// German joins a preposition and the definite article that follows it where
// the article is unstressed: in dem Park → im Park, zu der Schule → zur Schule.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// in/an/zu/von/bei + dem, zu + der, in/an + das become one word. Only an
// article opening a noun group contracts: a relative pronoun (das Haus, in dem
// ich wohne) stands alone and keeps its preposition.
void ContractPrepositionWithArticle(Sentence& sn);

}  // namespace mireld
