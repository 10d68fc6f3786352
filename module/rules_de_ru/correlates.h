// A da-word that points ahead to the clause after the comma (darüber, dass
// ...; davon, ... zu werden), which Russian says with о том.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// An adverb of the rule lexicon's correlate_adverbs (darüber, davon, daran)
// whose next word that writes something is a comma stands for the clause
// after it: the row's Russian (о том), and before a zu-infinitive, whose
// comma writes nothing, чтобы after it as well: Er träumt davon, Arzt zu
// werden → Он мечтает о том, чтобы стать ..., was об этом стать; Ich
// freue mich darüber, dass du kommst → ... о том, что ты приходишь; Wir
// sprechen darüber. stays об этом.
void CorrelateOfTheNextClause(Sentence& sn);

}  // namespace mireld
