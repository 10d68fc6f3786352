// An attribute with groups of its own before its noun (die im Januar
// beschlossene Reform): Russian says the attribute first, its groups after it.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// An article, prepositional groups and adverbs, then adjectives and their
// noun: the adjectives go right after the article, before the groups, as
// Russian puts a participle before what it governs (Die im Januar
// beschlossene Reform → Принятая в январе реформа, was В январе принятая
// реформа; die auf dem Tisch liegenden Briefe → лежащие на столе письма);
// von before a participle names the doer, in the instrumental with no
// preposition (das von meinem Bruder gekaufte Auto → купленная моим братом
// машина). A group without an article before it stays (im letzten Jahr
// gekaufte Bücher), as does an adjective with no noun after it.
void AttributeBeforeItsGroups(Sentence& sn);

}  // namespace mireld
