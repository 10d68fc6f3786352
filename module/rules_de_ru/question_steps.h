// Questions whose Russian takes another case or other words than the German.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Welches Spiel habt ihr ausgewählt? → Какую игру вы выбрали?: a question
// that opens with welches or welche + noun group, whose clause has a subject
// pronoun or a nominative noun group after the finite verb, asks for the
// object: the group takes the accusative. Not with the copula (Welche Farbe
// ist ...?).
void WelchGroupAsObject(Sentence& sn);

// Wie alt ist deine Tochter? → Сколько лет твоей дочери?: wie alt with the
// present of sein asks сколько лет, the one asked about in the dative.
void WieAltAsSkolkoLet(Sentence& sn);

// Mit wem hast du gesprochen? → С кем ты говорил?; Über was denkst du nach?
// → О чём ...?: wer, wen, wem and was after a preposition take the case the
// Russian preposition asks for.
void QuestionPronounAfterPreposition(Sentence& sn);

// Was kostet das Buch? → Сколько стоит книга?: was asking for the price of
// kosten is сколько.
void WasKostetAsSkolko(Sentence& sn);

}  // namespace mireld
