#include "module/rules_ru_de/russian_reflexive_passive.h"

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/clause_ends.h"
#include "module/model/word_forms.h"
#include "module/morphology/german_verb_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

namespace lexicon = ru_de::lexicon;

// The analysis marks an animate Russian noun's reading with о.
constexpr char kAnimateSense = '\xEE';

constexpr ClauseEnd kClauseEdge = ClauseEnd::Comma | ClauseEnd::Subordinator | ClauseEnd::Mark |
                                  ClauseEnd::NoReading | ClauseEnd::PastSentence;

// A finite verb in the third person: the present's or the past's; whether
// it is plural.
bool ThirdPersonVerb(const TReadingEntry* e, bool& plural) {
  if (e == nullptr) return false;
  const FeaturePair p = e->Pair(1);
  if (p.PersonIs(Person::Third)) {
    plural = p.NumberIs(Number::Plural);
    return true;
  }
  if (!p.PersonIs(Person::None) || !IsGenderOrPlural(p.AsGender())) return false;
  plural = p.GenderIs(Gender::Plural);
  return true;
}

// A reading read from the transitive verb whose German verb takes no sich.
bool PassiveCandidate(Sentence& sn, int w, TReading* r) {
  const TReadingEntry* e = EntryAt(r, 1);
  if (!SubclassIs(e, WordClass::ReflexiveVerb) || e->InflVariant != 0) return false;
  const platform::String255 german = NormalizeGermanForm(sn, w, e->Form.view());
  return !lexicon::kGermanReflexiveVerbs.Contains(german.view()) && !lexicon::kReflexiveAsActive.Contains(german.view());
}

// A person, an animal or a name, by any of its readings.
bool IsAnimate(const TReading* r) {
  for (; r != nullptr; r = r->Next)
    if (r->ListedName || r->WordSpan == 0 || (!r->SemCode.empty() && r->SemCode[1] == kAnimateSense)) return true;
  return false;
}

// A reading of a noun in the nominative of the verb's number.
bool NominativeOfNumber(TReading* r, bool plural) {
  const TReadingEntry* e = EntryAt(r, 1);
  if (!SubclassIs(e, WordClass::Noun)) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Nominative) && e->Pair(k).GenderIs(Gender::Plural) == plural) return true;
  return false;
}

// The word at x may be the nominative subject of the verb's number: a
// lifeless noun (true) or another word that may be its subject (`other`).
bool ThingSubjectAt(Sentence& sn, int x, bool plural, bool& other) {
  bool nominative = false;
  for (TReading* r = FirstReadingOf(sn, x); r != nullptr && !nominative; r = r->Next)
    nominative = NominativeOfNumber(r, plural);
  if (!nominative) return false;
  if (IsAnimate(FirstReadingOf(sn, x)) || rules_ru::SubjectPronounAt(sn, x) != nullptr) {
    other = true;
    return false;
  }
  return true;
}

// A lifeless subject of the verb at w in its clause, and no other.
bool ThingIsSubject(Sentence& sn, int w, bool plural) {
  int from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kClauseEdge)) --from;
  bool thing = false, other = false;
  for (int x = from; x <= sn.WordCount && !EndsClause(sn, x, kClauseEdge); ++x)
    if (x != w && ThingSubjectAt(sn, x, plural, other)) thing = true;
  return thing && !other;
}

// An infinitive right after the verb (планируется завершить, не
// разрешается курить) is a construction of its own.
bool InfinitiveAfter(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w + 1, 1);
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && e->Pair(1).Personless();
}

}  // namespace

void PassiveOfThingDone(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    TReading* first = FirstReadingOf(sn, w);
    bool plural = false;
    if (first == nullptr || !PassiveCandidate(sn, w, first) || !ThirdPersonVerb(WordEntry(sn, w, 1), plural) ||
        InfinitiveAfter(sn, w) || !ThingIsSubject(sn, w, plural))
      continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
      if (PassiveCandidate(sn, w, r)) EntryAt(r, 1)->InflVariant = kWerdenPassiveForm;
  }
}

}  // namespace mireld
