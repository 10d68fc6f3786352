#include "module/rules_ru_de/german_future_being.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_participle_clause.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

bool IsBareWerden(std::string_view f) {
  return f == kWird || f == kWirst || f == kWerde || f == kWerden || f == kWerdet;
}

// A nominative noun after word w in its clause, and no other verb there.
bool NominativeNounAfter(Sentence& sn, int w) {
  int from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  bool noun = false;
  for (int x = from; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
    if (x != w && SubIsVerb(sn, x, 1)) return false;
    noun = noun || (x > w && WordClassIs(sn, x, 1, WordClass::Noun) && CaseAt(sn, x, 1) == Case::Nominative);
  }
  return noun;
}

// A short past passive participle: its base ends as the lexicon's
// past_passive_participle_bases say, its German form is a participle too.
bool ShortPassiveParticipleAt(Sentence& sn, int x) {
  const TReading* r = FirstReadingOf(sn, x);
  const std::string_view base = r->BaseText.view();
  bool listed = false;
  for (std::size_t n = 1; n <= 2 && n < base.size(); ++n)
    listed = listed || ru_de::lexicon::kPastPassiveParticipleBases.Contains(base.substr(base.size() - n));
  return listed && !PastParticipleOf(EntryOf(r, 1)->Form.view()).empty();
}

// Word w's first form, written as a bare form of werden.
bool BareWerdenOfBudet(Sentence& sn, int w) {
  // The kept lower-case source, not a copy: asked of every verb.
  if (!SubIsVerb(sn, w, 1) || !rules_ru::StartsWith(GetLowerRussianSourceWord(sn, w).view(), kBud.view()))
    return false;
  const platform::String255 form = NormalizeGermanForm(sn, w, EntryOf(FirstReadingOf(sn, w), 1)->Form.view());
  return IsBareWerden(form.view());
}

// The clause of word w opens with wenn or a conjunction of the function
// words' kPresentForFutureConjunctions (its last word: selbst wenn).
bool InClauseOfCondition(Sentence& sn, int w) {
  int first = w;
  while (first > 1 && !EndsClause(sn, first - 1, kPunctuationEnd)) --first;
  const TReadingEntry* e = WordEntry(sn, first, 1);
  if (first == w || !ClassIs(e, WordClass::Subordinator)) return false;
  // Opening the sentence it has its capital: Wenn.
  const platform::String255 written = NormalizeGermanForm(sn, first, e->Form.view());
  std::string_view form = written.view();
  if (const std::size_t blank = form.rfind(' '); blank != std::string_view::npos) form = form.substr(blank + 1);
  if (form == kWenn) return true;
  for (std::string_view c : kPresentForFutureConjunctions)
    if (form == c) return true;
  return false;
}

// No verb after word w in its clause: будет is no future's auxiliary there.
bool NoVerbAfter(Sentence& sn, int w) {
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x)
    if (SubIsVerb(sn, x, 1)) return false;
  return true;
}

// A subject before word w in its clause: a personal pronoun other than the
// es a step put in for an impersonal predicate (wenn es kalt wird, which
// says becoming), or a noun in the nominative.
bool SubjectBefore(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && !EndsClause(sn, x, kPunctuationEnd); --x) {
    if (!WordClassIs(sn, x, 1, WordClass::Noun)) continue;
    const platform::String255 form = NormalizeGermanForm(sn, x, WordEntry(sn, x, 1)->Form.view());
    if (form.view() == kEs) return false;
    if (IsGermanPersonalPronoun(sn, x) || CaseAt(sn, x, 1) == Case::Nominative) return true;
  }
  return false;
}

}  // namespace

void PresentOfSeinAfterWenn(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    if (!BareWerdenOfBudet(sn, w) || !NoVerbAfter(sn, w) || !InClauseOfCondition(sn, w) || !SubjectBefore(sn, w))
      continue;
    TReading* r = FirstReadingOf(sn, w);
    const platform::String255 form = NormalizeGermanForm(sn, w, EntryOf(r, 1)->Form.view());
    for (const auto& [werden, sein] : kSeinForWerden)
      if (form.view() == werden) StoreGermanForm(sn, w, 1, r, sein);
  }
}

void SeinAfterFuturePredicateAdjective(Sentence& sn) {
  // From the predicate, rare, back to its werden: most sentences have none.
  for (int x = 2; x < sn.WordCount; ++x) {
    TReading* r = FirstReadingOf(sn, x);
    if (r == nullptr || r->WordCode != kPredicativeAdjective || !WordClassIs(sn, x, 1, WordClass::Adjective) ||
        ShortPassiveParticipleAt(sn, x))
      continue;
    int w = x - 1;
    while (w > 1 && !SubIsVerb(sn, w, 1) && !EndsClause(sn, w, kPunctuationEnd)) --w;
    if (!BareWerdenOfBudet(sn, w)) continue;
    int y = x + 1;
    while (y <= sn.WordCount && !EndsClause(sn, y, kPunctuationEnd) && !SubIsVerb(sn, y, 1)) ++y;
    // Another verb after it (an infinitive it governs: froh, euch zu
    // sehen) is the clause order's.
    if (y <= sn.WordCount && SubIsVerb(sn, y, 1)) continue;
    // sein goes with its predicate wherever the order puts it: Ich werde für
    // die Hilfe dankbar sein.
    FormString form(EntryOf(r, 1)->Form.view());
    form += " ";
    form += kSein;
    StoreGermanForm(sn, x, 1, r, form.view());
  }
}

void SeinAfterFutureBe(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!BareWerdenOfBudet(sn, w) || !NominativeNounAfter(sn, w)) continue;
    // sein goes to the clause end as a word of its own, where the verb
    // bracket would put it: Morgen wird ein Konzert sein; dass ... sein wird.
    int end = w + 1;
    while (end < sn.WordCount && !EndsClause(sn, end, kPunctuationEnd)) ++end;
    if (!InsertPlaceholderWord(sn, end)) return;
    TReading* inserted = FirstReadingOf(sn, end);
    TReadingEntry* m = EntryOf(inserted, 1);
    m->Form = kSein;
    m->SetClasses(WordClass::Adverb);
    w = end;
  }
}

}  // namespace mireld
