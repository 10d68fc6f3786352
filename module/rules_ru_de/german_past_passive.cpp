#include "module/rules_ru_de/german_past_passive.h"

#include <string_view>

#include "module/grammar/german_words.h"
#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

// A German participle II as a short form writes it: gebaut, geschrieben,
// verschoben, abgesagt (not offen, which ends alike).
bool ParticipleShape(std::string_view form) {
  if (form.size() < 5) return false;
  if (form.ends_with(kWeakParticipleEnding)) return true;
  if (!form.ends_with(kStrongParticipleEnding)) return false;
  if (form.find(kParticiplePrefix) != std::string_view::npos) return true;
  for (std::string_view prefix : kInseparablePrefixes)
    if (form.starts_with(prefix)) return true;
  return false;
}

// Word x is a short passive participle: an adjective or, in the neuter
// (написано), an adverb whose base ends as the lexicon says.
bool ShortParticipleAt(Sentence& sn, int x) {
  if (!WordClassIs(sn, x, 1, WordClass::Adjective) && !WordClassIs(sn, x, 1, WordClass::Adverb)) return false;
  const TReading* r = FirstReadingOf(sn, x);
  const std::string_view base = r->BaseText.view();
  bool listed = false;
  for (std::size_t n = 1; n <= 2 && n < base.size(); ++n)
    listed = listed || ru_de::lexicon::kPastPassiveParticipleBases.Contains(base.substr(base.size() - n));
  return listed && ParticipleShape(EntryOf(r, 1)->Form.view());
}

// The wurde form of a past of sein; empty for other forms.
std::string_view WurdeFor(std::string_view form) {
  if (form == kWar) return kWurde;
  if (form == kWaren) return kWurden;
  if (form == kWarst) return kWurdest;
  if (form == kWart) return kWurdet;
  return {};
}

// A word of the clause from..to other than the verb v and the participle p
// that says more: a phrase, an adverb other than не, a number, an agent.
bool SaysMore(Sentence& sn, int from, int to, int v, int p) {
  for (int x = from; x <= to; ++x) {
    if (x == v || x == p || GetRussianSourceWord(sn, x) == kNe.view()) continue;
    if (WordClassIs(sn, x, 1, WordClass::Preposition) || WordClassIs(sn, x, 1, WordClass::Adverb) ||
        WordClassIs(sn, x, 1, WordClass::Numeral) ||
        (WordClassIs(sn, x, 1, WordClass::Noun) && CaseAt(sn, x, 1) == Case::Instrumental))
      return true;
  }
  return false;
}

}  // namespace

void WurdeForPastPassive(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    if (!SubIsVerb(sn, v, 1) || !rules_ru::StartsWith(GetRussianSourceWord(sn, v).view(), kByl.view())) continue;
    TReading* r = FirstReadingOf(sn, v);
    const std::string_view wurde = WurdeFor(EntryOf(r, 1)->Form.view());
    if (wurde.empty()) continue;
    int from = v, to = v;
    while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
    while (to < sn.WordCount && !EndsClause(sn, to + 1, kPunctuationEnd)) ++to;
    int p = v + 1;
    while (p <= to && (GetRussianSourceWord(sn, p) == kNe.view() || WordClassIs(sn, p, 1, WordClass::Adverb)) &&
           !ShortParticipleAt(sn, p))
      ++p;
    if (p > to || !ShortParticipleAt(sn, p) || !SaysMore(sn, from, to, v, p)) continue;
    StoreGermanForm(sn, v, 1, r, wurde);
    // The neuter form, read as an adverb, goes to the clause end as the
    // predicate does: Der Brief wurde gestern geschrieben.
    TReading* participle = FirstReadingOf(sn, p);
    if (WordClassIs(sn, p, 1, WordClass::Adverb) && participle->EntryTotal == 1) {
      participle->WordCode = kPredicativeAdjective;
      EntryOf(participle, 1)->SetClasses(WordClass::Adjective);
    }
  }
}

}  // namespace mireld
