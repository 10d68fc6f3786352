// lassen with a thing and an infinitive: the work is had done, which Russian
// says with the infinitive's verb alone.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich lasse das Auto reparieren → Я ремонтирую машину; Die Stadt will 5000
// Wohnungen bauen lassen → Город хочет построить 5000 квартир; Wir haben das
// Dach reparieren lassen → Мы отремонтировали крышу: a verb of the rule
// lexicon's `causative_verbs` whose infinitive in its clause takes an object,
// with a thing (no person or animal, no pronoun) as that object after it, is
// the infinitive's verb in its own form and place (a past the perfective, a
// present the imperfective) with the object in the accusative; it writes
// nothing. A person or animal is let act (Lass mich schlafen → Позволь мне
// спать), and a verb without an object stays (Lassen Sie das Kind schlafen).
void CausativeLassen(Sentence& sn);

}  // namespace mireld
