// A separable verb's prefix closes its own clause: where a clause of its own
// follows the verb after a comma (a dass or ob clause, a relative clause, a
// gerund's phrase), the prefix goes before that comma, not to the sentence's
// end (Sehen Sie nach, ob das Fenster zu ist; Setzen Sie die Batterien ein,
// die Polarität beachtend).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Synthesis puts the prefix of a verb with no later finite verb before the
// sentence's last mark (nach.); the steps after it make the clauses that follow it
// (ob for ли, a relative clause for a participle, the copula). Where such a
// clause opens after a comma between the verb and that mark, the prefix
// moves before the comma.
void PrefixBeforeFollowingClause(Sentence& sn);

}  // namespace mireld
