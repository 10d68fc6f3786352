/*
 * Narrows the readings of sentence words by agreement of case and number between a governing word
 * and other words. Each reading holds numbered entries, and each entry holds a capped list of
 * feature pairs. Their Case and Gender characters are compared with the one-character Code32 of
 * other entries. Test functions only report; reductions remove pairs from entries; filters and
 * compaction delete whole readings, and where they check SeveralReadings first, a word's last
 * reading is never deleted. Entries and pairs are addressed from 1.
 */
#include "module/model/agreement.h"

#include <array>

#include "dictfile/internal_error.h"
#include "module/model/class_codes.h"

namespace mireld {

namespace {

// FeatureCount can exceed the pair array, so every loop uses this capped count and never reads
// past kMaxFeaturePairs pairs.
int PairCount(const TReadingEntry& e) { return e.FeatureCount > kMaxFeaturePairs ? kMaxFeaturePairs : e.FeatureCount; }

bool HasPairWithCase(const TReadingEntry* e, char c) {
  if (e == nullptr) return false;
  for (int k = 1; k <= PairCount(*e); ++k)
    if (e->Pair(k).Case() == c) return true;
  return false;
}

// Shifts the later pairs down and clears the freed last slot: pairs with cases [1,3,4] and k = 2
// become [1,4] with count 2. A k outside 1..count changes nothing.
void RemovePair(TReadingEntry& e, int k) {
  int count = PairCount(e);
  if (k < 1 || k > count) return;
  for (int i = k; i < count; ++i) e.Pair(i) = e.Pair(i + 1);
  e.Pair(count) = FeaturePair{};
  e.FeatureCount = static_cast<std::uint8_t>(count - 1);
}

// Removes the pairs that `keep` rejects; with `keep_one` it stops as soon as a
// single pair is left.
template <typename Keep>
void RemovePairsWhere(TReadingEntry& e, Keep keep, bool keep_one) {
  // k advances only past kept pairs, because a removal shifts the next pair into position k. With
  // keep_one set and no pair kept, the last pair survives: cases [1,2,3], keeping case 4, leave
  // [3].
  int k = 1;
  while (k <= PairCount(e) && !(keep_one && PairCount(e) <= 1)) {
    if (keep(e.Pair(k))) ++k;
    else RemovePair(e, k);
  }
}

bool SeveralReadings(Sentence& sn, int w) { return SlotAt(sn, w).ReadingCount >= 2; }

template <typename ShouldDelete>
void DeleteWhileSeveral(Sentence& sn, int w, ShouldDelete should_delete) {
  // A deletion is refused once only one reading is left, so the word keeps at least one reading
  // whatever should_delete says.
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    if (SeveralReadings(sn, w) && should_delete(r)) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

const TReadingEntry* FirstEntry(Sentence& sn, int w, int n) { return EntryOf(FirstReadingOf(sn, w), n); }

// The entry of `code` that a reading offers at position n: the first reading
// takes n itself; another takes n when it has that many source entries and n
// has the code, else its first entry with the code; nullptr when it has none.
TReadingEntry* ChosenEntry(TReading* r, bool first, int n, char code) {
  CheckEntryPosition(n);
  if (first) return EntryOf(r, n);
  int count = r->Entries == nullptr ? 0 : MinByte(r->EntryCount, r->EntryTotal);
  if (count >= n && CodeIs(EntryOf(r, n)->SubclassCode, code)) return EntryOf(r, n);
  for (int i = 1; i <= count; ++i)
    if (CodeIs(EntryOf(r, i)->SubclassCode, code)) return EntryOf(r, i);
  return nullptr;
}

// Only a one-character Code32 counts; Code32 is indexed from 1.
bool Code32Is(const TReadingEntry* e, char c) { return e != nullptr && e->Code32.size() == 1 && e->Code32[1] == c; }

// Whether some reading of govWord has Code32 `c` at govEntry.
bool GovernedCase(Sentence& sn, int govWord, int govEntry, char c) {
  for (const TReading* r = FirstReadingOf(sn, govWord); r != nullptr; r = r->Next)
    if (Code32Is(EntryOf(r, govEntry), c)) return true;
  return false;
}

void CompactWord(Sentence& sn, int govWord, int govEntry, int i, bool accusative_exception) {
  if (WordAt(sn, i) == nullptr) return;
  // Read once from the governing word's first reading, before any reading of word i is deleted.
  bool gov_takes_4 = Code32Is(FirstEntry(sn, govWord, govEntry), '4');
  // The first reading may be deleted on the way; its EntryCount is read anew.
  for (int j = 1; FirstReadingOf(sn, i) != nullptr && j <= FirstReadingOf(sn, i)->EntryCount && j <= kMaxEntries; ++j) {
    const TReadingEntry* head = FirstEntry(sn, i, j);
    if (head == nullptr) continue;
    // Only adjective and noun entries are narrowed.
    if (!CodeIs(head->SubclassCode, 'a') && !CodeIs(head->SubclassCode, 'n')) continue;
    // An entry with fewer than two pairs, on a word with a single reading, has nothing to choose
    // between.
    if (PairCount(*head) < 2 && !SeveralReadings(sn, i)) continue;
    TReading* r = FirstReadingOf(sn, i);
    while (r != nullptr) {
      TReadingEntry* e = EntryOf(r, j);
      if (e == nullptr) {
        r = r->Next;
        continue;
      }
      // The pairs are rebuilt into a zeroed array, so slots past count end up cleared when it
      // replaces FeaturePairs.
      std::array<FeaturePair, kMaxFeaturePairs> kept{};
      int count = 0;
      for (int k = 1; k <= PairCount(*e); ++k) {
        FeaturePair p = e->Pair(k);
        // A pair stays when any reading of the governing word has its case as Code32 at govEntry:
        // pairs of cases 1 and 3 under a governor with Code32 3 keep only the second.
        if (GovernedCase(sn, govWord, govEntry, p.Case())) {
          kept[static_cast<std::size_t>(count++)] = p;
        } else if (accusative_exception && CodeIs(e->SubclassCode, 'a') && gov_takes_4 && p.Case() == '2') {
          // Reached only with the exception on: an adjective's case 2 pair under a governor whose
          // first reading takes 4 is kept as case 4.
          p.c[0] = '4';
          kept[static_cast<std::size_t>(count++)] = p;
        }
      }
      e->FeaturePairs = kept;
      e->FeatureCount = static_cast<std::uint8_t>(count);
      // A reading left without pairs is deleted only while others remain; a lone reading stays,
      // with zero pairs.
      if (count == 0 && SeveralReadings(sn, i)) DeleteReading(sn, i, r);
      else r = r->Next;
    }
  }
}

}  // namespace

// Tests --------------------------------------------------------------------------

bool EntryHasFeature(const TReading* reading, int n, char c) { return HasPairWithCase(EntryOf(reading, n), c); }

// True when any reading of w has a pair of case c at entry n; readings without entry n are
// skipped.
bool ReadingsHaveFeature(Sentence& sn, int w, int n, char c) {
  CheckEntryPosition(n);
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (HasPairWithCase(EntryOf(r, n), c)) return true;
  return false;
}

// True when some pair case at entry m of any reading of v also appears at entry n of some reading
// of w; each case found at v starts a fresh scan of w's readings.
bool ReadingsShareFeature(Sentence& sn, int w, int n, int v, int m) {
  CheckEntryPosition(m);
  for (const TReading* r = FirstReadingOf(sn, v); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryOf(r, m);
    if (e == nullptr) continue;
    for (int k = 1; k <= PairCount(*e); ++k)
      if (ReadingsHaveFeature(sn, w, n, e->Pair(k).Case())) return true;
  }
  return false;
}

// Looks at the first reading only and needs exactly two pairs, cases c then d in that order;
// FeatureCount is compared uncapped here.
bool EntryFeatureEquals(Sentence& sn, int w, int n, char c, char d) {
  const TReadingEntry* e = FirstEntry(sn, w, n);
  return e != nullptr && e->FeatureCount == 2 && e->Pair(1).Case() == c && e->Pair(2).Case() == d;
}

// Every reading must give an entry whose first pair has case 1 or 2, and both cases must occur:
// readings with cases 1 and 2 give true, 1 and 1 or 1 and 3 give false. The first reading uses
// entry n as it stands; the others go through ChosenEntry with 'n'.
bool TestWordReadingFeatures(Sentence& sn, int w, int n) {
  bool found1 = false, found2 = false;
  TReading* first = FirstReadingOf(sn, w);
  if (first == nullptr) return false;
  for (TReading* r = first; r != nullptr; r = r->Next) {
    const TReadingEntry* e = ChosenEntry(r, r == first, n, 'n');
    if (e == nullptr) return false;
    char c = e->Pair(1).Case();
    if (c == '1') found1 = true;
    else if (c == '2') found2 = true;
    else return false;
  }
  return found1 && found2;
}

// Every pair of the first reading's entry must share the first pair's Gender. Then, for a noun
// entry on a word with several readings, each later reading's noun entry at n must have the same
// Code32.
bool TestFeaturePairs(Sentence& sn, int w, int n) {
  const TReadingEntry* e = FirstEntry(sn, w, n);
  if (e == nullptr) return false;
  for (int k = 2; k <= PairCount(*e); ++k)
    if (e->Pair(k).Gender() != e->Pair(1).Gender()) return false;
  if (!SeveralReadings(sn, w) || !CodeIs(e->SubclassCode, 'n')) return true;
  for (const TReading* r = FirstReadingOf(sn, w)->Next; r != nullptr; r = r->Next) {
    const TReadingEntry* x = EntryOf(r, n);
    if (x != nullptr && CodeIs(x->SubclassCode, 'n') && !(x->Code32 == e->Code32)) return false;
  }
  return true;
}

// The pairs agree when all have Gender 2 or none do; fewer than two pairs always agree.
bool PairsAgreeInNumber(Sentence& sn, int w, int n) {
  const TReadingEntry* e = FirstEntry(sn, w, n);
  if (e == nullptr) return false;
  if (PairCount(*e) < 2) return true;
  bool first_plural = e->Pair(1).Gender() == '2';
  for (int k = 2; k <= PairCount(*e); ++k)
    if ((e->Pair(k).Gender() == '2') != first_plural) return false;
  return true;
}

// Tries each preposition reading's 'p' entry against each noun reading's 'n' entry, and succeeds
// on the first noun pair whose case equals the preposition's one-character Code32.
bool WordsAgree(Sentence& sn, int nounWord, int nounEntry, int prepWord, int prepEntry) {
  TReading* prep_first = FirstReadingOf(sn, prepWord);
  TReading* noun_first = FirstReadingOf(sn, nounWord);
  if (prep_first == nullptr || noun_first == nullptr) return false;
  for (TReading* p = prep_first; p != nullptr; p = p->Next) {
    TReadingEntry* d = ChosenEntry(p, p == prep_first, prepEntry, 'p');
    if (d == nullptr) continue;
    // "7": dative or accusative by the noun.
    if (d->Code32 == "7") d->Code32 = noun_first->SemCode == "o" ? "3" : "4";
    if (d->Code32.size() != 1) continue;
    for (TReading* r = noun_first; r != nullptr; r = r->Next)
      if (HasPairWithCase(ChosenEntry(r, r == noun_first, nounEntry, 'n'), d->Code32[1])) return true;
  }
  return false;
}

// Returns true as soon as some later reading's entry n differs from the first reading's in whether
// its Code32 is 2, and false when all match.
bool ReadingsShareCode32(Sentence& sn, int w, int n) {
  const TReadingEntry* e = FirstEntry(sn, w, n);
  if (e == nullptr) return false;
  bool first_plural = e->Code32 == "2";
  for (const TReading* r = FirstReadingOf(sn, w)->Next; r != nullptr; r = r->Next) {
    const TReadingEntry* x = EntryOf(r, n);
    if (x != nullptr && (x->Code32 == "2") != first_plural) return true;
  }
  return false;
}

// Reductions ------------------------------------------------------------------------

void ReduceEntryFeatures(Sentence& sn, int w, int n, char c) {
  // Only the first reading's entry is reduced to pairs of case c; when none has case c, its last
  // pair remains because keep_one is set.
  TReadingEntry* e = EntryOf(FirstReadingOf(sn, w), n);
  if (e == nullptr) return;
  RemovePairsWhere(*e, [c](const FeaturePair& p) { return p.Case() == c; }, true);
}

void KeepEntryFeatures(Sentence& sn, int w, int n, std::string_view code) {
  TReadingEntry* e = EntryOf(FirstReadingOf(sn, w), n);
  if (e == nullptr) return;
  // An empty code keeps no pair, so only the entry's last pair is left.
  RemovePairsWhere(*e, [code](const FeaturePair& p) { return !code.empty() && p.Gender() == code[0]; }, true);
}

// Every reading is reduced and keep_one is off, so an entry without a case c pair ends with none;
// no reading is deleted here.
void ReduceReadingFeatures(Sentence& sn, int w, int n, char c) {
  CheckEntryPosition(n);
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, n);
    if (e != nullptr) RemovePairsWhere(*e, [c](const FeaturePair& p) { return p.Case() == c; }, false);
  }
}

