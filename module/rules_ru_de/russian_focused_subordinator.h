// A focus particle before a subordinating conjunction (даже если, только
// когда).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A particle of the lexicon's focus_particles right before a subordinating
// conjunction that opens a clause (at the sentence start or after a comma)
// singles out the clause: German says the two as the conjunction (selbst
// wenn, nur wenn), which then opens the clause, so its verb goes last (Мы
// поедем, только если погода будет хорошей → ..., nur wenn das Wetter gut
// wird). The particle goes after the conjunction and writes nothing there;
// the lexicon's focused_conjunction_particles give its German where it says
// otherwise than alone (даже: selbst, not sogar).
void FocusedSubordinator(Sentence& sn);

}  // namespace mireld
