#include "module/model/word_table.h"

#include <string>

#include "dictfile/internal_error.h"

namespace mireld {

FeaturePair& TReadingEntry::Pair(int k) {
  if (k < 1 || k > kMaxFeaturePairs) throw InternalError("feature pair " + std::to_string(k) + " out of range");
  return FeaturePairs[static_cast<std::size_t>(k - 1)];
}

const FeaturePair& TReadingEntry::Pair(int k) const {
  return const_cast<TReadingEntry*>(this)->Pair(k);
}

void ThrowWordPositionOutOfRange(int w) {
  throw InternalError("word position " + std::to_string(w) + " out of range");
}

void ThrowEntryPositionOutOfRange(int n) {
  throw InternalError("entry position " + std::to_string(n) + " out of range");
}

void InitReading(TReading& reading) {
  reading.WordSpan = 0;
  reading.EntryCount = 0;
  reading.EntryCount2 = 0;
  reading.EntryTotal = 0;
  reading.ListedName = false;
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
    r->Next->Prev = nullptr;
  }
  reading = r->Next;
  FreeReading(sn, r);
  --slot.ReadingCount;
}

void KeepFirstReading(Sentence& sn, int word) {
  TWordSlot* slot = WordAt(sn, word);
  if (slot == nullptr) return;
  TReading* rest = slot->FirstReading->Next;
  FreeReadingList(sn, rest);
  slot->FirstReading->Next = nullptr;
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
  for (int w = 1; w <= sn.WordCount && w <= kMaxWords; ++w) {
    FreeReadingList(sn, sn.WordTable[static_cast<std::size_t>(w)].FirstReading);
    sn.WordTable[static_cast<std::size_t>(w)].ReadingCount = 0;
  }
  sn.WordCount = 0;
  sn.CurReading = nullptr;
}

// Cursors ------------------------------------------------------------------

namespace {

std::uint8_t StepCount(const TReading* r, Members side) {
  return side == Members::Source ? r->EntryCount : r->EntryCount2;
}

void CheckCursor(std::int16_t word, std::int16_t entry) {
  if (word < 0 || word > kMaxWords) throw InternalError("cursor word " + std::to_string(word) + " out of range");
  if (word > 0) CheckEntryPosition(entry);
}

void NextStep(Sentence& sn, Members side, std::int16_t word, std::int16_t entry, std::int16_t& newWord,
              std::int16_t& newEntry, std::int16_t& status) {
  CheckCursor(word, entry);
  if (word == 0) {
    // The start of a walk: the status is the caller's to set.
    newWord = 1;
    newEntry = 1;
    return;
  }
  const TReading* here = FirstReadingOf(sn, word);
  if (here == nullptr) {
    status = 2;
    return;
  }
  if (entry < StepCount(here, side)) {
    newWord = word;
    newEntry = static_cast<std::int16_t>(entry + 1);
    status = 0;
    return;
  }
  const TReading* next = word < sn.WordCount ? FirstReadingOf(sn, word + 1) : nullptr;
  if (next == nullptr) {
    status = 2;
    return;
  }
  newWord = static_cast<std::int16_t>(word + 1);
  newEntry = 1;
  status = next->WordSpan == 0 ? 1 : 0;
}

void PrevStep(Sentence& sn, Members side, std::int16_t word, std::int16_t entry, std::int16_t& newWord,
              std::int16_t& newEntry, std::int16_t& status) {
  CheckCursor(word, entry);
  if (word == 0 || FirstReadingOf(sn, word) == nullptr) {
    status = 2;
    return;
  }
  if (entry > 1) {
    newWord = word;
    newEntry = static_cast<std::int16_t>(entry - 1);
    status = 0;
    return;
  }
  const TReading* prev = word > 1 ? FirstReadingOf(sn, word - 1) : nullptr;
  if (prev == nullptr) {
    status = 2;
    return;
  }
  std::uint8_t count = StepCount(prev, side);
  newWord = static_cast<std::int16_t>(word - 1);
  newEntry = count <= 1 ? 1 : count;
  status = prev->WordSpan == 0 ? 1 : 0;
}

void Move(Sentence& sn,
          void (*step)(Sentence&, std::int16_t, std::int16_t, std::int16_t&, std::int16_t&, std::int16_t&),
          std::int16_t& word, std::int16_t& entry, std::int16_t& status) {
  std::int16_t w = word, e = entry;
  step(sn, word, entry, w, e, status);
  if (status != 2) {
    word = w;
    entry = e;
  }
}

}  // namespace

bool SentenceCursor::Next(Sentence& sn, Members m) {
  if (word == 0) {
    CheckCursor(word, entry);
    word = 1;
    entry = 1;
    last = CursorStep::Moved;
    return true;
  }
  std::int16_t w = word, e = entry, st = 0;
  NextStep(sn, m, word, entry, w, e, st);
  last = static_cast<CursorStep>(st);
  if (Blocked()) return false;
  word = w;
  entry = e;
  return true;
}

bool SentenceCursor::Prev(Sentence& sn, Members m) {
  std::int16_t w = word, e = entry, st = 0;
  PrevStep(sn, m, word, entry, w, e, st);
  last = static_cast<CursorStep>(st);
  if (Blocked()) return false;
  word = w;
  entry = e;
  return true;
}

void NextEntryStep(Sentence& sn, std::int16_t word, std::int16_t entry, std::int16_t& newWord, std::int16_t& newEntry,
                   std::int16_t& status) {
  NextStep(sn, Members::Source, word, entry, newWord, newEntry, status);
}
void PrevEntryStep(Sentence& sn, std::int16_t word, std::int16_t entry, std::int16_t& newWord, std::int16_t& newEntry,
                   std::int16_t& status) {
  PrevStep(sn, Members::Source, word, entry, newWord, newEntry, status);
}
void NextEntryStep2(Sentence& sn, std::int16_t word, std::int16_t entry, std::int16_t& newWord, std::int16_t& newEntry,
                    std::int16_t& status) {
  NextStep(sn, Members::Target, word, entry, newWord, newEntry, status);
}
void PrevEntryStep2(Sentence& sn, std::int16_t word, std::int16_t entry, std::int16_t& newWord, std::int16_t& newEntry,
                    std::int16_t& status) {
  PrevStep(sn, Members::Target, word, entry, newWord, newEntry, status);
}

void NextEntry(Sentence& sn, std::int16_t& word, std::int16_t& entry, std::int16_t& status) {
  Move(sn, NextEntryStep, word, entry, status);
}
void PrevEntry(Sentence& sn, std::int16_t& word, std::int16_t& entry, std::int16_t& status) {
  Move(sn, PrevEntryStep, word, entry, status);
}
void NextEntry2(Sentence& sn, std::int16_t& word, std::int16_t& entry, std::int16_t& status) {
  Move(sn, NextEntryStep2, word, entry, status);
}
void PrevEntry2(Sentence& sn, std::int16_t& word, std::int16_t& entry, std::int16_t& status) {
  Move(sn, PrevEntryStep2, word, entry, status);
}

std::uint8_t MinByte(std::uint8_t a, std::uint8_t b) { return a < b ? a : b; }

}  // namespace mireld
