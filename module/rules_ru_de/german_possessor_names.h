// The owner named by a Russian genitive name after its noun stands before the
// noun in German, in its s-genitive, and the noun loses its article:
// машина Мэри → Marys Auto, комната Тома → Toms Zimmer.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void NameBeforeItsNoun(Sentence& sn);

}  // namespace mireld
