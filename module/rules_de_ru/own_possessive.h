// Possessives that refer to the subject of their clause.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich habe meine Brille vergessen → Я забыл свои очки; Tom hat seine Freunde
// verloren → Том потерял своих друзей: a possessive outside the nominative
// whose owner is the clause's subject (mein with ich, sein with er or a
// masculine or neuter noun, ihr with sie or a feminine or plural noun, ...)
// is свой, which agrees with its noun as мой does.
void OwnPossessive(Sentence& sn);

}  // namespace mireld
