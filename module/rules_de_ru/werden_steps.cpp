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
// 0 when none is found.
char SubjectGender(Sentence& sn, int v) {
  for (int w = v - 1; w >= 1 && !EndsClause(sn, w, kClauseBoundary); --w) {
    const SubjectPerson p = SubjectPronounPerson(sn, w);
    if (p.person != 0) {
      // A past has the gender the verb groups gave it: Sie wurde rot.
      const FeaturePair past = WordEntry(sn, v, 1)->Pair(1);
      if (past.Case() == '0' && past.Gender() >= '1' && past.Gender() <= '4') return past.Gender();
      if (p.number == '2') return '2';
      if (p.person == '3') return LowerSourceWord(sn, w) == kSie ? '3' : '1';
      const TReadingEntry* verb = WordEntry(sn, v, 1);
      return verb->FeatureCount >= 1 && verb->Pair(1).Gender() == '3' ? '3' : '1';
    }
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Noun) && ClassIs(e, WordClass::Noun) && e->FeatureCount >= 1 &&
        e->Pair(1).Case() == '1')
      return e->Pair(1).Gender() == '2' ? '2' : (e->Code30.size() == 1 ? e->Code30[1] : '\0');
  }
  return 0;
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
      e->Pair(1).Case() == '1' && SubjectPronounPerson(sn, w).person == 0) {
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
    const char gender = adjective ? SubjectGender(sn, v) : 0;
    for (int w = first; w <= last; ++w) {
      SetCaseOfWord(sn, w, '5');
      if (gender == 0) continue;
      for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
        if (TReadingEntry* e = EntryOf(r, 1); ClassIs(e, WordClass::Adjective)) e->TargetGender = gender;
    }
  }
}

}  // namespace mireld
