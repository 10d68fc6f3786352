#include "module/rules_de_ru/reflexive_verbs.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/particular_words.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

namespace {

struct Clause {
  int first = 0;
  int last = 0;
};

Clause ClauseAround(Sentence& sn, int w) {
  Clause c{w, w};
  while (c.first > 1 && !EndsClause(sn, c.first - 1, kClauseBoundary)) --c.first;
  while (c.last < sn.WordCount && !EndsClause(sn, c.last + 1, kClauseBoundary)) ++c.last;
  return c;
}

// A member that says the verb's meaning: neither modal nor auxiliary (haben,
// sein, werden keep the pronoun: sich im Griff haben).
bool IsFullVerbMember(const TReadingEntry* e) {
  if (e == nullptr || !SubclassIs(e, WordClass::Verb) ||
      !(ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)))
    return false;
  if (e->Verb() == VerbType::Modal || e->Verb() == VerbType::Haben || e->Verb() == VerbType::Sein ||
      e->Verb() == VerbType::Werden)
    return false;
  return e->Form.view() != kUnsaidForm && !e->Form.empty();
}

bool HasFullVerb(Sentence& sn, int w) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryCount; ++n)
      if (IsFullVerbMember(EntryAt(r, n))) return true;
  return false;
}

bool HasClassMember(const TReading* r, WordClass c) {
  for (int n = 1; n <= r->EntryTotal; ++n)
    if (ClassIs(EntryOf(r, n), c) && SubclassIs(EntryOf(r, n), WordClass::Verb)) return true;
  return false;
}

bool ClauseHas(Sentence& sn, const Clause& c, std::string_view word) {
  for (int w = c.first; w <= c.last; ++w)
    if (LowerSourceWord(sn, w) == word) return true;
  return false;
}

bool ClauseHasImperative(Sentence& sn, const Clause& c) {
  for (int w = c.first; w <= c.last; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Verb) && e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::Imperative)) return true;
  }
  return false;
}

// An accusative noun group that no preposition governs and that names no
// time (Er rasiert sich jeden Morgen: бреется, not бреет себе).
bool IsDirectObject(Sentence& sn, int w, const Clause& c) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || NamesATime(sn, w)) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (!e->Pair(k).CaseIs(Case::Accusative)) return false;
  int k = w - 1;
  while (k >= c.first &&
         (SubclassIs(WordEntry(sn, k, 1), WordClass::Adjective) || SubclassIs(WordEntry(sn, k, 1), WordClass::Article)))
    --k;
  return k < c.first || !SubclassIs(WordEntry(sn, k, 1), WordClass::Preposition);
}

// With another object the pronoun is the dative (sich die Hände waschen):
// Russian says nothing for it and keeps the verb.
bool ClauseHasOtherObject(Sentence& sn, int p, const Clause& c) {
  for (int w = c.first; w <= c.last; ++w)
    if (w != p && IsDirectObject(sn, w, c)) return true;
  return false;
}

// sich is always reflexive; the others only with their own subject.
bool IsReflexiveHere(Sentence& sn, int p, const Clause& c) {
  const platform::String255 s = LowerSourceWord(sn, p);
  if (s == kSich) return true;
  if (s == kMich) return ClauseHas(sn, c, kIch);
  if (s == kDich) return ClauseHas(sn, c, kDu) || ClauseHasImperative(sn, c);
  if (s == kUns) return ClauseHas(sn, c, kWir);
  if (s == kEuch) return ClauseHas(sn, c, kIhr) || ClauseHasImperative(sn, c);
  return false;
}

// The Russian reflexive translation where the dictionary gives one; else
// the translation of a transitive verb takes -ся (ändern, изменить: sich
// ändern, измениться). A verb without an object of its own keeps its
// translation (sich langweilen, скучать).
// The aspect of the verb member of class c of reading r, None without one.
Aspect AspectOf(const TReading* r, WordClass c) {
  for (int n = 1; n <= r->EntryTotal; ++n) {
    const TReadingEntry* e = EntryOf(r, n);
    if (ClassIs(e, c) && SubclassIs(e, WordClass::Verb)) return e->VerbAspect();
  }
  return Aspect::None;
}

