// lassen with no infinitive in its clause leaves something as it is.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A verb of the rule lexicon's `leaving_verbs` (lassen) with no infinitive and
// no sich in its clause keeps the readings of the row's Russian verbs, its
// perfective and imperfective, for the word rules to choose between: Lass
// das! → Оставь это!, was Позволь этому!; Ich lasse dich nicht allein → Я не
// оставляю тебя ...; Lassen Sie das Fenster offen → Оставьте окно ...; with an
// infinitive it lets or has done (Lass mich schlafen, CausativeLassen), with
// sich it says what can be done (Das lässt sich machen).
void LassenWithoutInfinitive(Sentence& sn);

}  // namespace mireld
