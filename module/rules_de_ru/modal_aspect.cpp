/*
 * For an infinitive governed by a modal that has readings of both aspects, deletes its perfective
 * readings. This happens only when the clause holds a modal and either the clause asks for the
 * imperfective, or the modal is negated and is one of the forbidding modals. Each reading's aspect
 * is read from its first target member.
 */
#include "module/rules_de_ru/modal_aspect.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/imperative_aspect.h"
#include "module/rules_de_ru/past_aspect.h"

namespace mireld {

namespace {

bool IsInfinitiveAfterModal(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return r->Mark() == WordMark::AfterModal &&
         (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && e->Pair(1).Personless();
}

// A reading with no target member gets Aspect::None. Such a reading matches neither aspect, so it
// never counts toward HasBothAspects and is never deleted.
Aspect AspectOf(TReading* r) {
  const TReadingEntry* target = TargetMemberOf(r, 1);
  return target != nullptr ? target->VerbAspect() : Aspect::None;
}

bool HasReadingOf(Sentence& sn, int w, Aspect a) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    if (AspectOf(r) == a) return true;
  return false;
}

bool AsksImperfective(Sentence& sn, int w, int modal) {
  if (ClauseAsksImperfective(sn, w)) return true;
  return ClauseIsNegated(sn, modal) &&
         de_ru::lexicon::kForbiddingModals.Contains(First(sn, modal)->BaseText.view());
}

}  // namespace

int ModalOfClause(Sentence& sn, int w) {
  int start = w;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x)
    if (const TReadingEntry* e = WordEntry(sn, x, 1); e != nullptr && e->Verb() == VerbType::Modal) return x;
  return 0;
}

bool HasBothAspects(Sentence& sn, int w) {
  return HasReadingOf(sn, w, Aspect::Imperfective) && HasReadingOf(sn, w, Aspect::Perfective);
}

void KeepImperfectiveReadings(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  while (r != nullptr) {
    // Next is saved before DeleteReading, so the walk can go on after r is removed.
    TReading* next = r->Next;
    if (AspectOf(r) == Aspect::Perfective) DeleteReading(sn, w, r);
    r = next;
  }
}

void ImperfectiveAfterModal(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (!IsInfinitiveAfterModal(sn, w) || !HasBothAspects(sn, w)) continue;
    const int modal = ModalOfClause(sn, w);
    if (modal == 0 || !AsksImperfective(sn, w, modal)) continue;
    KeepImperfectiveReadings(sn, w);
  }
}

}  // namespace mireld
