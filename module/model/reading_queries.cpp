/*
 * Answers questions about the chain of readings a word slot holds, and edits that chain.
 * Predicates walk the doubly linked readings from a word's first reading. Filters delete readings
 * through DeleteReading, and reorderings relink one reading as the head. Entry-level helpers
 * compare the class and subclass codes of numbered entries, either within one reading (the
 * matchers) or against the word's first reading (the agreement tests). Several routines use the
 * sentence's shared CurReading as their cursor and leave it where their walk stopped, so a caller
 * that reads CurReading afterwards depends on which walk ran last.
 */
#include "module/model/reading_queries.h"

#include <string>

#include "dictfile/internal_error.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"

namespace mireld {

namespace {

// True only when the subclass is 'v' and VerbKind is h, s or w. An entry whose subclass is 'w'
// never counts, whatever its VerbKind.
bool IsAuxiliary(const TReadingEntry* e) {
  return SubclassIs(e, 'v') && (e->VerbKind == 'h' || e->VerbKind == 's' || e->VerbKind == 'w');
}

// Entries 1..EntryCount that the reading really has.
int SourceEntries(const TReading* r) { return r->Entries == nullptr ? 0 : MinByte(r->EntryCount, r->EntryTotal); }

// Visits readings in list order. The loop moves r to Next only when it keeps a reading; after a
// deletion r is not advanced here, and the walk goes on with the value DeleteReading leaves in it.
template <typename ShouldDelete>
void DeleteWhere(Sentence& sn, int w, ShouldDelete should_delete) {
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    if (should_delete(r)) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

// The same walk through the shared cursor, for the routines that promise it.
template <typename ShouldDelete>
void DeleteWhereWithCurReading(Sentence& sn, int w, ShouldDelete should_delete) {
  // The loop only ends when CurReading is null, so callers find no reading under the cursor
  // afterwards.
  sn.CurReading = FirstReadingOf(sn, w);
  while (sn.CurReading != nullptr) {
    if (should_delete(sn.CurReading)) DeleteReading(sn, w, sn.CurReading);
    else sn.CurReading = sn.CurReading->Next;
  }
}

// Relinks the first reading that matches as the new head of word w. The head is tested first, so a
// matching head leaves the list untouched. An absent slot or no match changes nothing.
template <typename Matches>
void MoveToFront(Sentence& sn, int w, Matches matches) {
  TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) return;
  TReading* first = slot->FirstReading;
  if (matches(first)) return;
  TReading* r = first->Next;
  while (r != nullptr && !matches(r)) r = r->Next;
  if (r == nullptr) return;
  // r is not the head here, so Prev is non-null. These writes splice r out and put it in front of
  // first, and the other readings keep their relative order.
  r->Prev->Next = r->Next;
  if (r->Next != nullptr) r->Next->Prev = r->Prev;
  r->Prev = nullptr;
  r->Next = first;
  first->Prev = r;
  // The slot's head pointer must follow, or the word would still start at the old first reading.
  slot->FirstReading = r;
}

// Looks only at source entries 1..SourceEntries. With EntryCount 1, a matching subclass in entry 2
// is not found.
bool EntryHasSubclass(const TReading* r, const Code1& code) {
  for (int i = 1; i <= SourceEntries(r); ++i)
    if (EntryOf(r, i)->SubclassCode == code) return true;
  return false;
}

// subclass picks which code of each source entry is tested, and index 1 is the code's first
// character. Empty codes are skipped, so even c == '\0' never matches an empty code.
bool EntryCodeStartsWith(const TReading* r, char c, bool subclass) {
  for (int i = 1; i <= SourceEntries(r); ++i) {
    const TReadingEntry* e = EntryOf(r, i);
    const Code2& code = subclass ? e->SubclassCode : e->ClassCode;
    if (!code.empty() && code[1] == c) return true;
  }
  return false;
}

bool IsFillerCode(const Code2& code) { return CodeIs(code, 'd') || IsZeroCode(code); }

// Whether R and the first reading F agree on one side's codes: equal codes up
// to the shorter, at most one extra entry on either, and that one of the
// accepted kind.
template <typename Code, typename ExtraOk>
bool AgreesWithFirst(const TReading* f, const TReading* r, Code code, ExtraOk extra_ok) {
  // Counts entries by EntryTotal, not by EntryCount, so target-side entries take part in the
  // comparison.
  auto total = [](const TReading* x) -> std::uint8_t { return x->Entries == nullptr ? 0 : x->EntryTotal; };
  int m = MinByte(total(f), total(r));
  for (int i = 1; i <= m; ++i)
    if (!(code(*EntryOf(f, i)) == code(*EntryOf(r, i)))) return false;
  // Both readings are checked, so an unacceptable extra entry on the first reading fails every
  // shorter reading too. Example: first n;d (total 2) against r n (total 1) gives m=1, and classes
  // n and n agree. The first reading's extra entry has class d, so under a p-only rule r fails.
  for (const TReading* x : {f, r}) {
    if (total(x) > m + 1) return false;
    if (total(x) == m + 1 && !extra_ok(*EntryOf(x, m + 1))) return false;
  }
  return true;
}

const Code2& ClassOf(const TReadingEntry& e) { return e.ClassCode; }
const Code2& SubclassOf(const TReadingEntry& e) { return e.SubclassCode; }

// Walk of TestAuxiliaryReadings and TestReadingsForCode: every reading yields
// the code it carries (nullptr ends the walk with FALSE); both codes must occur.
template <typename CodeOfReading>
bool EveryReadingCarriesOneOf(Sentence& sn, int w, std::string_view code1, std::string_view code2,
                              CodeOfReading code_of) {
  // Each code is cut with CutCode. When both cut to the same code, a match always sets found1 and
  // found2 stays false, so the answer is false.
  Code1 c1 = CutCode(code1), c2 = CutCode(code2);
  bool found1 = false, found2 = false;
  const TReading* r = FirstReadingOf(sn, w);
  // A word with no readings answers false.
  if (r == nullptr) return false;
  for (; r != nullptr; r = r->Next) {
    const Code1* code = code_of(r);
    if (code == nullptr) return false;
    if (*code == c1) found1 = true;
    else if (*code == c2) found2 = true;
    else return false;
  }
  return found1 && found2;
}

}  // namespace

// Matchers ----------------------------------------------------------------------

int MatchEntryByClass(const TReading* reading, int n) {
  // src is entry n. Its subclass is sought among the classes of all EntryTotal entries, entry n
  // included, and the lowest matching position wins.
  const TReadingEntry* src = EntryOf(reading, n);
  if (src == nullptr) return 0;
  const Code2& sub = src->SubclassCode;
  for (int i = 1; i <= reading->EntryTotal; ++i) {
    const Code2& cls = EntryOf(reading, i)->ClassCode;
    if (sub == cls) return i;
    // The zero rule is one-way: a zero subclass meets an empty class, but an empty subclass never
    // meets a zero class.
    if (IsZeroCode(sub) && cls.empty()) return i;
    // Besides equal codes, these subclass-to-class pairs count: a and r both ways, v to w, s to v,
    // and w to v. The pair v to s is not among them.
    if ((CodeIs(sub, 'a') && CodeIs(cls, 'r')) || (CodeIs(sub, 'r') && CodeIs(cls, 'a')) ||
        (CodeIs(sub, 'v') && CodeIs(cls, 'w')) || (CodeIs(sub, 's') && CodeIs(cls, 'v')) ||
        (CodeIs(sub, 'w') && CodeIs(cls, 'v')))
      return i;
  }
  return 0;
}

TReadingEntry* TargetMemberOf(TReading* reading, int n) {
  // The range check comes before the matcher is reached, so an n outside 1..kMaxEntries gives null
  // instead of the InternalError the matchers raise for such positions.
  if (reading == nullptr || n < 1 || n > kMaxEntries) return nullptr;
  const int k = MatchEntryByClass(reading, n);
  return k != 0 ? EntryOf(reading, k) : nullptr;
}
const TReadingEntry* TargetMemberOf(const TReading* reading, int n) {
  // Reuses the mutable overload. The result is handed back as const, so nothing is written through
  // the cast.
  return TargetMemberOf(const_cast<TReading*>(reading), n);
}

int MatchEntryBySubclass(const TReading* reading, int n) {
  // The reverse of MatchEntryByClass: entry n's class is sought among all entries' subclasses,
  // lowest position first. A class of y, z or s also accepts a subclass of v.
  const TReadingEntry* tgt = EntryOf(reading, n);
  if (tgt == nullptr) return 0;
  const Code2& cls = tgt->ClassCode;
  bool verb_like = CodeIs(cls, 'y') || CodeIs(cls, 'z') || CodeIs(cls, 's');
  for (int i = 1; i <= reading->EntryTotal; ++i) {
    const Code2& sub = EntryOf(reading, i)->SubclassCode;
    if (cls == sub || (verb_like && CodeIs(sub, 'v'))) return i;
  }
  return 0;
}

// Queries --------------------------------------------------------------------------

bool HasCase(const TReadingEntry* e, Case c) {
  if (e == nullptr) return false;
  // Bounded by kMaxFeaturePairs as well, so a FeatureCount above that cap reads no further pairs.
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(c)) return true;
  return false;
}

