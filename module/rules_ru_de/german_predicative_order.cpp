#include "module/rules_ru_de/german_predicative_order.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

namespace {

using namespace german_generation;

// A short form or an adjective a copula step stripped: the copula's
// predicate, which synthesis wrote without an ending.
bool IsPredicateAdjective(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  if (r == nullptr || r->WordCode != kPredicativeAdjective || EntryCountOf(sn, w) != 1 ||
      !WordClassIs(sn, w, 1, WordClass::Adjective))
    return false;
  const Case c = CaseAt(sn, w, 1);
  return c == Case::None || c == Case::Blank || c == Case::Nominative;
}

// A word the middle field holds: a noun group, a prepositional phrase, an
// adverb. A verb, a conjunction (als, wie of a comparison), a comma or another
// mark ends it.
bool MiddleFieldWord(Sentence& sn, int w) {
  if (SubIsVerb(sn, w, 1) || WordClassIs(sn, w, 1, WordClass::Conjunction) ||
      WordClassIs(sn, w, 1, WordClass::Subordinator) || ClassIs(WordEntry(sn, w, 1), WordClass::Conjunction) ||
      ClassIs(WordEntry(sn, w, 1), WordClass::Subordinator) || IsPredicateAdjective(sn, w))
    return false;
  return WordClassIs(sn, w, 1, WordClass::Noun) || WordClassIs(sn, w, 1, WordClass::Adjective) ||
         WordClassIs(sn, w, 1, WordClass::Preposition) || WordClassIs(sn, w, 1, WordClass::Numeral) ||
         WordClassIs(sn, w, 1, WordClass::Adverb);
}

// Synthesis may have written the article of the noun group after the
// predicate on the predicate or an adverb before it (war die offen ganze
// Nacht): it goes back to its group, which opens at `group`.
void ArticleToWord(Sentence& sn, int w, int group) {
  TReading* r = FirstReadingOf(sn, w);
  TReading* next = FirstReadingOf(sn, group);
  if (r == nullptr || next == nullptr) return;
  const FormString form(EntryOf(r, 1)->Form.view());
  const std::string_view article = DefiniteArticleOf(form.view());
  if (article.empty()) return;
  const std::string_view following = EntryOf(next, 1)->Form.view();
  if (!DefiniteArticleOf(following).empty()) return;
  FormString joined(article);
  joined += " ";
  joined += following;
  StoreGermanForm(sn, group, 1, next, joined.view());
  StoreGermanForm(sn, w, 1, r, form.view().substr(article.size() + 1));
}

// Whether words start .. end - 1 hold a verb: without one (a copula the
// copula step did not supply) the adjective is no predicate to place.
bool ClauseHasVerb(Sentence& sn, int start, int end) {
  for (int w = start; w < end && w <= sn.WordCount; ++w)
    if (SubIsVerb(sn, w, 1)) return true;
  return false;
}

}  // namespace

void PredicativeAtFieldEnd(Sentence& sn, int start, int end) {
  if (!ClauseHasVerb(sn, start, end)) return;
  for (int w = start; w < end && w < sn.WordCount; ++w) {
    if (!IsPredicateAdjective(sn, w)) continue;
    int stop = w + 1;
    while (stop < end && stop < sn.WordCount && MiddleFieldWord(sn, stop)) ++stop;
    // Not before an infinitive the predicate governs (Мы будем рады видеть
    // Вас): only the clause end or a verb-last clause's linking verb, or the
    // copula a step put in for Russian's none.
    if (stop == w + 1 ||
        (SubIsVerb(sn, stop, 1) && !LinkingVerbFormAt(sn, stop) && !SourceOf(sn, stop).empty()))
      return;
    // The adverbs of degree or negation before it, after the clause's first word.
    int first = w;
    while (first - 1 > start && EntryCountOf(sn, first - 1) == 1 && WordClassIs(sn, first - 1, 1, WordClass::Adverb) &&
           !SubIsVerb(sn, first - 1, 1))
      --first;
    for (int k = first; k <= w; ++k) ArticleToWord(sn, k, w + 1);
    for (int k = first; k <= w; ++k)
      MoveWordRight(sn, static_cast<std::int16_t>(stop), static_cast<std::int16_t>(first));
    return;
  }
}

}  // namespace mireld
