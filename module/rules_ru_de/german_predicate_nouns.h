// The German predicate noun after sein or werden where it says what its
// subject is by calling, faith or people.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun of the lexicon's `professions` alone after sein or werden, where
// FirstMentionOfPredicate gave it ein, takes no article: it says what the
// subject is, not which one (Он был врачом → Er war Arzt, Она стала
// учительницей → Sie ist Lehrerin geworden; kein stays: Er ist kein Arzt).
// An adjective with it keeps the article (ein guter Arzt), and so does это
// as the subject, which points at someone (Это врач → Das ist ein Arzt).
void ProfessionWithoutArticle(Sentence& sn);

}  // namespace mireld
