#include "module/rules_de_ru/german_agreement.h"

#include <cstdint>
#include <string_view>

#include "module/model/agreement.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/clause_passes.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

using namespace de_ru;

namespace {

bool HasCase(const TReadingEntry* e, char c) {
  if (e == nullptr) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).Case() == c) return true;
  return false;
}

char FirstCase(const TReadingEntry* e) { return (e != nullptr && e->FeatureCount > 0) ? e->Pair(1).Case() : ' '; }
char Code32Of(const TReadingEntry* e) { return (e != nullptr && !e->Code32.empty()) ? e->Code32[1] : ' '; }

bool VerbCode(const TReadingEntry* e) { return e != nullptr && !e->SubclassCode.empty() && e->SubclassCode[1] == 'v'; }

bool Stops(const TReadingEntry* m) {
  return Sub(m, 'v') || Sub(m, 'p') || Sub(m, '2') || Sub(m, "**") || Sub(m, "()");
}

bool IsGovernor(Sentence& sn, int c, int e) {
  const TReadingEntry* m = MemberOf(sn, c, e);
  if (m == nullptr) return false;
  if (Sub(m, 'n') || Sub(m, 'u') || Sub(m, 's') || Sub(m, "()") || Sub(m, "**") || Sub(m, '2') || Sub(m, 'y') ||
      VerbCode(m))
    return true;
  if (!Sub(m, 'p')) return false;
  const TReadingEntry* before = e > 1 ? MemberOf(sn, c, e - 1) : nullptr;
  return !(Sub(before, 'v') && before->InflVariant == 't');
}

// Every case the member can have is genitive or dative: it is nobody's
// subject or direct object.
bool OnlyOblique(const TReadingEntry* e) {
  if (e == nullptr || e->FeatureCount == 0) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).Case() != '2' && e->Pair(k).Case() != '3') return false;
  return true;
}

bool Mixed(Sentence& sn, int n, int k) { return ReadingCountOf(sn, n) > 1 && ReadingsShareCode32(sn, n, k); }

bool Open(Sentence& sn, int n, int k) {
  const TReadingEntry* m = MemberOf(sn, n, k);
  return (m != nullptr && m->FeatureCount > 1) || ReadingCountOf(sn, n) > 1;
}

void ReduceAdjectivesTo(Sentence& sn, int from, int to, char x) {
  for (int w = from; w <= to; ++w) {
    const TReading* f = First(sn, w);
    if (f == nullptr) continue;
    for (int j = 1; j <= f->EntryCount; ++j) {
      const TReadingEntry* a = MemberOf(sn, w, j);
      if (Sub(a, 'a') && a->FeatureCount > 1 && HasCase(a, x)) ReduceReadingFeatures(sn, w, j, x);
    }
  }
}

// Members of words from..to (first reading) with several pairs and one of
// case x: with remove, every reading drops its case-x pairs; otherwise the
// readings that have x keep it as their only case.
void ApplyToModifiers(Sentence& sn, int from, int to, char x, bool remove, bool withR) {
  for (int w = from; w <= to; ++w) {
    const TReading* f = First(sn, w);
    if (f == nullptr) continue;
    for (int j = 1; j <= f->EntryCount; ++j) {
      const TReadingEntry* a = MemberOf(sn, w, j);
      if (!(Sub(a, 'a') || (withR && Sub(a, 'r'))) || a->FeatureCount <= 1 || !HasCase(a, x)) continue;
      for (TReading* r = First(sn, w); r != nullptr && Member(r, j) != nullptr; r = r->Next) {
        if (remove) RemoveFeatureChar(r, j, x);
        else if (HasCase(Member(r, j), x)) SetSingleFeature(r, j, x);
      }
    }
  }
}

void PrepositionGovernor(Sentence& sn, int n, int k, int c, int e, bool& mixed, char& lastGovernor) {
  if (WordsAgree(sn, n, k, c, e)) {
    const TReadingEntry* noun = MemberOf(sn, n, k);
    if (ReadingCountOf(sn, c) > 1 && noun->FeatureCount > 0) FilterReadingsByAgreement(sn, n, k, c, e);
    if (Open(sn, n, k)) CompactFeaturePairs(sn, c, e, n);
    if (mixed) mixed = Mixed(sn, n, k);
    if (ReadingCountOf(sn, c) > 1) {
      const Code1& sem = First(sn, n)->SemCode;
      if (!sem.empty() && !(sem == " ")) {
        KeepReadingsWithSemCode(sn, c, HasReadingWithSemCode(sn, c, sem.view()) ? sem.view() : std::string_view(" "));
      } else if (HasReadingWithSemCode(sn, c, "")) {
        KeepReadingsWithSemCode(sn, c, "");
      }
    }
  }
  BringCaseFirst(sn, c, e, n);
  lastGovernor = Code32Of(MemberOf(sn, c, e));
}

