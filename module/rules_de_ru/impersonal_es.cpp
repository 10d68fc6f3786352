#include "module/rules_de_ru/impersonal_es.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/comparatives.h"
#include "module/rules_de_ru/construction_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;

// The verb member of word w when it is a third-person finite verb (es sind
// ... is there are ...).
TReadingEntry* ThirdPersonVerb(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  if (r == nullptr) return nullptr;
  for (int n = 1; n <= r->EntryCount; ++n) {
    TReadingEntry* e = EntryOf(r, n);
    if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) continue;
    return e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::Third) ? e : nullptr;
  }
  return nullptr;
}

// wäre too, whose было бы is the past's form with бы: Es wäre besser →
// Было бы лучше.
bool IsCopula(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  return s == kIst || s == kWar || s == kSind || s == kWaren || s == kWaere;
}

// war and waren carry no person (the Russian past has none): a past copula
// passes for the third person.
TReadingEntry* ThirdPersonOrPastCopula(Sentence& sn, int w) {
  if (TReadingEntry* v = ThirdPersonVerb(sn, w)) return v;
  if (!IsCopula(sn, w)) return nullptr;
  TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::None) ? e : nullptr;
}

// The adjectives and adverbs after the copula, up to the clause's next word
// of another kind, when they open no noun group and hold an adjective: the
// last of them; 0 otherwise.
int PredicateAdjectives(Sentence& sn, int v) {
  int w = v + 1, last = 0;
  for (; w < sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    const bool adjective =
        SubclassIs(e, WordClass::Adjective) && ClassIs(e, WordClass::Adjective) && First(sn, w)->EntryTotal == 1;
    // A comma between words of degree repeats them (sehr, sehr schön); a
    // place of a phrase's further word has no member (nicht mehr: не).
    const bool repeat = SubclassIs(e, WordClass::Dash) && SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Adverb) &&
                        SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Adverb);
    if (!adjective && !repeat && !IsPhrasePlace(sn, w) && !SubclassIs(e, WordClass::Adverb)) break;
    if (adjective) last = w;
  }
  // Not the adjective of a noun group: es ist ein gutes Buch.
  if (SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) || SubclassIs(WordEntry(sn, w, 1), WordClass::Article)) return 0;
  return last;
}

// An article, a possessive or a noun: what follows names a thing.
bool OpensNounGroup(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Article) || SubclassIs(e, WordClass::PronounAdjective) ||
         SubclassIs(e, WordClass::Noun);
}

// The adjectives from v + 1 to last say how it is: абсолютно необходимо.
void PredicateAsAdverbs(Sentence& sn, int v, int last) {
  for (int w = v + 1; w <= last; ++w)
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Adjective)) WriteAsAdverb(sn, w);
}

// The first and last word of the clause of word w.
void ClauseAround(Sentence& sn, int w, int& first, int& last) {
  first = w;
  while (first > 1 && !EndsClause(sn, first - 1, kClauseBoundary)) --first;
  last = w;
  while (last < sn.WordCount && !EndsClause(sn, last + 1, kClauseBoundary)) ++last;
}

bool IsNeuterPast(const TReadingEntry* e) {
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && e->FeatureCount >= 1 &&
         e->Pair(1).PersonIs(Person::None) && e->Pair(1).GenderIs(Gender::Neuter);
}

bool IsNominativeNoun(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Noun) && e->FeatureCount >= 1 && e->Pair(1).CaseIs(Case::Nominative);
}

// The neuter past of the clause first..last whose subject es at w can only
// be: 0 when another nominative stands in the clause or there is no such
// verb.
int PastOfEs(Sentence& sn, int w, int first, int last) {
  int verb = 0;
  for (int x = first; x <= last; ++x) {
    if (x == w) continue;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (IsNominativeNoun(e)) return 0;
    if (IsNeuterPast(e) && !IsCopula(sn, x)) verb = x;
  }
  return verb;
}

