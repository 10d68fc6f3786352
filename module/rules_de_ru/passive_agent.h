// The doer of a passive.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Das Buch wurde von einem jungen Autor geschrieben → Книга была написана
// молодым автором; Das Gesetz wurde vom Parlament verabschiedet → ...
// парламентом: von (vom) and a noun group in a clause with a passive (a form
// of werden and a participle, or a short passive participle with sein) says
// who did it: von writes nothing and the group is instrumental. Not where a
// preposition follows the group (von Berlin nach Hamburg, von 9 bis 17).
void PassiveAgentInInstrumental(Sentence& sn);

}  // namespace mireld
