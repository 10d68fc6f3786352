// A third-person pronoun that stands for a thing named before it.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// он, она, оно and their oblique forms that stand for a lifeless noun named
// earlier in the sentence take the gender of that noun's German word
// (Нажмите на кнопку и держите её → halten Sie ihn: der Knopf; Я купил книгу
// и прочитал её → habe es gelesen: das Buch). The antecedent is the nearest
// singular noun before the pronoun whose Russian gender the pronoun's agrees
// with; a person or an animal (marked animate), a name, a relative clause
// between, or for a subject pronoun any animate noun or pronoun of that gender
// before it leaves the pronoun as it is. A pronoun after one of its own gender and role
// (subject or object) follows that one's choice; an object pronoun passes a
// subject one, and a subject pronoun after an object one keeps its own.
void PronounOfGermanGender(Sentence& sn);

}  // namespace mireld
