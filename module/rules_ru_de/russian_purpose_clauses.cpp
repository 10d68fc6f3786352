#include "module/rules_ru_de/russian_purpose_clauses.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using german_generation::SourceOf;

namespace {

bool IsVerbEntry(const TReadingEntry* e) {
  return e != nullptr && (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
                          SubclassIs(e, WordClass::ShortAdjective));
}

// The first verb of the clause after word w and its entry; 0 when none.
int FirstVerbAfter(Sentence& sn, int w, TReadingEntry*& verb) {
  for (int x = w + 1; !EndsClause(sn, x, ClauseEnd::Punctuation | ClauseEnd::PastSentence); ++x) {
    const TReading* r = FirstReadingOf(sn, x);
    for (int e = 1; r != nullptr && e <= r->EntryTotal; ++e) {
      TReadingEntry* m = EntryOf(const_cast<TReading*>(r), e);
      if (!IsVerbEntry(m)) continue;
      verb = m;
      return x;
    }
  }
  return 0;
}

// чтобы read as the subordinating conjunction; its German word becomes `form`.
bool IsChtoby(Sentence& sn, int w) {
  return GetRussianSourceWord(sn, w) == kChtoby.view() && SubclassIs(WordEntry(sn, w, 1), WordClass::Subordinator);
}

void SetConjunction(Sentence& sn, int w, std::string_view form) {
  KeepFirstReading(sn, w);
  TReadingEntry* e = EntryOf(FirstReadingOf(sn, w), 1);
  e->Form = form;
}

// Person and number of the subject between from and to: a personal pronoun
// or a noun in the nominative; the third person singular without one.
FeaturePair SubjectPersonAndNumber(Sentence& sn, int from, int to) {
  for (int x = from; x < to; ++x) {
    if (const PersonalPronoun* p = PronounByNominative(GetRussianSourceWord(sn, x).view()))
      return rules_ru::VerbPair(p->person, p->number);
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (SubclassIs(e, WordClass::Noun) && rules_ru::CaseOf(e) == Case::Nominative)
      return rules_ru::VerbPair(Person::Third, rules_ru::GroupNumber(e));
  }
  return rules_ru::VerbPair(Person::Third, Number::Singular);
}

// The clause before ", чтобы" ends with what wants, asks or finds something
// important (хочу, просил меня, важно): the чтобы clause is its object, dass.
// After anything else it gives an aim, damit (Я открыл окно, чтобы ...).
bool WishBefore(Sentence& sn, int w) {
  if (w < 3 || SourceOf(sn, w - 1) != ",") return false;
  int x = w - 2;
  if (x > 1 && IsPersonAfterWish(GetRussianSourceWord(sn, x).view())) --x;
  const TReadingEntry* e = WordEntry(sn, x, 1);
  // A predicative word is the whole clause: Важно, чтобы ...
  const bool predicative = SubclassIs(e, WordClass::Adverb) && (x == 1 || SourceOf(sn, x - 1) == ",");
  return IsVerbEntry(e) || predicative;
}

}  // namespace

void UmZuForChtoby(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    TReadingEntry* verb = nullptr;
    if (!IsChtoby(sn, w) || FirstVerbAfter(sn, w, verb) == 0) continue;
    if (verb->Pair(1).Personless()) SetConjunction(sn, w, kUm);
  }
}

void DassForChtobyWithPast(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    TReadingEntry* verb = nullptr;
    const int v = IsChtoby(sn, w) ? FirstVerbAfter(sn, w, verb) : 0;
    // A past verb: no person, but a gender or the plural.
    if (v == 0 || !verb->Pair(1).PersonIs(Person::None) || verb->Pair(1).NumberIs(Number::None)) continue;
    SetConjunction(sn, w, WishBefore(sn, w) ? kDass : kDamit);
    const FeaturePair present = SubjectPersonAndNumber(sn, w + 1, v);
    for (TReading* r = FirstReadingOf(sn, v); r != nullptr; r = r->Next)
      for (int e = 1; e <= r->EntryTotal; ++e)
        if (TReadingEntry* m = EntryOf(r, e); IsVerbEntry(m) && m->Pair(1).PersonIs(Person::None))
          m->Pair(1) = present;
  }
}

}  // namespace mireld
