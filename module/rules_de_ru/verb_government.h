// The preposition a German verb governs, said as its Russian verb governs:
// another preposition, or none and a case.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich warte auf den Bus → Я жду автобус; Ich denke an dich → Я думаю о
// тебе: a preposition whose verb in the same clause governs it (warten auf,
// suchen nach, denken an, glauben an, ...) takes the Russian verb's
// government.
void PrepositionOfTheVerb(Sentence& sn);

// Vielen Dank für Ihre Hilfe → Большое спасибо за Вашу помощь, not для:
// a preposition right after a word of the rule lexicon's word_governments
// (a noun or a particle that governs it, as danke für), adverbs between,
// takes the row's Russian preposition and case.
void PrepositionOfTheWord(Sentence& sn);

// Ich habe mit Tom gesprochen → Я говорил с Томом, not сказал; Es riecht
// nach Gas → пахнет: where a row of PrepositionOfTheVerb names the Russian
// verb, the German verb keeps only that translation. Before the word rules,
// which choose the aspect among the readings left.
void VerbOfItsPreposition(Sentence& sn);

}  // namespace mireld
