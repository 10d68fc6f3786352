// How one feels: German says it with a dative and sein, Russian with a dative
// and an adverb in -о (Mir ist kalt → Мне холодно).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A clause of a finite sein with a dative before it (nicht and adverbs
// between) or right after it (a question), no nominative of its own, and a
// predicate adjective: the adjectives are adverbs in -о, the past copula
// neuter, a dative pronoun its Russian dative written whole: Mir ist kalt →
// Мне холодно; Ist dir warm? → Тебе тепло?; Ihm war schlecht → Ему было
// плохо; Meinem Kind ist kalt → Моему ребенку холодно. Mir ist das egal,
// whose das is the subject, stays.
void DativeOfAState(Sentence& sn);

// Likewise with werden read as стать, how one comes to feel: the present is
// the rule lexicon's `becoming_present` (становится), the past стало:
// Mir wird kalt → Мне становится холодно, was Мне станет холодным; Ihm wurde
// schlecht → Ему стало плохо; Wird dir nicht warm? → Тебе не становится
// тепло?
void DativeOfABecoming(Sentence& sn);

}  // namespace mireld