bool HasArticleReading(const TReading* reading) {
  // Starts at the reading given, not at the word's head, so readings before it are not seen. An
  // article is subclass t, or subclass a with Code32 exactly "1" or "2".
  for (const TReading* r = reading; r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryOf(r, 1);
    if (SubclassIs(e, 't')) return true;
    if (SubclassIs(e, 'a') && (e->Code32 == "1" || e->Code32 == "2")) return true;
  }
  return false;
}

bool IsAuxiliaryEntry(Sentence& sn, int w, int n) {
  CheckEntryPosition(n);
  // Any one reading whose entry n is an auxiliary is enough.
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (IsAuxiliary(EntryOf(r, n))) return true;
  return false;
}

bool HasEntryWithSubclass(Sentence& sn, int w, std::string_view code) {
  Code1 c = CutCode(code);
  // CurReading moves on before each test. On true it rests on the reading after the match, which
  // is null when the match was last; on false it is null.
  sn.CurReading = FirstReadingOf(sn, w);
  while (sn.CurReading != nullptr) {
    const TReading* r = sn.CurReading;
    sn.CurReading = sn.CurReading->Next;
    if (EntryHasSubclass(r, c)) return true;
  }
  return false;
}

bool HasReadingWithSemCode(Sentence& sn, int w, std::string_view code) {
  Code1 c = CutCode(code);
  // SemCode is compared whole against the cut code.
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (r->SemCode == c) return true;
  return false;
}