void RemoveFeaturePair(Sentence& sn, int w, TReading*& reading, int n, int k) {
  SlotAt(sn, w);
  if (reading == nullptr) throw InternalError("RemoveFeaturePair without a reading");
  if (k < 1 || k > kMaxFeaturePairs) throw InternalError("feature pair position out of range");
  TReadingEntry* e = EntryOf(reading, n);
  // A k within 1..kMaxFeaturePairs but beyond the entry's pairs is ignored without an error.
  if (e == nullptr || k > PairCount(*e)) return;
  RemovePair(*e, k);
  // An entry emptied of pairs deletes its reading only while the word has another.
  if (e->FeatureCount == 0 && SeveralReadings(sn, w)) DeleteReading(sn, w, reading);
}

void CompactFeaturePairs(Sentence& sn, int govWord, int govEntry, int lastWord) {
  CheckEntryPosition(govEntry);
  SlotAt(sn, govWord);
  // When lastWord is not after govWord, nothing is compacted and lastWord itself is not checked.
  if (lastWord <= govWord) return;
  SlotAt(sn, lastWord);
  // Words past WordCount are skipped; each word in range is narrowed with the accusative exception
  // on.
  for (int i = govWord + 1; i <= lastWord && i <= sn.WordCount; ++i) CompactWord(sn, govWord, govEntry, i, true);
}