void Governed(Sentence& sn, int n, int k, int c, int e, int from, bool& mixed, char& lastGovernor) {
  const TReadingEntry* m = MemberOf(sn, c, e);
  if (Sub(m, 'n')) {
    if (mixed) {
      DropReadingsByFeature2(sn, n, k);
      mixed = Mixed(sn, n, k);
    }
    if (SourceIs(sn, n, kPoliteSie) && Code32Of(MemberOf(sn, c, e)) >= '5') {
      SetSingleFeature(First(sn, n), k, '4');
    } else if (MemberOf(sn, n, k)->FeatureCount > 1 && EntryFeatureEquals(sn, n, k, '2', '3')) {
      ReduceReadingFeatures(sn, n, k, '2');
    }
  } else if (Sub(m, 'v')) {
    if (!BaseIs(sn, c, kSei) && (m->InflVariant == 't' || m->InflVariant == 'T') &&
        MemberOf(sn, n, k)->FeatureCount == 2 && EntryFeatureEquals(sn, n, k, '1', '4')) {
      ReduceReadingFeatures(sn, n, k, '4');
      lastGovernor = '4';
      ReduceAdjectivesTo(sn, from, n, '4');
    } else if (!BaseIs(sn, c, kSei) && MemberOf(sn, n, k)->FeatureCount == 2 &&
               EntryFeatureEquals(sn, n, k, '2', '3')) {
      // A verb's object in the genitive or dative is its dative object.
      ReduceReadingFeatures(sn, n, k, '3');
      ReduceAdjectivesTo(sn, from, n, '3');
    }
  } else if (Sub(m, 'p')) {
    PrepositionGovernor(sn, n, k, c, e, mixed, lastGovernor);
  }
}

// The case a verb closing the group governs through its preposition member.
char GovernedCase(Sentence& sn, int n, int k, int x) {
  const TReading* vx = First(sn, x);
  const TReadingEntry* m1 = MemberOf(sn, x, 1);
  if (m1 != nullptr && m1->VerbKind == 'm') {
    const TReading* next = First(sn, x + 1);
    if (next == nullptr || !Sub(MemberOf(sn, x + 1, 1), 'v')) return 0;
    const TReadingEntry* lastM = MemberOf(sn, x + 1, next->EntryCount);
    if (!Sub(lastM, 'p') || !NoWerdenVerbAfter(sn, x + 1) || !HasCase(MemberOf(sn, n, k), Code32Of(lastM))) return 0;
    return Code32Of(lastM);
  }
  if (vx->EntryCount < 2) return 0;
  const TReadingEntry* lastM = MemberOf(sn, x, vx->EntryCount);
  if (!Sub(lastM, 'p') || !HasCase(MemberOf(sn, n, k), Code32Of(lastM))) return 0;
  return Code32Of(lastM);
}

// Another noun of the clause, on either side of word n, that can be its
// subject. Without one, n itself is the subject of the verb after it.
bool OtherSubjectInClause(Sentence& sn, int n) {
  auto boundary = [&sn](int w) {
    return First(sn, w) == nullptr || SourceIs(sn, w, ",") || Sub(MemberOf(sn, w, 1), 'c') ||
           Sub(MemberOf(sn, w, 1), '2');
  };
  auto candidate = [&sn, n](int w) {
    const TReading* f = First(sn, w);
    if (w == n || f == nullptr || f->WordSpan == 0) return false;
    for (int j = 1; j <= f->EntryCount; ++j)
      if (Sub(MemberOf(sn, w, j), 'n') && HasCase(MemberOf(sn, w, j), '1')) return true;
    return false;
  };
  for (int w = n - 1; w >= 1 && !boundary(w); --w)
    if (candidate(w)) return true;
  for (int w = n + 1; w < sn.WordCount && !boundary(w); ++w)
    if (candidate(w)) return true;
  return false;
}

void UngovernedNoun(Sentence& sn, int n, int k, const GermanRuleSteps& steps) {
  std::int16_t cw = static_cast<std::int16_t>(n), ce = static_cast<std::int16_t>(k), status = 0;
  bool foundNoun = false;
  for (;;) {
    PrevEntry(sn, cw, ce, status);
    if (status == 2) break;
    const TReadingEntry* m = MemberOf(sn, cw, ce);
    // A noun joined by "und" is a second subject, not one standing elsewhere.
    if (Stops(m) || Sub(m, 'c')) break;
    if (Sub(m, 'n') && ReadingsAgreeOnClass(sn, cw)) {
      foundNoun = true;
      break;
    }
  }
  const TReadingEntry* p = foundNoun ? MemberOf(sn, cw, ce) : nullptr;
  if (p != nullptr && (Code32Of(p) > '4' || HasCase(p, '1'))) {
    for (TReading* r = First(sn, n); r != nullptr && Member(r, k) != nullptr; r = r->Next) RemoveFeatureChar(r, k, '1');
    ApplyToModifiers(sn, cw, n, '1', true, true);
    return;
  }
  std::int16_t rw = static_cast<std::int16_t>(n), re = static_cast<std::int16_t>(k);
  status = 0;
  do {
    NextEntry(sn, rw, re, status);
  } while (status != 2 && (Sub(MemberOf(sn, rw, re), 'd') || SubZero(MemberOf(sn, rw, re))));
  if (status == 2 || !Sub(MemberOf(sn, rw, re), 'v') || !VerbEndsGroup(sn, rw, steps)) return;
  // The verb's object case only when the clause has its subject elsewhere.
  if (!OtherSubjectInClause(sn, n)) return;
  char x = GovernedCase(sn, n, k, rw);
  if (x == 0) return;
  for (TReading* r = First(sn, n); r != nullptr && Member(r, k) != nullptr; r = r->Next)
    if (HasCase(Member(r, k), x)) SetSingleFeature(r, k, x);
  ApplyToModifiers(sn, cw, n, x, false, false);
}