bool WordReadingsAllMarked(Sentence& sn) {
  // Walks the sentence's WordReadings list, not a word slot, and an empty list answers true. On
  // false CurReading is left on the first unmarked reading; on true it ends null.
  for (sn.CurReading = sn.WordReadings; sn.CurReading != nullptr; sn.CurReading = sn.CurReading->Next) {
    const Code1& s = sn.CurReading->SemCode;
    if (!(s == "&" || s == "*" || s == "^")) return false;
  }
  return true;
}

bool TestAuxiliaryReadings(Sentence& sn, int w, int n, std::string_view code1, std::string_view code2) {
  CheckEntryPosition(n);
  // A reading yields the Code30 of the member that MatchEntryByClass pairs with entry n. It does
  // so only when entry n has subclass v, w or s and a VerbKind other than w, h or s. Any other
  // reading ends the test with false.
  return EveryReadingCarriesOneOf(sn, w, code1, code2, [n](const TReading* r) -> const Code1* {
    const TReadingEntry* e = EntryOf(r, n);
    if (!(SubclassIs(e, 'v') || SubclassIs(e, 'w') || SubclassIs(e, 's'))) return nullptr;
    if (e->VerbKind == 'w' || e->VerbKind == 'h' || e->VerbKind == 's') return nullptr;
    int m = MatchEntryByClass(r, n);
    return m == 0 ? nullptr : &EntryOf(r, m)->Code30;
  });
}

