// haben of possession: Russian names the possessor with у and the possessed
// thing as the subject (Ich habe einen Hund → У меня собака).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A haben left as a full verb (иметь) by the earlier passes, its subject
// before it and its object after it: the subject becomes у + genitive, the
// verb is left out in a statement, есть in a question, был/была/было/были in
// the past (agreeing with the object), and the object is nominative. Negated
// with kein: нет (не было) and the object genitive (У Тома нет шансов).
void HabenOfPossession(Sentence& sn);

// Wenn du Zeit hast → Если у тебя есть время; weil der Zug Verspätung
// hatte → потому что поезд опаздывал: in a clause a subordinator opens, its
// subject right after it (a pronoun or a noun group), haben as a full verb
// ending the clause after its object (adverbs before it) goes right after
// the subject, where Russian says it, so that the haben steps read it as in
// a main clause.
void HabenAfterSubjectInSubordinateClause(Sentence& sn);

// There haben of possession is said as in HabenOfPossession, the present as
// есть, for the clause asserts the having (HabenOfPossession leaves it,
// for als must first see haben as its verb: als ich ein Kind hatte → когда).
void HabenOfPossessionInSubordinateClause(Sentence& sn);

// haben with a lone ein- or kein-word as its object, which stands for a noun
// said before: the subject becomes у + genitive as above; ein is один, одна,
// одно by its gender with есть (был, была, было), kein nothing with нет (не
// было): Sie hat einen → У неё есть один; Tom hat eine Katze, aber Maria hat
// keine → ..., но у Марии нет; Hast du eins? → У тебя есть одно?
void HabenOfAPronoun(Sentence& sn);

}  // namespace mireld