// Идёт снег: the noun of the verb's phrase is its subject and gives the
// past its gender (шёл снег).
void PastTakesGenderOfItsNoun(Sentence& sn, int v) {
  TReading* r = First(sn, v);
  TReadingEntry* verb = EntryOf(r, 1);
  for (int n = r->EntryCount + 1; n <= r->EntryTotal; ++n) {
    const TReadingEntry* noun = EntryOf(r, n);
    if (noun->TargetClass() != WordClass::Noun || noun->Code30.size() != 1) continue;
    const Gender gender = noun->NounGender();
    if (gender == Gender::Masculine || gender == Gender::Feminine || gender == Gender::Neuter)
      verb->Pair(1).SetGender(gender);
    return;
  }
}

// The third-person verb whose subject es is: the next word, or, where es is
// its clause's only nominative, the first finite verb after it past adverbs,
// adjectives and infinitives (Morgen wird es regnen, its infinitive before
// wird by now; obwohl es schon spät war). 0 when there is none.
int VerbOfEs(Sentence& sn, int w) {
  if (ThirdPersonOrPastCopula(sn, w + 1) != nullptr) return w + 1;
  int first = 0, last = 0;
  ClauseAround(sn, w, first, last);
  for (int x = first; x <= last; ++x)
    if (x != w && IsNominativeNoun(WordEntry(sn, x, 1))) return 0;
  for (int x = w + 1; x <= last; ++x) {
    if (ThirdPersonOrPastCopula(sn, x) != nullptr) return x;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    const bool infinitive =
        (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && e->FeatureCount == 0;
    if (!infinitive && !SubclassIs(e, WordClass::Adverb) && !SubclassIs(e, WordClass::Adjective)) return 0;
  }
  return 0;
}

}  // namespace

void EsOfAnImpersonalPast(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (First(sn, w)->SourceText.size() != 2 || LowerSourceWord(sn, w) != kEs) continue;
    if (!IsNominativeNoun(WordEntry(sn, w, 1))) continue;
    int first = 0, last = 0;
    ClauseAround(sn, w, first, last);
    const int v = PastOfEs(sn, w, first, last);
    if (v == 0) continue;
    WriteFixedWord(sn, w, "");
    PastTakesGenderOfItsNoun(sn, v);
  }
}

void ImpersonalEs(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (First(sn, w)->SourceText.size() != 2 || LowerSourceWord(sn, w) != kEs) continue;
    if (!SubjectPronounPerson(sn, w).PersonIs(Person::Third)) continue;
    const int v = VerbOfEs(sn, w);
    if (v == 0) continue;
    const TReadingEntry* verb = ThirdPersonOrPastCopula(sn, v);
    if (IsCopula(sn, v)) {
      // The predicate follows the copula, or stands before it at a clause's end.
      const int from = v == w + 1 ? v : w;
      const int last = PredicateAdjectives(sn, from);
      // Es ist mein Buch: это; es sind ...: there are; Es ist besser: a
      // comparative says how it is, as an adjective does.
      const bool comparative = last == 0 && de_ru::IsComparativeWord(sn, from + 1);
      if (last == 0 && !comparative && !verb->Pair(1).NumberIs(Number::Plural)) {
        // Es ist mein Buch, Es war ein Fehler: это names what it is.
        if (v == w + 1 && OpensNounGroup(sn, v + 1)) WriteFixedWord(sn, w, kEto.view());
        continue;
      }
      if (last != 0) PredicateAsAdverbs(sn, from, last);
      if (last != 0 || comparative)
        if (TReadingEntry* t = TargetMemberOf(First(sn, v), 1)) t->SetTargetGender(Gender::Neuter);
    }
    WriteFixedWord(sn, w, "");
  }
}

void PredicateOfEto(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 2; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Noun)) continue;
    const platform::String255 s = LowerSourceWord(sn, w);
    if (s != kDas && s != kDies) continue;
    // The word rules put nicht, and adverbs with it, before the copula: Das
    // war wirklich nicht leicht.
    int v = w + 1;
    while (v < sn.WordCount && SubclassIs(WordEntry(sn, v, 1), WordClass::Adverb)) ++v;
    if (!IsCopula(sn, v) || ThirdPersonOrPastCopula(sn, v) == nullptr) continue;
    const int last = PredicateAdjectives(sn, v);
    if (last == 0) continue;
    PredicateAsAdverbs(sn, v, last);
    if (TReadingEntry* t = TargetMemberOf(First(sn, v), 1)) t->SetTargetGender(Gender::Neuter);
  }
}

}  // namespace mireld
