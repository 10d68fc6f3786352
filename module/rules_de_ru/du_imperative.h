// The du- and ihr-imperative that opens the main clause after a fronted
// subordinate clause: Wenn du Zeit hast, lies das Buch → Если у тебя есть
// время, прочитай книгу.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Before the clause passes: after the comma that closes a clause a
// subordinator opens (wenn, falls, bevor ...), in a sentence ending in "."
// or "!", a verb in the bare stem or the stem in -e (komm, lies, schreibe)
// with no subject pronoun after it is the du-imperative; its form in -t
// (kommt, esst) is the ihr-imperative where that clause has ihr. Its
// readings are marked as the polite imperative's are, so that the clause
// passes take no subject after it (Wenn du Hilfe brauchst, ruf ihn an →
// позвони ему, not его позвонил) and ImperativeAfterClause gives it its
// person.
void MarkImperativeAfterSubordinateClause(Sentence& sn);

}  // namespace mireld
