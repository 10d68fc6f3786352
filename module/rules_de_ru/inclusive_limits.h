// A limit that counts itself in: German puts the word before the limit,
// Russian after it.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// An adverb of the rule lexicon's inclusive_adverbs (einschließlich) right
// after the preposition bis goes after the group bis governs (a noun group,
// or a date's number and month): bis einschließlich Freitag → до пятницы
// включительно, was до включительно пятницы; bis einschließlich 30. Juni →
// до 30 июня включительно; einschließlich elsewhere stays.
void InclusiveAfterItsLimit(Sentence& sn);

}  // namespace mireld
