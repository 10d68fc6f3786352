// A subordinate clause that a relative clause on its subject cuts in two
// (Когда мальчик, который живёт рядом, пришёл домой, ...): each part is a
// clause of PlanGermanClause, the verb going last in the second (Als der
// Junge, der nebenan wohnt, nach Hause kam, ...).
#pragma once

#include "module/rules_ru_de/german_clause_plan.h"

namespace mireld {

// The part before the relative clause: its verb stands in a later clause, so
// nothing of it moves here. True when it decided.
bool SubordinateCutByRelativeClause(Sentence& sn, ClausePlan& p);

// The part after the relative clause: a subordinate clause with its verb last,
// up to the comma after that verb; the clause counts as subordinate for what
// follows, so a main clause after it keeps its verb first. True when it
// decided.
bool SubordinateAfterRelativeClause(Sentence& sn, ClausePlan& p);

// The infinitive a subordinate clause's verb governs, after the comma the
// clause finder put in before it (Когда он решил купить дом, ... → Als er
// beschlossen hat, ein Haus zu kaufen, ...): in its order already, and part
// of that subordinate clause for what follows, so a main clause after it
// keeps its verb first (..., sind die Preise gestiegen). True when it decided.
bool InfinitiveOfSubordinateClause(Sentence& sn, ClausePlan& p);

}  // namespace mireld
