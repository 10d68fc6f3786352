/*
 * Replaces an unsaid present ist or sind that stands between two nominative nouns with a fixed
 * kCopulaDash word. The verb's form must already be kUnsaidForm. There must be a dictionary noun
 * directly before it and, after skipping noun-group words, a nominative noun after it.
 */
#include "module/rules_de_ru/copula_dash.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;

bool IsUnsaidPresentSein(Sentence& sn, int v) {
  const TReadingEntry* e = WordEntry(sn, v, 1);
  return SubclassIs(e, WordClass::Verb) && de_ru::BaseIs(sn, v, kSei) && e->Form.view() == kUnsaidForm &&
         OneOf(LowerSourceWord(sn, v).view(), {kIst, kSind});
}

// A noun of the dictionaries (not a pronoun the noun class holds) in the
// nominative.
bool IsNominativeNoun(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || !ClassIs(e, WordClass::Noun) || e->FeatureCount < 1 ||
      !e->Pair(1).CaseIs(Case::Nominative))
    return false;
  // Subject pronouns and the neuter and object pronoun lists are excluded, so only real nouns
  // count.
  return !SubjectPronounPerson(sn, w).Found() && !OneOf(LowerSourceWord(sn, w).view(), kNeuterPronouns) &&
         !OneOf(LowerSourceWord(sn, w).view(), kObjectPronouns);
}

}  // namespace

void DashForUnsaidCopula(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v) {
    if (!IsUnsaidPresentSein(sn, v) || !IsNominativeNoun(sn, v - 1)) continue;
    int w = v + 1;
    while (w < sn.WordCount && IsNounGroupWord(sn, w)) ++w;
    if (!IsNominativeNoun(sn, w)) continue;
    WriteFixedWord(sn, v, kCopulaDash.view());
  }
}

}  // namespace mireld
