// A state that lasts: bleiben with a participle, which Russian says with
// остаться and the short participle of the finished act.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A finite verb of the rule lexicon's lasting_state_verbs (bleiben) with a
// participle later in its clause (adverbs and groups between) says a state
// that lasts, not an act: the participle is the perfective's short one in
// the gender or plural of the subject: Das Museum bleibt bis Montag
// geschlossen → Музей остается до понедельника закрыт, was ...
// закрываться; Die Straße bleibt gesperrt → Улица остается закрыта; Die
// Geschäfte bleiben geschlossen → Магазины остаются закрыты. Er bleibt zu
// Hause and a word of another class after it stay.
void StateAfterBleiben(Sentence& sn);

}  // namespace mireld
