// Instructions German writes as a bare infinitive at the end of the
// sentence (recipes, package leaflets, labels), which Russian says with its
// infinitive too.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A sentence ending in "." or "!" whose verbs (one, or one before each und
// or oder) stand last, may each be an infinitive and follow words no finite
// verb, comma, subordinator or subject pronoun breaks, is an instruction:
// the verbs keep only their infinitive readings and the noun groups no
// preposition governs only their accusative ones, so that no group is read
// as the subject of a plural verb: Die Tabletten mit Wasser einnehmen →
// Таблетки с водой принимать, not ... занимают; Die Flasche vor Gebrauch
// schütteln → Бутылку ..., not Бутылка ... трясут. A noun group right
// before the verb may be its subject (Die Kinder spielen.), and so is left
// alone; so is one before a verb that takes no object (Die Preise in Berlin
// steigen.).
void InfinitiveOfAnInstruction(Sentence& sn);

}  // namespace mireld
