// "в том случае, если" as "falls", and the impersonal "нужно" with a dative
// person and an infinitive as a nominative subject with "soll".
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void RussianConditionalRules(Sentence& sn);

}  // namespace mireld
