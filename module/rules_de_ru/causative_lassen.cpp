#include "module/rules_de_ru/causative_lassen.h"

#include <algorithm>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"

namespace mireld {

namespace {


bool IsVerbMember(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) && ClassIs(e, WordClass::Verb);
}

// A bare infinitive whose verb takes a direct object (reparieren, bauen);
// schlafen, warten take none.
bool IsTransitiveInfinitive(Sentence& sn, int w) {
  if (!IsInfinitiveWord(sn, w) || !IsVerbMember(WordEntry(sn, w, 1))) return false;
  if (w > 1 && LowerSourceWord(sn, w - 1) == de_ru::words::kZu) return false;
  TReading* r = First(sn, w);
  for (int n = 1; n <= r->EntryCount; ++n)
    if (const TReadingEntry* e = EntryAt(r, n); e != nullptr && e->ObjectKind() == VerbObject::Transitive)
      return true;
  return false;
}

// A noun that names a thing: no person or animal, no pronoun.
bool IsThing(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  if (r == nullptr || !SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) || r->Sense() == SenseMark::Animate)
    return false;
  const platform::String255& s = LowerSourceWord(sn, w);
  return std::ranges::none_of(de_ru::words::kObjectPronouns, [&](std::string_view p) { return s == p; }) &&
         !SubjectPronounPerson(sn, w).Found();
}

// The infinitive's readings of the aspect, where it has any.
void KeepAspect(Sentence& sn, int w, Aspect a) {
  const auto of = [a](const TReading* r) {
    const TReadingEntry* t = TargetMemberOf(r, 1);
    return t != nullptr && t->VerbAspect() == a;
  };
  bool any = false;
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next) any = any || of(r);
  if (!any) return;
  TReading* r = First(sn, w);
  while (r != nullptr) {
    if (!of(r) && SlotAt(sn, w).ReadingCount > 1) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

struct Service {
  int infinitive = 0;
  int objectFirst = 0;
  int object = 0;
};

// The infinitive and its object after word v in v's clause; infinitive 0 for
// none. The object is the first noun not after a preposition.
Service ServiceAfter(Sentence& sn, int v) {
  Service s;
  for (int x = v + 1; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (s.infinitive == 0 && IsTransitiveInfinitive(sn, x)) s.infinitive = x;
    if (s.object != 0 || !SubclassIs(e, WordClass::Noun)) continue;
    int first = x;
    while (first > v + 1 && IsNounGroupWord(sn, first - 1)) --first;
    if (SubclassIs(WordEntry(sn, first - 1, 1), WordClass::Preposition) || NamesATime(sn, x)) continue;
    s.objectFirst = first;
    s.object = x;
  }
  return s;
}

}  // namespace

void CausativeLassen(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    const TReading* r = First(sn, v);
    const TReadingEntry* verb = WordEntry(sn, v, 1);
    if (r == nullptr || !de_ru::lexicon::kCausativeVerbs.Contains(r->BaseText.view()) || !IsVerbMember(verb) ||
        verb->FeatureCount < 1 || verb->Form.view().starts_with(de_ru::words::kNeBeforeWord.view()))
      continue;
    const Service s = ServiceAfter(sn, v);
    if (s.infinitive == 0 || s.object == 0 || !IsThing(sn, s.object)) continue;
    const FeaturePair pair = verb->Pair(1);
    // A past tells the work done, a present the work going on.
    if (pair.PersonIs(Person::None) && IsGenderOrPlural(pair.AsGender())) KeepAspect(sn, s.infinitive, Aspect::Perfective);
    else if (IsPersonOfThree(pair.Person())) KeepAspect(sn, s.infinitive, Aspect::Imperfective);
    for (TReading* i = First(sn, s.infinitive); i != nullptr; i = i->Next)
      if (TReadingEntry* e = EntryOf(i, 1)) {
        e->FeatureCount = std::max<std::uint8_t>(e->FeatureCount, 1);
        e->Pair(1) = pair;
      }
    for (int w = s.objectFirst; w <= s.object; ++w) SetCaseOfWord(sn, w, Case::Accusative);
    WriteFixedWord(sn, v, kUnsaidForm);
    if (s.infinitive > v + 1) MoveWordLeft(sn, static_cast<std::int16_t>(v), static_cast<std::int16_t>(s.infinitive));
  }
}

}  // namespace mireld
