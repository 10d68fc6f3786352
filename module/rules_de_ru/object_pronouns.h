// sie and Sie after the subject of their clause: the object, not a second
// subject (Ich habe sie angerufen → Я ей позвонил / её, not она).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich sehe sie → Я вижу её; Kennst du sie? → Ты знаешь её?; weil er Sie
// kennt → потому что он знает Вас. sie or Sie right after a subject pronoun,
// or after a finite verb (not sein, werden, bleiben, heißen, which take a
// second nominative) that follows a nominative noun or pronoun, takes the
// accusative.
void SieAfterSubjectIsObject(Sentence& sn);

// Ich habe es gesehen → Я его видел, not Я оно видел; Kannst du es mir
// erklären? → ... объяснить его мне: es right after a subject pronoun, or
// after a finite verb (not sein, werden, bleiben, heißen)
// that follows a nominative noun or pronoun, is the object: the accusative.
void EsAfterSubjectIsObject(Sentence& sn);

}  // namespace mireld
