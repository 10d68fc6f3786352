#include "module/rules_de_ru/bare_objects.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/clause_passes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

// A finite full verb: a verb member of its own with a person, not a copula.
bool IsFiniteFullVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Verb) || !ClassIs(e, WordClass::Verb) || e->FeatureCount < 1) return false;
  if (IsInfinitiveWord(sn, w) || de_ru::BaseIn(sn, w, de_ru::lexicon::kCopulaVerbs)) return false;
  return true;
}

// Word w is only a nominative: a subject pronoun, or a noun whose every pair
// is the nominative.
bool OnlyNominative(Sentence& sn, int w) {
  if (SubjectPronounPerson(sn, w).Found()) return true;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (!e->Pair(k).CaseIs(Case::Nominative)) return false;
  return true;
}

// The verb at v has its subject before it in its clause, or shares that of
// the verb before und or oder.
bool SubjectBefore(Sentence& sn, int v) {
  const platform::String255 joint = v > 1 ? LowerSourceWord(sn, v - 1) : platform::String255();
  if (joint == kUnd || joint == kOder) return true;
  for (int x = v - 1; x >= 1 && !EndsClause(sn, x, kClauseBoundary); --x)
    if (OnlyNominative(sn, x)) return true;
  return false;
}

// The word after a group of time that starts at w (jeden Tag, den ganzen
// Morgen), which says when and stands between the verb and its object; w
// itself where none starts there.
int AfterTimeGroup(Sentence& sn, int w) {
  int x = w;
  while (x < sn.WordCount && IsNounGroupWord(sn, x)) ++x;
  return x > w && x < sn.WordCount && NamesATime(sn, x) ? x + 1 : w;
}

}  // namespace

void BareObjectAfterItsVerb(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v) {
    if (!IsFiniteFullVerb(sn, v)) continue;
    // A counted group is CountedGroupAsObject's.
    int n = AfterTimeGroup(sn, v + 1);
    const int object = n;
    bool counted = false;
    for (; n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective); ++n)
      counted = counted || WordEntry(sn, n, 1)->SourceAdjectiveKind() == AdjectiveKind::Numeral;
    const TReadingEntry* noun = WordEntry(sn, n, 1);
    if (counted || !SubclassIs(noun, WordClass::Noun) || SubjectPronounPerson(sn, n).Found()) continue;
    // A stretch of time says how long, not what: Meine Uhr geht fünf Minuten vor.
    if (de_ru::BaseIn(sn, n, de_ru::lexicon::kTimeNouns) || de_ru::BaseIn(sn, n, de_ru::lexicon::kStretchesOfTime))
      continue;
    if (!HasCase(noun, Case::Nominative) || !HasCase(noun, Case::Accusative) || !SubjectBefore(sn, v)) continue;
    // Past a group of time no earlier pass read the noun as the verb's
    // object: it is the accusative, not the oblique case left first.
    const bool afterTime = object != v + 1;
    for (int x = object; x <= n; ++x)
      for (TReading* r = de_ru::First(sn, x); r != nullptr; r = r->Next) {
        if (!HasCase(EntryAt(r, 1), Case::Accusative)) continue;
        if (afterTime) SetSingleFeature(r, 1, Case::Accusative);
        else RemoveFeatureChar(r, 1, Case::Nominative);
      }
    v = n;
  }
}

}  // namespace mireld
