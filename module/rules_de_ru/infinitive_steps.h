// zu with an infinitive, and the um ... zu clause of purpose. Russian has no
// particle before the infinitive; purpose is чтобы with the infinitive first.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A zu that the earlier passes left as a preposition before an infinitive
// writes nothing (Zeit zu schlafen → время спать), also with the nicht that
// the word rules put between them (zu nicht lachen → не смеяться).
void ZuBeforeInfinitive(Sentence& sn);

// um opening a clause that ends in zu + infinitive is чтобы, and the
// infinitive follows it (um ihn zu retten → чтобы спасать ihn). Runs before
// ZuBeforeInfinitive, which then empties the zu.
void UmZuClause(Sentence& sn);

// A clause after a comma that ends in zu + infinitive (or an infinitive with
// the infix zu) and has no finite verb: the infinitive, with its не, opens
// it, and Russian writes no comma before it (Es liegt in unserer Macht, die
// Dinge zu ändern → В нашей власти изменить вещи); a lone pronoun object
// stays before it (froh, dich zu sehen → рад тебя видеть). Such a clause has
// no subject: a noun group read as a nominative is the accusative object
// (gezwungen, ein Lied zu singen → спеть песню), except with sein and werden.
// Not after um, ohne, statt.
void ZuInfinitiveClause(Sentence& sn);

// zu before an adjective that no noun follows is слишком (zu spät).
void ZuBeforeAdjective(Sentence& sn);

}  // namespace mireld
