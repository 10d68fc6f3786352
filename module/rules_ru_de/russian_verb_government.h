// Russian-to-German verb government: a Russian verb whose object German puts
// after a preposition, or in another case, or after no preposition where
// Russian has one. One table, one row per verb; the step runs with the noun
// constructions.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// ждать кого → warten auf + accusative; думать о → denken an; верить в →
// glauben an; играть в → spielen (Schach spielen); помогать → helfen;
// интересоваться чем → sich interessieren für; нуждаться в → brauchen.
void VerbGovernment(Sentence& sn);

}  // namespace mireld
