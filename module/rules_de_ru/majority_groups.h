// die meisten + a plural noun group: Russian says it with a noun of its own,
// большинство, and what it counts in the genitive.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A word of the rule lexicon's majority_words (meisten) before adjectives and
// a plural noun is the row's Russian noun (its stem and paradigm key) in the
// case of the group's place, its predicate plural; the group is genitive: Die meisten
// Menschen arbeiten zu viel → Большинство людей работают слишком много; Ich
// kenne die meisten Kollegen → Я знаю большинство коллег; mit den meisten
// Kollegen → с большинством коллег.
void MajorityOfAGroup(Sentence& sn);

}  // namespace mireld
