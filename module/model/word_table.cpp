/*
 * Allocates, frees and unlinks the readings of the word table, all from the sentence's pool, and
 * steps a SentenceCursor member by member across the sentence. DeleteReading and KeepFirstReading
 * prune one word's reading list and keep its ReadingCount in step. The cursor methods read only
 * slots 1..WordCount through FirstReadingOf, and their Members argument picks EntryCount or
 * EntryCount2.
 */
#include "module/model/word_table.h"

#include <string>

#include "dictfile/internal_error.h"

namespace mireld {

void ThrowFeaturePairOutOfRange(int k) {
  throw InternalError("feature pair " + std::to_string(k) + " out of range");
}

void ThrowWordPositionOutOfRange(int w) {
  throw InternalError("word position " + std::to_string(w) + " out of range");
}

void ThrowEntryPositionOutOfRange(int n) {
  throw InternalError("entry position " + std::to_string(n) + " out of range");
}

// Prev and AblautVariants keep their values, which is why NewReading sets Prev first. Entries
// becomes null without its block being freed. SemCode becomes one blank, not the empty code.
void InitReading(TReading& reading) {
  reading.WordSpan = 0;
  reading.EntryCount = 0;
  reading.EntryCount2 = 0;
  reading.EntryTotal = 0;
  reading.ListedName = false;
  reading.SplitPiece = false;
  reading.StandsApart = false;
  reading.SemCode = " ";
  reading.SourceText.clear();
  reading.BaseText.clear();
  reading.WordCode.clear();
  reading.Entries = nullptr;
  reading.Next = nullptr;
}

TReading* NewReading(Sentence& sn, TReading* prev, int entryTotal) {
  if (entryTotal < 0 || entryTotal > kMaxEntries) throw InternalError("entry count out of range");
  TReading* r = sn.Pool.AllocReading();
  r->Prev = prev;
  InitReading(*r);
  if (entryTotal > 0) AllocateEntries(sn, *r, entryTotal);
  return r;
}

void AllocateEntries(Sentence& sn, TReading& reading, int total) {
  // The new block is taken before the old one is freed, so a throw from AllocEntries leaves the
  // reading with its old entries.
  TReadingEntry* block = sn.Pool.AllocEntries(total);
  sn.Pool.FreeEntries(reading.Entries);
  reading.Entries = block;
  reading.EntryTotal = static_cast<std::uint8_t>(total);
}

void FreeReading(Sentence& sn, TReading* reading) {
  if (reading == nullptr) return;
  sn.Pool.FreeEntries(reading->Entries);
  sn.Pool.FreeReading(reading);
}

void DeleteReading(Sentence& sn, int word, TReading*& reading) {
  TWordSlot& slot = SlotAt(sn, word);
  if (word > sn.WordCount) throw InternalError("word " + std::to_string(word) + " is not in the sentence");
  if (reading == nullptr) throw InternalError("DeleteReading without a reading");
  TReading* r = reading;
  // A lone reading is never unlinked or freed. Only the caller's variable becomes null, which ends
  // a delete-until-null loop and leaves the word its last reading.
  if (r->Prev == nullptr && r->Next == nullptr) {
    reading = nullptr;
    return;
  }
  // Check before unlinking so that a bad call leaves the list intact.
  if (r->Prev == nullptr && slot.FirstReading != r)
    throw InternalError("reading is not in word " + std::to_string(word));
  if (slot.ReadingCount == 0) throw InternalError("reading count of word " + std::to_string(word) + " below 0");
  if (r->Prev != nullptr) {
    r->Prev->Next = r->Next;
    if (r->Next != nullptr) r->Next->Prev = r->Prev;
  } else {
    slot.FirstReading = r->Next;
    // r->Next cannot be null here, because the lone case has already returned.
    r->Next->Prev = nullptr;
  }
  // The caller's variable moves on to the following reading, or to null after the last one;
  // deleting the middle of a || b || c leaves it on c.
  reading = r->Next;
  FreeReading(sn, r);
  --slot.ReadingCount;
}

void KeepFirstReading(Sentence& sn, int word) {
  TWordSlot* slot = WordAt(sn, word);
  if (slot == nullptr) return;
  TReading* rest = slot->FirstReading->Next;
  // rest is a local copy, so FreeReadingList nulls only that copy; the next line clears the head's
  // own Next.
  FreeReadingList(sn, rest);
  slot->FirstReading->Next = nullptr;
  // This is set to 1 even when it was 0, as for a word marked with ReadingCount 0.
  slot->ReadingCount = 1;
}

void FreeReadingList(Sentence& sn, TReading*& head) {
  TReading* r = head;
  while (r != nullptr) {
    TReading* next = r->Next;
    FreeReading(sn, r);
    r = next;
  }
  head = nullptr;
}

void FreeWordReadingsTail(Sentence& sn) {
  if (sn.WordReadings == nullptr) return;
  FreeReadingList(sn, sn.WordReadings->Next);
}

void ClearSlotItemLists(Sentence& sn, int word) { SlotAt(sn, word).ItemLists.fill(nullptr); }

void ClearSentence(Sentence& sn) {
  // The kMaxWords bound keeps the loop inside the table even if WordCount exceeds 100. Item lists,
  // CapCode and ReadAt stay in the slots.
  for (int w = 1; w <= sn.WordCount && w <= kMaxWords; ++w) {
    FreeReadingList(sn, sn.WordTable[static_cast<std::size_t>(w)].FirstReading);
    sn.WordTable[static_cast<std::size_t>(w)].ReadingCount = 0;
  }
  sn.WordCount = 0;
  // CurReading may point into a freed list. WordReadings is left as it is.
  sn.CurReading = nullptr;
}

// Cursors ------------------------------------------------------------------

namespace {

std::uint8_t StepCount(const TReading* r, Members side) {
  return side == Members::Source ? r->EntryCount : r->EntryCount2;
}

[[noreturn]] [[gnu::noinline]] void ThrowCursorWordOutOfRange(std::int16_t word) {
  throw InternalError("cursor word " + std::to_string(word) + " out of range");
}

// Every step of every cursor checks: the message is built out of line.
inline void CheckCursor(std::int16_t word, std::int16_t entry) {
  // Word 0, before the sentence, is accepted with any entry. Words 1..100 need an entry of 1..8.
  if (word < 0 || word > kMaxWords) [[unlikely]]
    ThrowCursorWordOutOfRange(word);
  if (word > 0) CheckEntryPosition(entry);
}

bool StayBlocked(SentenceCursor& c) {
  c.last = CursorStep::Blocked;
  return false;
}

// Onto a word from its neighbour: a token word says so.
CursorStep StepOnto(const TReading* r) { return r->WordSpan == 0 ? CursorStep::IntoToken : CursorStep::Moved; }

}  // namespace

bool SentenceCursor::Next(Sentence& sn, Members m) {
  CheckCursor(word, entry);
  // The first step from before the sentence lands on (1, 1) without looking at word 1, even when
  // the sentence is empty.
  if (word == 0) {
    word = 1;
    entry = 1;
    last = CursorStep::Moved;
    return true;
  }
  const TReading* here = FirstReadingOf(sn, word);
  if (here == nullptr) return StayBlocked(*this);
  if (entry < StepCount(here, m)) {
    ++entry;
    last = CursorStep::Moved;
    return true;
  }
  const TReading* next = word < sn.WordCount ? FirstReadingOf(sn, word + 1) : nullptr;
  if (next == nullptr) return StayBlocked(*this);
  ++word;
  entry = 1;
  last = StepOnto(next);
  return true;
}

bool SentenceCursor::Prev(Sentence& sn, Members m) {
  CheckCursor(word, entry);
  if (word == 0 || FirstReadingOf(sn, word) == nullptr) return StayBlocked(*this);
  // The entry is not compared with the count, so a stale (1, 3) steps to (1, 2).
  if (entry > 1) {
    --entry;
    last = CursorStep::Moved;
    return true;
  }
  const TReading* prev = word > 1 ? FirstReadingOf(sn, word - 1) : nullptr;
  if (prev == nullptr) return StayBlocked(*this);
  const std::uint8_t count = StepCount(prev, m);
  --word;
  // The cursor lands on the previous word's last member on side m; a count of 0 or 1 gives entry
  // 1. With EntryCount 2 and EntryCount2 3, the step back from (4, 1) gives (3, 2) for Source and
  // (3, 3) for Target.
  entry = count <= 1 ? std::int16_t{1} : std::int16_t{count};
  last = StepOnto(prev);
  return true;
}

std::uint8_t MinByte(std::uint8_t a, std::uint8_t b) { return a < b ? a : b; }

}  // namespace mireld
