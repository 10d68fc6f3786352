// что такое X asks what X is: German says was ist X, in a question of its
// own and after a comma alike (Что такое любовь? → Was ist Liebe?; Ты
// знаешь, что такое страх? → Weißt du, was Angst ist?).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// что right before такое and a noun group in the nominative, in a clause
// without a verb: что is was (a subordinator after a comma, so the clause
// order puts the copula last), такое the copula of the noun's number, and
// the noun loses its definite article.
void WasIstForChtoTakoe(Sentence& sn);

// Что это такое?, Кто это такой? ask what or who that is, with nothing after
// такой: German says Was ist das?, Wer ist das?. это is the pronoun das,
// такой the copula ist, which the question order puts second (word by word:
// Was ist dieses solch?).
void WasIstDasForChtoEtoTakoe(Sentence& sn);

}  // namespace mireld