bool TestReadingsForCode(Sentence& sn, int w, int n, std::string_view code1, std::string_view code2) {
  CheckEntryPosition(n);
  return EveryReadingCarriesOneOf(sn, w, code1, code2, [n](const TReading* r) -> const Code1* {
    const TReadingEntry* e = EntryOf(r, n);
    // Here the code is entry n's own Code30, taken only when its class is r.
    return ClassIs(e, 'r') ? &e->Code30 : nullptr;
  });
}

namespace {

// Codes are a byte or two: compared here without a call to memcmp, for the
// queries below walk every reading of a word for each question.
bool SameCode(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

bool CurReadingTailIsFiller(Sentence& sn) {
  // Reads sn.CurReading, so the caller must leave it on the reading in question.
  const TReading* r = sn.CurReading;
  if (r == nullptr || r->Entries == nullptr) return false;
  // Readings of at most two entries always count.
  if (r->EntryTotal <= 2) return true;
  const TReadingEntry* e1 = EntryOf(r, 1);
  // A first entry whose two codes differ also counts, without looking at the tail.
  if (!SameCode(e1->SubclassCode.view(), e1->ClassCode.view())) return true;
  for (int i = 2; i <= r->EntryTotal; ++i) {
    const TReadingEntry* e = EntryOf(r, i);
    // Otherwise each later entry must be one-sided: one code empty and the other d or zero.
    // Example: n n a ; "" d x ; zero "" y has total 3 and equal sides on entry 1. Both later
    // entries are one-sided, so the answer is true.
    bool one_sided = (e->SubclassCode.empty() && IsFillerCode(e->ClassCode)) ||
                     (e->ClassCode.empty() && IsFillerCode(e->SubclassCode));
    if (!one_sided) return false;
  }
  return true;
}

bool WordHasReadingsWithCodes(Sentence& sn, int count, int w, int n, std::string_view codeX, std::string_view codeY,
                              std::string_view codeZ) {
  Code1 x = CutCode(codeX), y = CutCode(codeY), z = CutCode(codeZ);
  bool found_x = false, found_y = false, found_z = false, ok = true;
  // An n below 1 is answered before CheckEntryPosition is reached.
  if (n < 1) return false;
  CheckEntryPosition(n);
  sn.CurReading = FirstReadingOf(sn, w);
  if (sn.CurReading == nullptr) return false;
  // Each reading shows one code: a word of one reading never has two.
  if (sn.CurReading->Next == nullptr) {
    sn.CurReading = nullptr;
    return false;
  }
  while (sn.CurReading != nullptr && ok) {
    const TReading* r = sn.CurReading;
    // The class first: most words asked have a reading of neither, and it
    // costs less than the test of a plain reading.
    const TReadingEntry* e = EntryOf(r, n);
    // With count 2 only x and y are accepted; otherwise z is a third choice. The first rejection
    // stops the loop.
    if (e == nullptr) ok = false;
    else if (SameCode(e->SubclassCode.view(), x.view())) found_x = true;
    else if (SameCode(e->SubclassCode.view(), y.view())) found_y = true;
    else if (count == 2) ok = false;
    else if (SameCode(e->SubclassCode.view(), z.view())) found_z = true;
    else ok = false;
    // At entry 1 the reading must also be plain. That means one entry; or two with a second
    // subclass of d, zero or p; or two with equal sides on entry 1 and a second class of p; or a
    // filler tail; or a SemCode of exactly ^.
    if (ok && n == 1) {
      const TReadingEntry* e1 = EntryOf(r, 1);
      const TReadingEntry* e2 = EntryOf(r, 2);
      // CurReadingTailIsFiller reads sn.CurReading, which is still r here. Advancing the cursor
      // before this test would check the next reading instead.
      bool plain = r->EntryTotal == 1 ||
                   (r->EntryTotal == 2 && (SubclassIs(e2, 'd') || IsZeroCode(e2->SubclassCode) || SubclassIs(e2, 'p'))) ||
                   (r->EntryTotal == 2 && SameCode(e1->SubclassCode.view(), e1->ClassCode.view()) && ClassIs(e2, 'p')) ||
                   CurReadingTailIsFiller(sn) || (r->SemCode.size() == 1 && r->SemCode[1] == '^');
      if (!plain) ok = false;
    }
    // When the loop stops early, CurReading is left on the reading after the rejected one.
    sn.CurReading = sn.CurReading->Next;
  }
  // Example: readings n, v and a with count 2, x=n and y=v. The third reading matches neither, ok
  // turns false, and the answer is false even though n and v were both found.
  if (count == 2) return found_x && found_y && ok;
  return found_x && found_y && found_z && ok;
}

// Each later reading is compared with the first, and one extra entry may have class 11 or zero. A
// lone reading agrees; an absent word gives false.
bool ReadingsAgreeOnClass(Sentence& sn, int w) {
  const TReading* f = FirstReadingOf(sn, w);
  if (f == nullptr) return false;
  for (const TReading* r = f->Next; r != nullptr; r = r->Next)
    if (!AgreesWithFirst(f, r, ClassOf, [](const TReadingEntry& e) {
          return CodeIs(e.ClassCode, "11") || IsZeroCode(e.ClassCode);
        }))
      return false;
  return true;
}

// Works like the class check but on subclasses, and here an empty extra subclass is accepted too.
bool ReadingsAgreeOnSubclass(Sentence& sn, int w) {
  const TReading* f = FirstReadingOf(sn, w);
  if (f == nullptr) return false;
  for (const TReading* r = f->Next; r != nullptr; r = r->Next)
    if (!AgreesWithFirst(f, r, SubclassOf, [](const TReadingEntry& e) {
          return CodeIs(e.SubclassCode, "11") || IsZeroCode(e.SubclassCode) || e.SubclassCode.empty();
        }))
      return false;
  return true;
}

// Reordering -------------------------------------------------------------------------

void MoveReadingWithClassToFront(Sentence& sn, int w, char c) {
  // Tests entry 1's class as a whole code against the single character, so a two-letter class
  // never matches.
  MoveToFront(sn, w, [c](const TReading* r) { return ClassIs(EntryOf(r, 1), c); });
}

void MoveReadingWithSubclassToFront(Sentence& sn, int w, char c) {
  MoveToFront(sn, w, [c](const TReading* r) { return SubclassIs(EntryOf(r, 1), c); });
}

void MoveReadingWithFormToFront(Sentence& sn, int w, std::string_view form) {
  // Only the first 40 characters of form are kept. That prefix must then equal entry 1's whole
  // Form, so a longer stored form is not matched by its beginning.
  std::string_view wanted = form.substr(0, 40);
  MoveToFront(sn, w, [wanted](const TReading* r) {
    const TReadingEntry* e = EntryOf(r, 1);
    return e != nullptr && e->Form.view() == wanted;
  });
}

// Filters ------------------------------------------------------------------------------

namespace {
void CheckHead(Sentence& sn, int w, const TReading* head) {
  // Throws InternalError when head is not word w's first reading, so a filter never runs on a list
  // that does not belong to w.
  if (head != FirstReadingOf(sn, w)) throw InternalError("reading list is not the list of word " + std::to_string(w));
}
}  // namespace

void PreferArticleReadings(Sentence& sn, int w, TReading* head) {
  CheckHead(sn, w, head);
  bool has_article = false;
  // Scans from head, which CheckHead has just tied to the word's first reading.
  for (const TReading* r = head; r != nullptr; r = r->Next)
    if (SubclassIs(EntryOf(r, 1), 't')) has_article = true;
  if (!has_article) return;
  // Readings without entry 1 and readings with SemCode ^ are kept, along with the article
  // readings.
  DeleteWhere(sn, w, [](const TReading* r) {
    const TReadingEntry* e = EntryOf(r, 1);
    return e != nullptr && !CodeIs(e->SubclassCode, 't') && !(r->SemCode == "^");
  });
}

void DeleteArticleReadings(Sentence& sn, int w, TReading* head) {
  CheckHead(sn, w, head);
  DeleteWhere(sn, w, [](const TReading* r) { return SubclassIs(EntryOf(r, 1), 't'); });
}

void KeepAuxiliaryReadings(Sentence& sn, int w, int n) {
  CheckEntryPosition(n);
  // A reading whose entry n is not subclass v with VerbKind h, s or w is deleted.
  DeleteWhere(sn, w, [n](const TReading* r) { return !IsAuxiliary(EntryOf(r, n)); });
}

void KeepReadingsOfClass(Sentence& sn, int w, std::string_view code) {
  Code1 c = CutCode(code);
  DeleteWhere(sn, w, [&c](const TReading* r) {
    const TReadingEntry* e = EntryOf(r, 1);
    // A reading without entry 1 is kept. Because the class is compared whole against the cut code,
    // the argument "vx" keeps class v.
    return e != nullptr && !(e->ClassCode == c);
  });
}

void KeepReadingsOfSubclass(Sentence& sn, int w, std::string_view code) {
  Code1 c = CutCode(code);
  DeleteWhere(sn, w, [&c](const TReading* r) {
    const TReadingEntry* e = EntryOf(r, 1);
    // Readings with SemCode ^ survive even when their subclass differs.
    return e != nullptr && !(e->SubclassCode == c) && !(r->SemCode == "^");
  });
}

void DeleteReadingsHavingSubclass(Sentence& sn, int w, std::string_view code) {
  Code1 c = CutCode(code);
  // Looks at source entries only, so a match beyond EntryCount does not delete the reading.
  DeleteWhere(sn, w, [&c](const TReading* r) { return EntryHasSubclass(r, c); });
}

void DeleteReadingsWithSubclassChar(Sentence& sn, int w, char c) {
  DeleteWhereWithCurReading(sn, w, [c](const TReading* r) { return EntryCodeStartsWith(r, c, true); });
}

void DeleteReadingsWithClassChar(Sentence& sn, int w, char c) {
  DeleteWhereWithCurReading(sn, w, [c](const TReading* r) { return EntryCodeStartsWith(r, c, false); });
}

void KeepReadingsWithSemCode(Sentence& sn, int w, std::string_view code) {
  Code1 c = CutCode(code);
  // Deletes each reading whose whole SemCode differs from the cut code.
  DeleteWhere(sn, w, [&c](const TReading* r) { return !(r->SemCode == c); });
}

void PruneReadingsAgainstFirst(Sentence& sn, int w) {
  TReading* f = FirstReadingOf(sn, w);
  if (f == nullptr) return;
  TReading* r = f->Next;
  // Unlike ReadingsAgreeOnClass, the only extra entry accepted has class p, and disagreeing
  // readings are deleted rather than reported. The first reading itself is never a candidate.
  auto extra_is_p = [](const TReadingEntry& e) { return CodeIs(e.ClassCode, 'p'); };
  while (r != nullptr) {
    // r moves on only when the reading stays.
    if (!AgreesWithFirst(f, r, ClassOf, extra_is_p)) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

}  // namespace mireld