// The word rules chose the aspect among the plain readings (the present the
// imperfective): the reflexive readings keep it where one has it (Die Mode
// ändert sich → изменяется, not изменится).
void KeepAspect(Sentence& sn, int v, Aspect aspect) {
  bool has = false;
  for (const TReading* r = First(sn, v); r != nullptr && !has; r = r->Next)
    has = AspectOf(r, WordClass::ReflexiveVerb) == aspect;
  if (!has) return;
  TReading* r = First(sn, v);
  while (r != nullptr) {
    if (AspectOf(r, WordClass::ReflexiveVerb) == aspect) {
      r = r->Next;
      continue;
    }
    TReading* next = r->Next;
    DeleteReading(sn, v, r);
    if (r == nullptr) r = next;
  }
}

void MakeReflexive(Sentence& sn, int v) {
  bool hasReflexive = false;
  for (const TReading* r = First(sn, v); r != nullptr && !hasReflexive; r = r->Next)
    hasReflexive = HasClassMember(r, WordClass::ReflexiveVerb);
  const Aspect aspect = First(sn, v) != nullptr ? AspectOf(First(sn, v), WordClass::Verb) : Aspect::None;
  TReading* r = First(sn, v);
  while (r != nullptr) {
    if (hasReflexive && !HasClassMember(r, WordClass::ReflexiveVerb)) {
      TReading* next = r->Next;
      DeleteReading(sn, v, r);
      if (r == nullptr) r = next;
      continue;
    }
    for (int n = 1; n <= r->EntryCount; ++n) {
      TReadingEntry* e = EntryAt(r, n);
      if (!hasReflexive && IsFullVerbMember(e) && ClassIs(e, WordClass::Verb) && e->ObjectKind() == VerbObject::Transitive)
        e->SetObjectKind(VerbObject::TakesSya);
    }
    r = r->Next;
  }
  if (hasReflexive && aspect != Aspect::None) KeepAspect(sn, v, aspect);
}


// mir with ich, dir with du or an imperative, beside a direct object: the
// subject's own dative, себе (Ich habe mir die Frage gestellt → Я задал себе
// вопрос).
void DativeReflexiveBesideObject(Sentence& sn) {
  for (int p = 2; p <= sn.WordCount; ++p) {
    const platform::String255 s = LowerSourceWord(sn, p);
    if ((s != kMir && s != kDir) || !SubclassIs(WordEntry(sn, p, 1), WordClass::Noun) ||
        SubclassIs(WordEntry(sn, p - 1, 1), WordClass::Preposition))
      continue;
    const Clause c = ClauseAround(sn, p);
    const bool own = s == kMir ? ClauseHas(sn, c, kIch) : ClauseHas(sn, c, kDu) || ClauseHasImperative(sn, c);
    bool verb = false;
    for (int w = c.first; w <= c.last && !verb; ++w) verb = w != p && HasFullVerb(sn, w);
    if (own && verb && ClauseHasOtherObject(sn, p, c)) WriteFixedWord(sn, p, kSebe.view());
  }
}

}  // namespace

void ReflexivePronounInVerb(Sentence& sn) {
  for (int p = 2; p <= sn.WordCount; ++p) {
    const TReadingEntry* pronoun = WordEntry(sn, p, 1);
    if (!SubclassIs(pronoun, WordClass::Noun) || pronoun->Form.empty() ||
        !IsReflexivePronoun(LowerSourceWord(sn, p).view()))
      continue;
    // an sich, für sich: the object of a preposition.
    if (SubclassIs(WordEntry(sn, p - 1, 1), WordClass::Preposition)) continue;
    const Clause c = ClauseAround(sn, p);
    if (!IsReflexiveHere(sn, p, c)) continue;
    int verb = 0;
    for (int w = c.first; w <= c.last; ++w)
      if (w != p && HasFullVerb(sn, w)) verb = w;
    if (verb == 0) continue;
    if (ClauseHasOtherObject(sn, p, c)) {
      // An infinitive with zu has no subject to own the dative (sich die
      // Hände zu waschen: мыть руки).
      WriteFixedWord(sn, p, ClauseHas(sn, c, kZu) ? kUnsaidForm : kSebe.view());
      continue;
    }
    MakeReflexive(sn, verb);
    WriteFixedWord(sn, p, kUnsaidForm);
  }
  DativeReflexiveBesideObject(sn);
}

void MakeVerbReflexive(Sentence& sn, int v) { MakeReflexive(sn, v); }

}  // namespace mireld
