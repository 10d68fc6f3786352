// möchte is a wish said politely: Russian says it with the conditional.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich möchte ein Zimmer reservieren → Я хотел бы ...; Sie möchte Ärztin
// werden → Она хотела бы ...; Möchten Sie etwas trinken? → Вы хотели бы
// ...: möchte read as хотеть (MoechteAsKhotet) takes the past of its
// subject's gender or number and бы, where the present (Я хочу) sounds
// blunt.
void MoechteAsKhotelBy(Sentence& sn);

}  // namespace mireld
