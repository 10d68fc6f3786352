// A name: German says who someone is called with heißen and the subject,
// Russian with зовут and the one named in the accusative.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A finite verb of the rule lexicon's naming_verbs (heißen) whose subject is
// a personal pronoun or a noun the dictionary marks animate, before the verb
// or right after it in a question: the verb writes the row's present or past
// (зовут, звали), the subject is accusative (a pronoun written whole), the
// name after it nominative: Meine Schwester heißt Maria → Мою сестру зовут
// Мария; Er heißt Peter → Его зовут Петер; Wie heißt dein Vater? → Как зовут
// твоего отца?; Mein Hund hieß Rex → Мою собаку звали Rex. A thing's verb is
// the row's -ся verb: Der Film heißt Titanic → Фильм называется Титаник. das
// and es are no subject of a name (Das heißt ...).
void NameAsZovut(Sentence& sn);

}  // namespace mireld
