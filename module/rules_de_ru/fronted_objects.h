// An object German puts first, before its finite verb, with the subject
// after the verb.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Das Buch habe ich gelesen → Книгу я прочитал; Die Suppe hat meine Mutter
// gekocht → Суп приготовила моя мать: a noun group that opens the sentence
// in a form the nominative and accusative share (feminine, neuter, plural),
// before a finite verb followed by its subject (a subject pronoun; a person
// or animal where the first group is a thing; a masculine group whose
// article says the nominative), is the object: accusative in Russian. A noun
// subject after the verb becomes the nominative and gives the verb its
// number and, in the past, its gender; Russian keeps the order.
void FrontedObject(Sentence& sn);

}  // namespace mireld
