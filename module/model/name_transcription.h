// A personal or place name written in the other language's letters, as each
// language writes the other's names: German to Russian after the usual
// practice (Müller -> Мюллер, Weiß -> Вайс, Schäfer -> Шефер), Russian to
// German after the Duden (Иван -> Iwan, Юрий -> Juri, Щукин -> Schtschukin).
// Unlike TranslitWord, which spells a word letter by letter for a reader of
// the other alphabet, this follows pronunciation and never leaves a letter of
// the source alphabet in the result.
#pragma once

#include <string_view>

#include "platform/strings/short_string.h"

namespace mireld {

// `word` is German (Latin-1) when `to_latin` is false, Russian (Windows-1251)
// when it is true; `result` is in the other layout. A capital first letter,
// or a word all in capitals, stays so. ASCII signs (digits, hyphens) are
// copied; any other byte that is no letter the rules know is left out, since
// the same byte would be another letter in the target layout. What would pass
// 255 characters is cut off.
void TranscribeName(bool to_latin, std::string_view word, platform::String255& result);

}  // namespace mireld
