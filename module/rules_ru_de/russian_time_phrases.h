// Russian time phrases that German says with a preposition where Russian
// puts a word after the noun group.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A stretch of time (the lexicon's stretches_of_time), counted or not, before
// a word of the lexicon's span_postpositions says when from it: the row's
// preposition goes before the group, which takes the dative, and the word
// writes nothing (два дня назад → vor zwei Tagen, год назад → vor einem Jahr,
// много лет назад → vor vielen Jahren).
void PrepositionForSpanAgo(Sentence& sn);

}  // namespace mireld
