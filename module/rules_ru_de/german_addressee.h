// Who a clause after thanks speaks of: the one thanked, whom
// a letter addresses as Sie (Спасибо, что вчера нашли время → Danke, dass
// Sie gestern Zeit gefunden haben).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The clause that ends at the comma at `comma` holds a word of the
// lexicon's thanking_words (спасибо, благодарим).
bool ThanksBeforeComma(Sentence& sn, int comma);

}  // namespace mireld
