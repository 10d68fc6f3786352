// The person a verb of giving or telling gives or tells to: German's uns and
// euch are the accusative and the dative alike, Russian's нас and нам not.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Er zeigt uns die Stadt → Он показывает нам город, not нас; Bitte teilen
// Sie uns mit, ob ... → сообщите нам; Er hat euch nichts gesagt → ... вам:
// uns or euch, after no preposition, in the clause of
// a verb of the rule lexicon's dative_person_verbs is the dative (of its
// dative_person_verbs_with_thing, before a noun group). Er fragt
// uns (спрашивает нас) and für uns stay.
void DativePersonOfTheVerb(Sentence& sn);

}  // namespace mireld
