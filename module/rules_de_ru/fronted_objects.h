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

// Die Briefe schreibt meine Schwester → Письма пишет моя сестра; Das Kind
// sehen die Eltern → Ребёнка видят родители: where the noun group that opens
// the sentence may be the nominative or the accusative but its number is not
// the finite verb's after it, and a noun group after the verb (adverbs passed
// over) may be the nominative in the verb's number, the first is the object
// (accusative only) and the later one the subject (nominative only), before
// the verb groups look for the subject. Runs before the agreement pass.
void ObjectFirstByNumber(Sentence& sn);

}  // namespace mireld
