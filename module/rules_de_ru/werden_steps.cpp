#include "module/rules_de_ru/werden_steps.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

namespace {

bool IsStat(Sentence& sn, int v) {
  const TReadingEntry* e = WordEntry(sn, v, 1);
  return SubclassIs(e, WordClass::Verb) && ClassIs(e, WordClass::Verb) && e->Form.view() == kStatStem.view() &&
         First(sn, v)->BaseText.view() == de_ru::words::kWerdStem;
}

// es, left out or not, is the subject of the clause before v.
bool EsBefore(Sentence& sn, int v) {
  for (int w = v - 1; w >= 1 && !EndsClause(sn, w, kClauseBoundary); --w)
    if (First(sn, w)->SourceText.size() == 2 && LowerSourceWord(sn, w) == kEs) return true;
  for (int w = v + 1; w < sn.WordCount && !EndsClause(sn, w, kClauseBoundary); ++w)
    if (First(sn, w)->SourceText.size() == 2 && LowerSourceWord(sn, w) == kEs) return true;
  return false;
}

// The Russian gender of the subject before v: a nominative noun's, a
// pronoun's (the past verb's gender, which the verb groups took from it);
// Unset when none is found.
Gender SubjectGender(Sentence& sn, int v) {
  for (int w = v - 1; w >= 1 && !EndsClause(sn, w, kClauseBoundary); --w) {
    const SubjectPerson p = SubjectPronounPerson(sn, w);
    if (p.Found()) {
      // A past has the gender the verb groups gave it: Sie wurde rot.
      const FeaturePair past = WordEntry(sn, v, 1)->Pair(1);
      const Gender g = past.AsGender();
      if (past.PersonIs(Person::None) &&
          (g == Gender::Masculine || g == Gender::Plural || g == Gender::Feminine || g == Gender::Neuter))
        return g;
      if (p.Number() == Number::Plural) return Gender::Plural;
      if (p.Person() == Person::Third) return LowerSourceWord(sn, w) == kSie ? Gender::Feminine : Gender::Masculine;
      const TReadingEntry* verb = WordEntry(sn, v, 1);
      return verb->FeatureCount >= 1 && verb->Pair(1).GenderIs(Gender::Feminine) ? Gender::Feminine
                                                                                  : Gender::Masculine;
    }
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Noun) && ClassIs(e, WordClass::Noun) && e->FeatureCount >= 1 &&
        e->Pair(1).CaseIs(Case::Nominative))
      return e->Pair(1).GenderIs(Gender::Plural) ? Gender::Plural : e->NounGender();
  }
  return Gender::Unset;
}

// The adjective or noun group after v; marks its first and last word.
bool Predicate(Sentence& sn, int v, int& first, int& last) {
  int w = v + 1;
  while (w < sn.WordCount && SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb) && !EndsClause(sn, w, kClauseBoundary))
    ++w;
  first = w;
  while (w < sn.WordCount && IsNounGroupWord(sn, w)) ++w;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (SubclassIs(e, WordClass::Noun) && ClassIs(e, WordClass::Noun) && e->FeatureCount >= 1 &&
      e->Pair(1).CaseIs(Case::Nominative) && !SubjectPronounPerson(sn, w).Found()) {
    last = w;
    return true;
  }
  // An adjective alone: the last word of the group, with no noun after it.
  last = w - 1;
  return last >= first && SubclassIs(WordEntry(sn, last, 1), WordClass::Adjective) &&
         ClassIs(WordEntry(sn, last, 1), WordClass::Adjective);
}

}  // namespace

void StatWithInstrumental(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    if (!IsStat(sn, v)) continue;
    int first = 0, last = 0;
    if (!Predicate(sn, v, first, last)) continue;
    const bool adjective = SubclassIs(WordEntry(sn, last, 1), WordClass::Adjective);
    if (adjective && EsBefore(sn, v)) {
      for (int w = first; w <= last; ++w) WriteAsAdverb(sn, w);
      continue;
    }
    const Gender gender = adjective ? SubjectGender(sn, v) : Gender::Unset;
    for (int w = first; w <= last; ++w) {
      SetCaseOfWord(sn, w, Case::Instrumental);
      if (gender == Gender::Unset) continue;
      for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
        if (TReadingEntry* e = EntryOf(r, 1); ClassIs(e, WordClass::Adjective)) e->SetTargetGender(gender);
    }
  }
}

}  // namespace mireld
