// Noun groups of time that Russian says without a preposition.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun group in the instrumental with no Russian preposition, whose noun
// is one of the lexicon's times_of_instrumental, says when: the row's
// preposition with the dative, in place of the von or mit synthesis put
// before it, joined with dem (летом → im Sommer, зимой → im Winter, этим
// летом → in diesem Sommer, ранним утром → am frühen Morgen, ночью → in der
// Nacht; not von dem Sommer).
void InstrumentalOfTime(Sentence& sn);

// A noun of the lexicon's durations_of_instrumental alone in the plural
// instrumental, no preposition or adjective before it, says how long: the
// row's adverb in place of the group (Он часами читает → Er liest
// stundenlang; Она неделями не звонит → Sie ruft wochenlang nicht an).
void DurationOfPluralInstrumental(Sentence& sn);

// The in that через before a stretch of time became takes ein: in a week
// from now is in einer Woche, not in der Woche, which says during it (in
// zehn Tagen keeps no article); so does the vor or nach of
// PrepositionForSpanAgo (vor einem Jahr).
void IndefiniteSpanAfterIn(Sentence& sn);

}  // namespace mireld
