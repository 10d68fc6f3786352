// The aspect of an infinitive after a modal.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Sie dürfen das Gerät nicht öffnen → Вы не должны открывать прибор; Man
// muss immer die Wahrheit sagen → ... всегда говорить правду: an infinitive
// a modal governs, which the word rules give its perfective (one act: Ich
// kann das Fenster nicht öffnen → не могу открыть), keeps only its
// imperfective readings where its clause has an adverb of a repeated or
// lasting act, or where a negated modal of the rule lexicon's
// `forbidding_modals` forbids the act or frees from it (nicht dürfen, nicht
// sollen, nicht müssen). Also the passive infinitive (geöffnet werden).
void ImperfectiveAfterModal(Sentence& sn);

// Word w has readings of both aspects.
bool HasBothAspects(Sentence& sn, int w);

// Word w keeps only its imperfective readings.
void KeepImperfectiveReadings(Sentence& sn, int w);

// The modal verb of the clause of word w; 0 when it has none.
int ModalOfClause(Sentence& sn, int w);

}  // namespace mireld
