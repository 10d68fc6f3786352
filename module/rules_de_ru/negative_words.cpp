#include "module/rules_de_ru/negative_words.h"

#include "module/grammar/sentence.h"
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

// A negative pronoun or adverb: nichts, niemanden, nie, nirgends ...;
// niemand itself is negated with the word rules.
bool IsNegativeWord(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  return s == kNichts || s == kNiemanden || s == kNiemandem || de_ru::lexicon::kNegativeAdverbs.Contains(s.view());
}

// A word of the clause says не already: nicht, kein, or a negated form.
bool WordIsNegated(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  if (s == kNicht || s.view().substr(0, 4) == kKein) return true;
  for (const TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const std::string_view f = EntryOf(r, n)->Form.view();
      if (f == kNe.view() || f.substr(0, kNeBeforeWord.view().size()) == kNeBeforeWord.view()) return true;
    }
  return false;
}

// A finite verb, or the passive's participle that takes был (Nichts wurde
// gestohlen → Ничего не было украдено).
bool IsFiniteVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (IsPassiveParticiple(e)) return true;
  if (!(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) ||
      !(ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)))
    return false;
  return !IsInfinitiveWord(sn, w);
}

void NegateVerb(Sentence& sn, int v) {
  for (TReading* r = de_ru::First(sn, v); r != nullptr; r = r->Next) {
    TReadingEntry* e = TargetMemberOf(r, 1);
    if (e == nullptr) continue;
    // A copula Russian leaves out keeps only its negation.
    if (e->Form.view() == kUnsaidForm) e->Form = kNe.view();
    else {
      FormString f(kNeBeforeWord.view());
      f += e->Form.view();
      e->Form = f;
    }
  }
}

// nichts Neues, nichts zu essen: the word belongs to what follows it.
bool StaysInPlace(Sentence& sn, int w) {
  const TReadingEntry* next = WordEntry(sn, w + 1, 1);
  return IsNounGroupWord(sn, w + 1) || SubclassIs(next, WordClass::Noun) || LowerSourceWord(sn, w + 1) == kZu;
}

}  // namespace

void BisAsPokaNe(Sentence& sn) {
  for (int c = 1; c < sn.WordCount; ++c) {
    if (LowerSourceWord(sn, c) != kBis || !SubclassIs(WordEntry(sn, c, 1), WordClass::Conjunction)) continue;
    const int verb = ClauseFinalVerb(sn, c);
    bool negated = false;
    for (int w = c + 1; w <= verb && verb != 0; ++w) negated = negated || WordIsNegated(sn, w);
    if (verb != 0 && !negated) NegateVerb(sn, verb);
  }
}

void NegativeWordNegatesVerb(Sentence& sn) {
  int start = 1;
  while (start <= sn.WordCount) {
    int end = start;
    while (!EndsClause(sn, end, kCoordinateBoundary)) ++end;
    int negative = 0, verb = 0;
    bool negated = false;
    for (int w = start; w < end && !negated; ++w) {
      if (IsNegativeWord(sn, w) && negative == 0) negative = w;
      else if (WordIsNegated(sn, w)) negated = true;
    }
    // The verb is looked for only where a negative word has one to negate.
    for (int w = start; w < end && negative != 0 && !negated && verb == 0; ++w)
      if (IsFiniteVerbWord(sn, w)) verb = w;
    if (negative != 0 && verb != 0 && !negated) {
      if (StaysInPlace(sn, negative) && LowerSourceWord(sn, negative) == kNichts) {
        if (LowerSourceWord(sn, negative + 1) != kZu) NegateVerb(sn, verb);
      } else {
        NegateVerb(sn, verb);
        if (negative > verb) MoveWordLeft(sn, static_cast<std::int16_t>(verb - 1), static_cast<std::int16_t>(negative));
      }
    }
    start = end + 1;
  }
}

}  // namespace mireld
