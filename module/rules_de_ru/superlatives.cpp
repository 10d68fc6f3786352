#include "module/rules_de_ru/superlatives.h"

#include "module/grammar/sentence.h"
#include <string>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/morphology/russian_degrees.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::words::kO;

namespace {

using de_ru::First;


bool IsNoun(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return r != nullptr && SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) && !r->SourceText.empty() &&
         IsGermanUpper(r->SourceText[1]);
}

// The Russian comparative of the superlative word w; empty when it has none.
std::string ComparativeOfSuperlative(Sentence& sn, int w) {
  // Superlatives of viel, gern and wenig, which have no adjective of their own.
  const platform::String255 german = LowerSourceWord(sn, w);
  const grammar::RuleRows row = de_ru::lexicon::kAdverbSuperlatives.Rows(german.view());
  if (!row.empty()) return std::string(row.front()[de_ru::lexicon::adverb_superlatives::kComparative]);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return {};
  std::string_view form = e->Form.view();
  if (form.substr(0, de_ru::words::kNaiboleeBeforeWord.view().size()) == de_ru::words::kNaiboleeBeforeWord.view()) form.remove_prefix(de_ru::words::kNaiboleeBeforeWord.view().size());
  if (ClassIs(e, WordClass::Adjective)) return RussianComparative(form);
  if (!ClassIs(e, WordClass::Adverb)) return {};
  std::string c = RussianComparativeOfAdverb(form);
  // The word rules may have made it the adverb in -о already.
  if (c.empty() && form.ends_with(kO.view())) c = RussianComparative(form.substr(0, form.size() - 1));
  return c;
}

}  // namespace

int AmWordCount(Sentence& sn, int w) {
  // Asked of every word by several steps: am and an share their first letter,
  // which turns most words away before their plain form is read.
  static_assert(de_ru::words::kAm[0] == de_ru::words::kAn[0]);
  if (!GermanPlainFormMayBeginWith(sn, w, de_ru::words::kAm[0])) return 0;
  const platform::String255& s = LowerSourceWord(sn, w);
  if (s == de_ru::words::kAm) return 1;
  // am is mostly read as an and dem.
  return s == de_ru::words::kAn && w + 1 < sn.WordCount && LowerSourceWord(sn, w + 1) == de_ru::words::kDem ? 2 : 0;
}

void AmSuperlativeAsAdverb(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    const int am = AmWordCount(sn, w);
    const int sup = w + am;
    if (am == 0 || sup >= sn.WordCount) continue;
    const platform::String255 german = LowerSourceWord(sn, sup);
    const bool adverb = !de_ru::lexicon::kAdverbSuperlatives.Rows(german.view()).empty();
    // am schönsten Tag: a superlative of its noun.
    if (!german.view().ends_with(de_ru::words::kSuperlativeEnding) || (!adverb && IsNoun(sn, sup + 1))) continue;
    std::string russian = ComparativeOfSuperlative(sn, sup);
    if (russian.empty()) continue;
    russian += de_ru::words::kVsegoAfterWord.view();
    for (int k = w; k < sup; ++k) WriteFixedWord(sn, k, "");
    WriteFixedWord(sn, sup, russian);
    // meisten is not in the dictionaries: the word is Russian now.
    if (First(sn, sup)->WordSpan == 0) First(sn, sup)->WordSpan = 1;
  }
}

}  // namespace mireld
