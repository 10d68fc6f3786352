// es as a subject that refers to nothing (es regnet, es ist wichtig): Russian
// has no word for it.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A nominative es just before its third-person verb is left out (Es waren
// nur Tom und Maria da → Были только Том и Мария).
// With sein and a predicate adjective, the adjective becomes the -о form
// (Es ist wichtig → Важно) and a past copula the neuter было.
void ImpersonalEs(Sentence& sn);

// es as the subject of a neuter past, the clause's only nominative, is left
// out as it is before a present (Es hat geklappt → Получилось); a verb whose
// Russian names its own subject takes that noun's gender (Es hat geschneit →
// Шёл снег). Not with the copula, which ImpersonalEs settles.
void EsOfAnImpersonalPast(Sentence& sn);

// das (это) with sein and a predicate adjective: the adjective says how it
// is, in the -о form (Das ist wichtig → Это важно; Das war gut → Это было
// хорошо).
void PredicateOfEto(Sentence& sn);

}  // namespace mireld
