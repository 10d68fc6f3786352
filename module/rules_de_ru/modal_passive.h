// A modal with a passive infinitive, which Russian says impersonally.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Der Akku muss geladen werden → Аккумулятор нужно зарядить; Die Tür darf
// nicht geöffnet werden → Дверь нельзя открывать; Mehr als 120 Flüge
// mussten gestrichen werden → ... пришлось отменить: a modal of the rule
// lexicon's `modal_passives` (`negated_modal_passives` after its не, which
// then writes nothing) with a participle and werden in its clause is the
// row's word, of the present or of the past; the participle is its verb's
// infinitive, werden writes nothing, and the subject becomes the object in
// the accusative. Not where von names the doer (Die Straße soll von der
// Stadt gebaut werden), which needs the subject.
void ModalPassiveAsImpersonal(Sentence& sn);

// Man muss hier warten → Здесь нужно ждать; Man darf hier nicht rauchen →
// Здесь нельзя курить; Man kann das kaufen → Это можно купить: a finite
// modal whose subject is man is said impersonally, by the same words as a
// modal with a passive (`modal_passives`, after its не
// `negated_modal_passives`, whose не then writes nothing); man writes nothing
// already.
void ManWithModalAsImpersonal(Sentence& sn);

}  // namespace mireld