void CompactFeaturePairs2(Sentence& sn, int govWord, int govEntry, int w) {
  CheckEntryPosition(govEntry);
  SlotAt(sn, govWord);
  // Narrows one word only, without the accusative exception; w gets no SlotAt check here, and
  // CompactWord skips a missing word.
  CompactWord(sn, govWord, govEntry, w, false);
}

// Filters ----------------------------------------------------------------------------

void FilterReadingsByCode32(Sentence& sn, int w, int n, char c) {
  // A reading counts as plural when its Code32 at entry n is exactly 2. c = '2' deletes the
  // non-plural readings, any other c deletes the plural ones, and readings without entry n stay;
  // no reading count is checked.
  CheckEntryPosition(n);
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    const TReadingEntry* e = EntryOf(r, n);
    bool plural = e != nullptr && e->Code32 == "2";
    if (e != nullptr && (c == '2' ? !plural : plural)) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

void FilterReadingsByAgreement(Sentence& sn, int w, int n, int v, int m) {
  CheckEntryPosition(n);
  CheckEntryPosition(m);
  // Decided for every reading first: w may be v itself.
  std::array<bool, 256> agrees{};
  bool any = false;
  int i = 0;
  // Only the first 256 readings of v get a verdict; later ones are never deleted.
  for (const TReading* r = FirstReadingOf(sn, v); r != nullptr && i < 256; r = r->Next, ++i) {
    const TReadingEntry* e = EntryOf(r, m);
    agrees[static_cast<std::size_t>(i)] =
        e != nullptr && e->Code32.size() == 1 && ReadingsHaveFeature(sn, w, n, e->Code32[1]);
    any = any || agrees[static_cast<std::size_t>(i)];
  }
  // When no reading agrees, all are kept rather than emptying the word.
  if (!any) return;
  TReading* r = FirstReadingOf(sn, v);
  // i advances once per reading in both branches, so it stays aligned with agrees while readings
  // are deleted.
  for (i = 0; r != nullptr; ++i) {
    if (i < 256 && !agrees[static_cast<std::size_t>(i)] && SeveralReadings(sn, v)) DeleteReading(sn, v, r);
    else r = r->Next;
  }
}

// Deletes readings whose first pair at entry n has a case other than 1, keeping at least one
// reading; readings without entry n stay.
void DropReadingsByFeature(Sentence& sn, int w, int n) {
  CheckEntryPosition(n);
  DeleteWhileSeveral(sn, w, [n](const TReading* r) {
    const TReadingEntry* e = EntryOf(r, n);
    return e != nullptr && e->Pair(1).Case() != '1';
  });
}

// The mirror of the filter above: deletes readings whose first pair at entry n has case 1.
void DropReadingsByFeature2(Sentence& sn, int w, int n) {
  CheckEntryPosition(n);
  DeleteWhileSeveral(sn, w, [n](const TReading* r) {
    const TReadingEntry* e = EntryOf(r, n);
    return e != nullptr && e->Pair(1).Case() == '1';
  });
}

void ScanBackForFeature(Sentence& sn, int w, int n, int startWord, int startEntry) {
  CheckEntryPosition(n);
  SentenceCursor pos{static_cast<std::int16_t>(startWord), static_cast<std::int16_t>(startEntry)};
  // The start position itself is not examined: the scan begins one step before it and passes over
  // entries of subclass d or with a zero code.
  pos.Prev(sn);
  while (!pos.Blocked()) {
    const TReadingEntry* e = FirstEntry(sn, pos.word, pos.entry);
    if (e == nullptr || !(CodeIs(e->SubclassCode, 'd') || IsZeroCode(e->SubclassCode))) break;
    pos.Prev(sn);
  }
  if (pos.Blocked()) return;
  // The position reached must have Code32 exactly 7; then each reading of w whose entry n lacks a
  // case 4 pair is deleted, with no reading-count check, while readings without entry n stay.
  if (!Code32Is(FirstEntry(sn, pos.word, pos.entry), '7')) return;
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    const TReadingEntry* e = EntryOf(r, n);
    if (e != nullptr && !HasPairWithCase(e, '4')) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

}  // namespace mireld
