// A name no dictionary knows. The step runs as the lookup meets the word,
// before it joins the sentence: the word before it is the sentence's last.
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// Inside a Russian sentence, where only names have capitals, a capitalised
// word found nowhere is a name (Петров): reading `r` becomes a noun in German
// letters (Petrow), of the gender of the word of address before it (господин,
// госпожа), else of the gender its ending suggests. False where the text gives
// no German letters.
bool RussianUnknownName(Sentence& sn, TReading& r, std::string_view text);

}  // namespace mireld
