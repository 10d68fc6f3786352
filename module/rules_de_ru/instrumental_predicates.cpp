#include "module/rules_de_ru/instrumental_predicates.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

// A form of sein whose Russian is written (был, быть), not the present's
// nothing.
bool IsSaidByt(Sentence& sn, int v) {
  const TReadingEntry* e = WordEntry(sn, v, 1);
  if (!SubclassIs(e, WordClass::Verb) || !ClassIs(e, WordClass::Verb) || !de_ru::BaseIs(sn, v, kSei)) return false;
  const std::string_view form = e->Form.view();
  return !form.empty() && form != kUnsaidForm && form != kNe.view();  // the не of an unsaid present
}

bool IsNominativeNoun(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Noun) && ClassIs(e, WordClass::Noun) && e->FeatureCount >= 1 &&
         e->Pair(1).CaseIs(Case::Nominative);
}

// The clause before v has a subject that is a noun or a personal pronoun;
// das, es, dies, was (это, что) are not.
bool HasPersonalSubjectBefore(Sentence& sn, int v) {
  for (int w = v - 1; w >= 1 && !EndsClause(sn, w, kClauseBoundary); --w) {
    if (OneOf(LowerSourceWord(sn, w).view(), kNeuterPronouns)) return false;
    if (SubjectPronounPerson(sn, w).Found()) return true;
    if (IsNominativeNoun(WordEntry(sn, w, 1)) && !NamesATime(sn, w)) return true;
  }
  return false;
}

}  // namespace

void PredicateNounAfterByt(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v) {
    if (!IsSaidByt(sn, v) || !HasPersonalSubjectBefore(sn, v)) continue;
    int w = v + 1;
    while (w < sn.WordCount && SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb) &&
           !EndsClause(sn, w, kClauseBoundary))
      ++w;
    const int first = w;
    while (w < sn.WordCount && IsNounGroupWord(sn, w)) ++w;
    const TReadingEntry* noun = WordEntry(sn, w, 1);
    if (!IsNominativeNoun(noun) || SubjectPronounPerson(sn, w).Found() || NamesATime(sn, w)) continue;
    for (int x = first; x <= w; ++x) {
      if (LowerSourceWord(sn, x).view().starts_with(kKein)) WriteFixedWord(sn, x, kUnsaidForm);
      else SetCaseOfWord(sn, x, Case::Instrumental);
    }
  }
}

}  // namespace mireld
