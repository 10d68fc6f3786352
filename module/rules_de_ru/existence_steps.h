// es gibt: what there is. Russian says есть (был, нет) with the thing in
// the nominative, or after нет in the genitive.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// es gibt / gibt es / es gab + a noun group: the noun group in the
// nominative after есть (Es gibt ein Problem → Есть проблема), the past
// был in the noun's gender (Es gab ein Problem → Была проблема), kein as
// нет (не было) with the genitive (Es gibt keinen Zucker → Нет сахара).
void EsGibt(Sentence& sn);

}  // namespace mireld
