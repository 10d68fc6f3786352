/*
 * Drops the Russian of a degree adverb that opens a set letter formula, by looking up the adverb
 * in formula_adverbs and matching the next word's base.
 */
#include "module/rules_de_ru/letter_formulas.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

void AdverbOfAFormula(Sentence& sn) {
  namespace formula = de_ru::lexicon::formula_adverbs;
  // The bound keeps w + 1 below the last word, so the final word is never read as the adjective.
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    const TReading* next = de_ru::First(sn, w + 1);
    if (next == nullptr || !SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Adjective)) continue;
    for (const grammar::RuleRow row : de_ru::lexicon::kFormulaAdverbs.Rows(LowerSourceWord(sn, w).view()))
      if (row[formula::kAdjective] == next->BaseText.view()) {
        WriteFixedWord(sn, w, "");
        break;
      }
  }
}

}  // namespace mireld
