// The future of быть with what there will be or what someone will be: German
// says wird ... sein, not wird alone, which says becoming (Завтра будет
// концерт → Morgen wird ein Konzert sein; Она будет учителем → Sie wird
// Lehrer sein).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A form of будет that synthesis wrote as a bare form of werden, with a noun
// group in the nominative after it in its clause and no other verb there,
// takes sein after it, which the verb bracket puts at the clause end.
void SeinAfterFutureBe(Sentence& sn);

}  // namespace mireld
