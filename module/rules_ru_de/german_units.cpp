#include "module/rules_ru_de/german_units.h"

#include <cctype>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace german_generation;

namespace {

namespace lexicon = ru_de::lexicon;

// A numeral, or digits as written (12, 7,4).
bool IsNumber(Sentence& sn, int w) {
  const std::string_view source = SourceOf(sn, w);
  if (!source.empty() && std::isdigit(static_cast<unsigned char>(source[0])) != 0) return true;
  const TReadingEntry* m = WordEntry(sn, w, 1);
  return m != nullptr && m->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral;
}

// The longest front of the noun (its plural ending of one or two letters cut
// off) that the lexicon lists as a unit; empty when none is.
std::string_view UnitIn(std::string_view noun) {
  constexpr std::size_t kPluralEndingLength = 2;
  for (std::size_t cut = 0; cut <= kPluralEndingLength && cut < noun.size(); ++cut) {
    const std::string_view front = noun.substr(0, noun.size() - cut);
    if (lexicon::kUnitsOfMeasure.Contains(front)) return front;
  }
  return {};
}

void UnitToSingular(Sentence& sn, int n) {
  TReading* r = FirstReadingOf(sn, n);
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (r == nullptr || e == nullptr) return;
  // As written: a noun keeps its capital here.
  const platform::String255 form(e->Form.view());
  const std::string_view article = DefiniteArticleOf(form.view());
  const std::size_t from = article.empty() ? 0 : article.size() + 1;
  const std::string_view unit = UnitIn(form.view().substr(from));
  if (unit.empty() || from + unit.size() == form.view().size()) return;
  StoreGermanForm(sn, n, 1, r, form.view().substr(0, from + unit.size()));
}

}  // namespace

void UnitAfterNumber(Sentence& sn) {
  for (int w = 1; w + 1 <= sn.WordCount; ++w) {
    if (!IsNumber(sn, w)) continue;
    int n = w + 1;
    while (n < sn.WordCount && WordClassIs(sn, n, 1, WordClass::Adjective)) ++n;
    if (WordClassIs(sn, n, 1, WordClass::Noun)) UnitToSingular(sn, n);
  }
}

}  // namespace mireld
