/*
 * Chooses between a participle with ge taken off and another verb reading of the same word, using
 * the haben or sein of its clause. Nothing changes unless the clause has such an auxiliary, some
 * reading fits it, and some other verb reading exists. Then every verb reading without the
 * stripped ge is deleted.
 */
#include "module/rules_de_ru/participle_readings.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using de_ru::First;

namespace {

// Looks only at the first member: a reading that does not start with a verb counts as no verb.
const TReadingEntry* VerbOf(TReading* r) {
  TReadingEntry* e = EntryAt(r, 1);
  return SubclassIs(e, WordClass::Verb) ? e : nullptr;
}

bool IsGeParticiple(const TReadingEntry* v) { return v != nullptr && v->Participle() == ParticipleKind::GeStripped; }

// The auxiliary haben or sein of the clause of word w, else none.
VerbType AuxiliaryOfClause(Sentence& sn, int w) {
  int first = w, last = w;
  while (first > 1 && !EndsClause(sn, first - 1, kClauseBoundary)) --first;
  while (last < sn.WordCount && !EndsClause(sn, last + 1, kClauseBoundary)) ++last;
  // Word w itself is skipped, and the first haben or sein met from the clause start wins.
  for (int x = first; x <= last; ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (x != w && SubclassIs(e, WordClass::Verb) && (e->Verb() == VerbType::Haben || e->Verb() == VerbType::Sein))
      return e->Verb();
  }
  return VerbType::None;
}

bool Fits(const TReadingEntry* v, VerbType auxiliary) {
  // fallen, a SeinPerfect verb, fits ist but not hat. A verb that makes its perfect with haben
  // fits only hat.
  return IsGeParticiple(v) && (v->Verb() == VerbType::SeinPerfect) == (auxiliary == VerbType::Sein);
}

}  // namespace

void ParticipleOfItsAuxiliary(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    // Only a word with a participle reading and a verb reading of another
    // kind has one to choose; its clause is searched for the auxiliary then.
    bool participle = false, otherVerb = false;
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
      const TReadingEntry* v = VerbOf(r);
      if (v == nullptr) continue;
      (IsGeParticiple(v) ? participle : otherVerb) = true;
    }
    if (!participle || !otherVerb) continue;
    bool fitting = false, other = false;
    const VerbType auxiliary = AuxiliaryOfClause(sn, w);
    if (auxiliary == VerbType::None) continue;
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
      const TReadingEntry* v = VerbOf(r);
      if (v == nullptr) continue;
      if (Fits(v, auxiliary)) fitting = true;
      else if (!IsGeParticiple(v)) other = true;
    }
    if (!fitting || !other) continue;
    TReading* r = First(sn, w);
    while (r != nullptr) {
      const TReadingEntry* v = VerbOf(r);
      if (v == nullptr || IsGeParticiple(v)) {
        r = r->Next;
        continue;
      }
      // next is saved before the deletion; when the call leaves r null, the walk resumes there.
      // Non-verb readings and every ge-stripped participle, fitting or not, stay.
      TReading* next = r->Next;
      DeleteReading(sn, w, r);
      if (r == nullptr) r = next;
    }
  }
}

}  // namespace mireld
