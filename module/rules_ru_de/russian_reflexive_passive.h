// A verb in -ся that says what is done to a thing.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A verb in -ся the analysis read from its transitive verb (the dictionary
// has no -ся verb of its own for it, and its German verb takes no sich), in
// the third person, with a lifeless noun of its number as the subject in its
// clause, says what is done to the thing: the werden passive (Дом строится →
// Das Haus wird gebaut; На выходных ожидается снег → ... wird Schnee
// erwartet; Здесь продаётся хлеб → Hier wird Brot verkauft). A person's or
// an animal's noun (Мальчик моется → Der Junge wäscht sich), a pronoun, and
// the German verbs of the lexicon's german_reflexive_verbs (Город
// развивается → entwickelt sich) keep sich.
void PassiveOfThingDone(Sentence& sn);

}  // namespace mireld
