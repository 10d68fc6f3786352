#include "module/rules_ru_de/german_contractions.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

// The first member of word w that writes something; 0 when none does.
int FirstWrittenMember(Sentence& sn, int w) {
  for (int e = 1; e <= EntryCountOf(sn, w); ++e) {
    const TReadingEntry* m = WordEntry(sn, w, e);
    if (m != nullptr && !m->Form.empty() && m->Form.view() != kUnsaidForm) return e;
  }
  return 0;
}

// The first bytes of the contractions' prepositions and articles: a word
// pair that cannot begin so is passed without making its plain forms.
FirstBytes ContractionFirstBytes(bool articles) {
  FirstBytes bytes{};
  for (const Contraction& c : kContractions) {
    const std::string_view word = articles ? c.article : c.preposition;
    bytes[static_cast<unsigned char>(word[0])] = true;
  }
  return bytes;
}

}  // namespace

void ContractPrepositionWithArticle(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!WordClassIs(sn, w, 1, WordClass::Preposition) || EntryCountOf(sn, w) != 1) continue;
    const int e = FirstWrittenMember(sn, w + 1);
    if (e == 0) continue;
    TReading* next = FirstReadingOf(sn, w + 1);
    static const FirstBytes kPrepositionFirst = ContractionFirstBytes(false);
    static const FirstBytes kArticleFirst = ContractionFirstBytes(true);
    const std::string_view prepForm = WordEntry(sn, w, 1)->Form.view();
    const std::string_view groupForm = EntryOf(next, e)->Form.view();
    if (!GermanPlainFormMayBeginWithAny(prepForm, kPrepositionFirst) ||
        !GermanPlainFormMayBeginWithAny(groupForm, kArticleFirst))
      continue;
    // Plain forms: the word's capital comes back when the form is stored.
    const platform::String255 prep = NormalizeGermanForm(sn, w, prepForm);
    const platform::String255 group = NormalizeGermanForm(sn, w + 1, groupForm);
    for (const Contraction& c : kContractions) {
      // The article must be followed by the rest of its group in the same form.
      const std::size_t rest = c.article.size() + 1;
      if (prep.view() != c.preposition || group.view().size() <= rest || !OpensWithArticle(group.view(), c.article))
        continue;
      StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), c.joined);
      StoreGermanForm(sn, w + 1, e, next, group.view().substr(rest));
      break;
    }
  }
}

}  // namespace mireld
