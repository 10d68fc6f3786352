#include "module/rules_ru_de/german_place_names.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

// The definite article of gender g in case c; empty for a masculine
// genitive, whose noun would want its -s too.
std::string_view ArticleOf(Gender g, Case c) {
  const bool dativeOrGenitive = c == Case::Dative || c == Case::Genitive;
  switch (g) {
    case Gender::Feminine: return dativeOrGenitive ? kDer : kDie;
    case Gender::Plural: return c == Case::Dative ? kDen : c == Case::Genitive ? kDer : kDie;
    case Gender::Masculine:
      return c == Case::Nominative ? kDer : c == Case::Accusative ? kDen : c == Case::Dative ? kDem : std::string_view();
    default: return {};
  }
}

// The German case of the name at n: after a preposition the accusative of
// where one goes, else the dative; without one the Russian form's own, the
// instrumental and prepositional said as the dative.
Case GermanCaseOfName(Sentence& sn, int n, bool afterPreposition) {
  const Case russian = CaseAt(sn, n, 1);
  if (afterPreposition) return russian == Case::Accusative ? Case::Accusative : Case::Dative;
  if (russian == Case::Instrumental || russian == Case::Prepositional) return Case::Dative;
  return russian;
}

}  // namespace

void ArticleBeforePlaceName(Sentence& sn) {
  for (int n = 2; n < sn.WordCount; ++n) {
    TReading* r = FirstReadingOf(sn, n);
    const TReadingEntry* m = WordEntry(sn, n, 1);
    if (r == nullptr || !WordClassIs(sn, n, 1, WordClass::Noun) || m->Form.view().find(' ') != std::string_view::npos ||
        !ru_de::lexicon::kNamesWithArticle.Contains(m->Form.view()) || WordClassIs(sn, n - 1, 1, WordClass::Adjective))
      continue;
    const bool afterPreposition = WordClassIs(sn, n - 1, 1, WordClass::Preposition);
    const Case c = GermanCaseOfName(sn, n, afterPreposition);
    const std::string_view article = ArticleOf(m->NounGender(), c);
    if (article.empty()) continue;
    // Where one goes is in + the accusative before such a name, not nach.
    if (afterPreposition && NormalizeGermanForm(sn, n - 1, WordEntry(sn, n - 1, 1)->Form.view()) == kNach)
      StoreGermanForm(sn, n - 1, 1, FirstReadingOf(sn, n - 1), kIn);
    platform::String255 form(article);
    form += ' ';
    form += m->Form.view();
    // The name's capital is in its form; the article before it takes none.
    WordAt(sn, n)->CapCode = 0;
    StoreGermanForm(sn, n, 1, r, form.view());
  }
}

}  // namespace mireld
