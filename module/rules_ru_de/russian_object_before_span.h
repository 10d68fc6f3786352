// его, её, их after a verb and before a counted stretch of time.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Word w, его, её or их right after a verb, is the verb's object, not the
// owner, where the group after it is a stretch of time of the lexicon's
// stretches_of_time counted by a number, a quantity word or a word of
// span_quantifiers (Держите её три секунды → Halten Sie sie drei Sekunden;
// Я ждал его весь день → Ich habe den ganzen Tag auf ihn gewartet): the
// owner's readings go. Его первый день keeps the owner. The caller has found
// w an oblique personal pronoun (IsObliquePersonalPronoun).
void ObjectBeforeCountedSpan(Sentence &sn, int w);

} // namespace mireld
