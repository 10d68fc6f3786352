#include "module/rules_ru_de/german_predicate_nouns.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_articles.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

namespace lexicon = ru_de::lexicon;

// это before the copula at word v in its clause: the subject points at the
// predicate's person.
bool PointingSubject(Sentence& sn, int v) {
  for (int x = v - 1; x >= 1 && SourceOf(sn, x) != ","; --x)
    if (SourceOf(sn, x) == kEto.view() || SourceOf(sn, x) == kEtoCap.view()) return true;
  return false;
}

// The noun without the ein or eine of a first mention; empty when its form
// opens with neither.
std::string_view WithoutEin(std::string_view form) {
  for (std::string_view article : {kEin, kEine})
    if (OpensWithArticle(form, article)) return form.substr(article.size() + 1);
  return {};
}

}  // namespace

void ProfessionWithoutArticle(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    if (!IsCopulaVerbAt(sn, v)) continue;
    int noun = 0;
    if (PredicateGroupAfter(sn, v, noun) != noun || noun == 0 || PointingSubject(sn, v)) continue;
    TReading* r = FirstReadingOf(sn, noun);
    const platform::String255 form = NormalizeGermanForm(sn, noun, EntryOf(r, 1)->Form.view());
    const std::string_view bare = WithoutEin(form.view());
    if (!bare.empty() && lexicon::kProfessions.Contains(bare)) StoreGermanForm(sn, noun, 1, r, bare);
  }
}

}  // namespace mireld
