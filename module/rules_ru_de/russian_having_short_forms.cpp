#include "module/rules_ru_de/russian_having_short_forms.h"

#include <string_view>

#include "module/grammar/german_words.h"
#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_noun_constructions.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

namespace lexicon = ru_de::lexicon;

// Over adverbs, не and a past or future of быть back from w: a personal
// pronoun in the nominative (Ты был прав).
bool PronounBefore(Sentence& sn, int w) {
  int p = w - 1;
  while (p >= 1 && (SubclassIs(WordEntry(sn, p, 1), WordClass::Adverb) ||
                    rules_ru::StartsWith(GetRussianSourceWord(sn, p).view(), kByl.view()) ||
                    rules_ru::StartsWith(GetRussianSourceWord(sn, p).view(), kBud.view())))
    --p;
  return p >= 1 && PronounByNominative(rules_ru::LowerFirstRussianSourceWord(sn, p).view()) != nullptr;
}

// A German predicate of the lexicon's short_forms_of_having.
bool IsPredicateOfHaving(std::string_view form) {
  for (const grammar::RuleRow row : lexicon::kShortFormsOfHaving.Rows())
    if (form == row[lexicon::short_forms_of_having::kGerman]) return true;
  return false;
}

// The form of haben for a form of sein; empty for other words.
std::string_view HabenFor(std::string_view sein) {
  for (const auto& [from, to] : kHabenForSein)
    if (sein == from) return to;
  return {};
}

// The predicate's copula in its clause: the nearest word before or after
// it whose form (the first word of it: ist gewesen) is a form of sein.
void CopulaToHaben(Sentence& sn, int x) {
  int from = x, to = x;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  while (to < sn.WordCount && !EndsClause(sn, to + 1, kPunctuationEnd)) ++to;
  for (int d = 1; x - d >= from || x + d <= to; ++d)
    for (const int c : {x - d, x + d}) {
      if (c < from || c > to) continue;
      TReading* r = FirstReadingOf(sn, c);
      const std::string_view form = EntryOf(r, 1)->Form.view();
      const std::size_t blank = form.find(' ');
      const std::string_view haben = HabenFor(form.substr(0, blank));
      if (haben.empty()) continue;
      platform::String255 out(haben);
      if (blank != std::string_view::npos) out += form.substr(blank);
      StoreGermanForm(sn, c, 1, r, out.view());
      return;
    }
}

}  // namespace

void ShortFormOfHaving(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    const grammar::RuleRows rows = lexicon::kShortFormsOfHaving.Rows(GetRussianSourceWord(sn, w).view());
    if (rows.empty() || !PronounBefore(sn, w)) continue;
    MakePredicativeShortForm(sn, w, rows.front()[lexicon::short_forms_of_having::kGerman]);
  }
}

void HabenForShortFormOfHaving(Sentence& sn) {
  for (int x = 2; x <= sn.WordCount; ++x) {
    TReading* r = FirstReadingOf(sn, x);
    if (r == nullptr || r->WordCode != kPredicativeAdjective) continue;
    const std::string_view form = EntryOf(r, 1)->Form.view();
    const std::size_t blank = form.find(' ');
    if (!IsPredicateOfHaving(form.substr(0, blank))) continue;
    // The future's sein joined to it: recht sein → recht haben.
    if (blank != std::string_view::npos && form.substr(blank + 1) == kSein) {
      platform::String255 out(form.substr(0, blank + 1));
      out += kHaben;
      StoreGermanForm(sn, x, 1, r, out.view());
      continue;
    }
    CopulaToHaben(sn, x);
  }
}

}  // namespace mireld
