// The case of a Russian verb's object where it differs from the German
// verb's.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Rufen Sie mich an → Позвоните мне, not меня; Ich fürchte den Hund → Я
// боюсь собаки; Sie gratuliert ihm → Она поздравляет его: once the word
// rules chose the Russian verb, a verb of the rule lexicon's
// `verb_object_cases` gives the first object group of its clause (a noun or
// pronoun in the German accusative or dative, after no preposition, not a
// noun of time, with no case of a step's) the row's case.
//
// A verb of the rule lexicon's `verb_object_prepositions`, whose object
// Russian gives a preposition, gives the group the row's case and its first
// written word the preposition before it, a pronoun of the third person its
// н: Ich vermisse dich → Я скучаю по тебе, was скучаю тебя; Wir vermissen
// ihn → Мы скучаем по нему.
void ObjectCaseOfTheVerb(Sentence& sn);

}  // namespace mireld
