#include "module/rules_de_ru/correlates.h"

#include <string>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

namespace correlates = de_ru::lexicon::correlate_adverbs;

// A word that writes nothing: a separable particle joined to its verb, a
// phrase's emptied place.
bool WritesNothing(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return true;
  const std::string_view f = e->Form.view();
  return f.empty() || f == kUnsaidForm;
}

}  // namespace

void CorrelateOfTheNextClause(Sentence& sn) {
  for (int w = 1; w + 2 < sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb)) continue;
    const grammar::RuleRows rows = de_ru::lexicon::kCorrelateAdverbs.Rows(LowerSourceWord(sn, w).view());
    if (rows.empty()) continue;
    int comma = w + 1;
    while (comma < sn.WordCount && WritesNothing(sn, comma) &&
           de_ru::First(sn, comma)->SourceText.view() != de_ru::words::kComma)
      ++comma;
    if (de_ru::First(sn, comma)->SourceText.view() != de_ru::words::kComma) continue;
    // ZuInfinitiveClause left the comma of a zu-infinitive unsaid; a dass
    // clause says что itself; another clause (wenn ...) is none it names.
    const bool infinitive = WritesNothing(sn, comma);
    if (!infinitive && LowerSourceWord(sn, comma + 1) != de_ru::words::kDass) continue;
    std::string russian(rows.front()[correlates::kRussian]);
    if (infinitive) {
      russian += ", ";
      russian += de_ru::words::kChtoby.view();
    }
    WriteFixedWord(sn, w, russian);
    // The dictionary's об этом has a member for each word.
    TReading* r = de_ru::First(sn, w);
    for (int n = 2; n <= r->EntryTotal; ++n) EntryOf(r, n)->Form = kUnsaidForm;
  }
}

}  // namespace mireld
