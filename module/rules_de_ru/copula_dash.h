// The dash of the unsaid present copula between a noun subject and a noun
// predicate, where Russian writes it (Слоны — сильные животные).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A present sein that Russian leaves unsaid, with a noun (not a pronoun) in
// the nominative right before it and a nominative noun group right after it
// (articles, adjectives and possessives, then its noun): the copula writes
// the dash: Elefanten sind starke Tiere → Слоны — сильные животные; Meine
// Tante ist Töpferin → Моя тетя — гончар; Berlin ist die Hauptstadt
// Deutschlands → Берлин — столица Германии. A pronoun subject (Er ist Arzt →
// Он врач, Das ist mein Bruder → Это мой брат), a negated copula (Tom ist
// nicht mein Freund), an adverb between and an adjective predicate stay.
void DashForUnsaidCopula(Sentence& sn);

}  // namespace mireld
