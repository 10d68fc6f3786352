#include "module/rules_ru_de/german_addressee.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace german_generation;

bool ThanksBeforeComma(Sentence& sn, int comma) {
  for (int w = comma - 1; w >= 1 && SourceOf(sn, w) != ","; --w) {
    if (ru_de::lexicon::kThankingWords.Contains(rules_ru::LowerFirstRussianSourceWord(sn, w).view())) return true;
    // A phrase the dictionary says as one (Большое спасибо: Vielen Dank)
    // thanks by its last word.
    const std::string_view text = SourceOf(sn, w);
    const std::size_t blank = text.rfind(' ');
    if (blank != std::string_view::npos && ru_de::lexicon::kThankingWords.Contains(text.substr(blank + 1))) return true;
  }
  return false;
}

}  // namespace mireld