void AgreeNoun(Sentence& sn, int n, int k, const GermanRuleSteps& steps) {
  bool going = true, mixed = Mixed(sn, n, k);
  char lastGovernor = '0';
  std::int16_t c = static_cast<std::int16_t>(n), e = static_cast<std::int16_t>(k), status = 0;
  int from = 0;
  PrevEntry(sn, c, e, status);
  while (status != 2 && going) {
    const TReadingEntry* m = MemberOf(sn, c, e);
    if (Sub(m, 'n') && OnlyOblique(m) && ReadingsAgreeOnClass(sn, c)) {
      // The verb's other object (dem Lehrer das Buch): the verb before it
      // governs n as well, but not the modifiers of that object.
      if (from == 0) from = c + 1;
    } else if (IsGovernor(sn, c, e)) {
      going = false;
      Governed(sn, n, k, c, e, from != 0 ? from : c, mixed, lastGovernor);
    } else if (Sub(m, 'a') && mixed) {
      FilterReadingsByCode32(sn, n, k, (m->FeatureCount > 0 && m->Pair(1).Gender() == '2') ? '2' : '1');
      mixed = false;
    } else if (Sub(m, 'r')) {
      char nounCase = FirstCase(MemberOf(sn, n, k)), nounNumber = Code32Of(MemberOf(sn, n, k));
      bool agrees = false;
      for (int j = 1; j <= m->FeatureCount && j <= kMaxFeaturePairs; ++j)
        if (m->Pair(j).Case() == nounCase && m->Pair(j).Gender() == nounNumber) agrees = true;
      if (!agrees) going = false;
    }
    if (going) PrevEntry(sn, c, e, status);
  }
  if (mixed) DropReadingsByFeature(sn, n, k);
  if (Open(sn, n, k) && lastGovernor == '0' && n > 1 && EntryFeatureEquals(sn, n, k, '1', '4'))
    UngovernedNoun(sn, n, k, steps);
}

}  // namespace

void BringCaseFirst(Sentence& sn, int c, int e, int n) {
  char code = Code32Of(MemberOf(sn, c, e));
  for (int w = c + 1; w <= n && w <= sn.WordCount; ++w) {
    const TReading* f = First(sn, w);
    for (int j = 1; j <= f->EntryTotal; ++j) {
      TReadingEntry* m = MemberOf(sn, w, j);
      if (!(Sub(m, 'a') || Sub(m, 'n')) || m->FeatureCount <= 1 || m->Pair(1).Case() == code) continue;
      for (int p = 2; p <= m->FeatureCount && p <= kMaxFeaturePairs; ++p)
        if (m->Pair(p).Case() == code) {
          m->Pair(p).c[0] = m->Pair(1).c[0];
          m->Pair(1).c[0] = code;
          break;
        }
    }
  }
}

bool VerbEndsGroup(Sentence& sn, int x, const GermanRuleSteps& steps) {
  if (x + 1 >= sn.WordCount) return true;
  std::int16_t cw = static_cast<std::int16_t>(x + 1), ce = 1, status = 0;
  while (Sub(MemberOf(sn, cw, ce), 'c') || SourceIs(sn, cw, ",")) {
    NextEntry(sn, cw, ce, status);
    if (status == 2) return true;
  }
  const TReadingEntry* m = MemberOf(sn, cw, ce);
  if (Sub(m, 'v')) return !steps.HasWerdenReading(sn, cw, ce);
  return Sub(m, 'p') || Sub(m, '2') || Sub(m, "**") || Sub(m, "()");
}

bool NoWerdenVerbAfter(Sentence& sn, int x) {
  if (x >= sn.WordCount - 1) return true;
  for (int w = x + 1; w <= sn.WordCount; ++w) {
    const TReading* f = First(sn, w);
    for (int j = 1; j <= f->EntryTotal; ++j) {
      const TReadingEntry* m = MemberOf(sn, w, j);
      if (Sub(m, 'v') && m->VerbKind == 'w') return false;
    }
  }
  return true;
}

void GermanAgreementPass(Sentence& sn, const GermanRuleSteps& steps) {
  for (int n = sn.WordCount - 1; n >= 1; --n) {
    if (First(sn, n)->WordSpan == 0) continue;
    for (int k = First(sn, n)->EntryCount; k >= 1; --k)
      if (Sub(MemberOf(sn, n, k), 'n')) AgreeNoun(sn, n, k, steps);
  }
}

}  // namespace mireld
