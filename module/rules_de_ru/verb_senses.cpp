/*
 * Puts the хотеть reading first on each verb spelled as a form of möchte, ahead of whatever sense
 * the dictionary lists first.
 */
#include "module/rules_de_ru/verb_senses.h"

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

// Lowercases the source word, then requires that it begin with the stem and run at most three
// units past it, so a longer word with the same start is refused.
bool IsMoechte(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  const std::string_view moecht = de_ru::words::kMoechtStem.view();
  return s.view().starts_with(moecht) && s.size() <= moecht.size() + 3;
}

void MoechteAsKhotet(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Verb) || !IsMoechte(sn, w)) continue;
    MoveReadingWithFormToFront(sn, w, de_ru::words::kKhotetStem.view());
  }
}

}  // namespace mireld
