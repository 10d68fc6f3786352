// Modal verbs Russian says with the short adjective должен.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Du sollst nicht töten → Ты не должен убивать; Sie dürfen nicht zu spät
// kommen → Вы не должны опаздывать: sollen, and dürfen after its не (not to
// be allowed is not to have to), is the word of obligation (долж) in the
// gender or plural of the subject before it, for synthesis to inflect:
// должен, должна, должно or должны (a past adds был: должен был).
void ModalAsDolzhen(Sentence& sn);

// Ich habe ihn nicht sehen können → Я не мог его видеть; Wir haben lange
// warten müssen → Мы должны были долго ждать: haben with a modal's
// infinitive in place of its participle is the modal's past, in the gender
// or plural of haben's subject; haben writes nothing and the modal takes
// its place.
void PerfectOfModal(Sentence& sn);

// Die Tür muss geschlossen sein → Дверь должна быть закрыта: a modal, a
// participle and sein say a state: быть and the perfective's short
// participle, both in the gender or plural of the subject before the modal.
void StateAfterModal(Sentence& sn);

// The gender (or the plural) a past takes from the subject of the finite
// verb at word h: the pronoun or noun before it (adverbs and nicht passed
// over), else after it, else the masculine or the plural of h's number.
Gender PerfectSubjectGender(Sentence& sn, int h);

// The verb readings of word v become the past of the gender (or plural).
void WritePast(Sentence& sn, int v, Gender gender);

}  // namespace mireld
