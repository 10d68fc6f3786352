// A verb joined to the one before it by und or oder, with no subject of its
// own: Russian gives it the person, number and gender of that subject.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Maria kam nach Hause und machte das Abendessen → Мария пришла домой и
// готовила ужин, not готовил; Wir haben gegessen und getrunken → Мы ели и
// пили, not пить: a verb right after und or oder takes the features of the
// finite verb before it where they fit its own: a past, or a participle
// without an auxiliary of its own, takes the past's gender and number; a
// present keeps, of its readings' persons, the one the verb before has.
void CoordinatedVerbKeepsSubject(Sentence& sn);

}  // namespace mireld
