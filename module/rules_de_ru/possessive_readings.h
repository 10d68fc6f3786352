// Which word ihr is: the pronoun (ihr seid, you), the possessive her or
// their (ihre Tasche), or the polite possessive Ihr (Ihre Schwester).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// ihre, ihren, ihrem, ihrer, ihres with their ending are the possessive, never
// the pronoun ihr: Alle ihre Worte → Все её слова, not вы.
void IhrWithEndingIsPossessive(Sentence& sn);

// Ihr with its capital inside the sentence is the polite possessive, written
// with the capital Russian gives it: Ist Maria Ihre Schwester? → Мария Ваша
// сестра?
void PoliteIhrInsideSentence(Sentence& sn);

// Ihr at the start before its noun, in a sentence that says Sie, Ihnen or Ihr
// nowhere else, is her: Ihr Mann ist Lehrer → Её муж учитель; Ihr seid müde
// stays the pronoun.
void IhrAtStartIsHer(Sentence& sn);

}  // namespace mireld
