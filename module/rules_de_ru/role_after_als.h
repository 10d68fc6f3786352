// A role said with als after a verb of working or serving.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// als before a noun group without an article, in a clause whose verb the
// lexicon's role_verbs lists, names the role: Russian says it in the
// instrumental, without как (Er arbeitet als Lehrer → Он работает учителем;
// Sie arbeitete als junge Ärztin in Berlin → работала молодым врачом). A
// group with an article (als der beste Arzt), a name, and als after an
// adjective or adverb, which compares (schneller als Anna), stay.
void RoleAfterAls(Sentence& sn);

}  // namespace mireld
