// Word order that Russian keeps and German does not.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Morgen komme ich → Завтра я приду: a subject pronoun that German puts after
// its finite verb stands before it (before a "не" in front of the verb).
void SubjectPronounBeforeVerb(Sentence& sn);

}  // namespace mireld
