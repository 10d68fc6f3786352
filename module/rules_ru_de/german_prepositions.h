// The German preposition where Russian в and на say something German says
// with another one: nach before a place name (в Берлин → nach Berlin), mit
// for the means of transport (на поезде → mit dem Zug), zu for where one goes
// to work, to the station or to an event (на работу → zur Arbeit).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Runs on the German forms, before prepositions and articles are joined.
void PrepositionsBySense(Sentence& sn);

// до before a noun group with an article is bis zu with the dative (до конца
// недели → bis zum Ende der Woche, до двери → bis zur Tür), not bis and the
// accusative; the plural, a name and a number keep bis.
void BisZuBeforeNounGroup(Sentence& sn);

}  // namespace mireld
