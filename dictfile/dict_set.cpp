/*
 * Manages a set of dictionary slots, each a dictionary file plus its B-tree index, and walks
 * records read from them. LookupInSlot turns a word into its stored form and collects index
 * offsets. ReadEntry loads one record into the shared entry buffer; FirstEntryItem then decodes a
 * group's headword, NextEntryItem each item of that group, and NextSubItem the translations of the
 * current part. These calls share the cursors in TDictSet, and Exhaust zeroes them so each later
 * step reports the end.
 */
#include "dictfile/dict_set.h"

#include <algorithm>
#include <new>
#include <span>

#include "dictfile/entry_file.h"
#include "dictfile/stored_form.h"
#include "dictfile/streams.h"

namespace mireld {

namespace {

constexpr std::size_t kMaxLookupWord = 40;

// The page store reads from the stream or from its memory, so it is dropped before the stream is
// disposed; unlocking is left to the caller.
void ReleaseIndex(TDictSlot& slot) {
  slot.Lookups.Clear();
  slot.Pages.reset();
  slot.PagesCopied = false;
  DisposeStream(slot.IndexStream);
  slot.IndexStream = nullptr;
  slot.Index = TBTree{};
}

// Opens, (locks,) copies into memory and checks the slot's index. Returns
// 0, 2 (cannot be opened, read or used) or 3 (cannot be locked).
std::int16_t OpenSlotIndex(TDictSlot& slot, std::string_view base, std::uint8_t direction, bool noIndexLock) {
  const bool locking = !noIndexLock;
  auto* file = new (std::nothrow) TDiskStream(IndexFileName(base, direction, ".NDI"), kModeReadShareAll);
  if (file == nullptr) return 2;
  if (file->Status != kStreamOk) {
    DisposeStream(file);
    return 2;
  }
  if (locking && !file->Lock()) {
    DisposeStream(file);
    return 3;
  }
  std::int32_t size = file->GetSize();
  TGlobalMemStream* copy = TGlobalMemStream::InitMoveable(size);
  // A null or failed copy is not an error: the file stream itself then serves as the index.
  bool copied = copy != nullptr && copy->Status == kStreamOk;
  if (copied && size > 0) {
    // One read: the file is locked meanwhile, and each call is a system call.
    file->Seek(0);
    file->Read(copy->Memory, static_cast<std::uint32_t>(size));
  }
  if (file->Status != kStreamOk || (copied && copy->Status != kStreamOk)) {
    file->Reset();
    if (locking) file->Unlock();
    DisposeStream(file);
    DisposeStream(copy);
    return 2;
  }
  // kept_file means the slot holds the file stream itself, still locked; only then must a tree
  // failure below unlock it, because ReleaseIndex only disposes.
  const bool kept_file = !copied;
  if (copied) {
    if (locking) file->Unlock();
    DisposeStream(file);
    copy->Seek(0);
    slot.IndexStream = copy;
  } else {
    // No memory for a copy: the file stream serves, locked until the slot closes.
    DisposeStream(copy);
    slot.IndexStream = file;
  }
  if (copied) {
    slot.Pages = std::make_unique<IndexImageStore>(copy->Memory, static_cast<std::size_t>(size));
    slot.PagesCopied = true;
  } else {
    slot.Pages = std::make_unique<StreamIndexStore>(slot.IndexStream);
  }
  if (!InitBTree(slot.Index, slot.Pages.get(), IndexLayout::Ndi)) {
    if (locking && kept_file) slot.IndexStream->Unlock();
    ReleaseIndex(slot);
    return 2;
  }
  // With noIndexLock the count starts at 0, so the decrement in CloseSlotIndex takes it to -1 and
  // Unlock is not called.
  slot.Index.LockCount = locking ? 1 : 0;
  return 0;
}

// Returns at once for a slot whose index was never opened or was already released.
void CloseSlotIndex(TDictSlot& slot) {
  if (slot.IndexStream == nullptr) return;
  slot.Index.LockCount -= 1;
  if (slot.Index.LockCount == 0) slot.IndexStream->Unlock();
  ReleaseIndex(slot);
}

// The walk ends: nothing further is decoded from the buffer.
void Exhaust(TDictSet& set) {
  // RecordEnd 0 is the value each walk function checks first.
  set.RecordEnd = 0;
  set.NextGroup = 0;
  set.NextItem = 0;
  set.SubItemsLeft = 0;
  set.PartSubItems = 0;
}

}  // namespace

// Allocates the zero-filled buffer once; later calls keep the existing one. On failure ReadEntry
// answers -1.
bool AllocateEntryBuffer(TDictSet& set) {
  if (set.EntryBuffer == nullptr) set.EntryBuffer = new (std::nothrow) std::uint8_t[kEntryBufferSize]();
  return set.EntryBuffer != nullptr;
}

void FreeEntryBuffer(TDictSet& set) {
  delete[] set.EntryBuffer;
  set.EntryBuffer = nullptr;
}

// Disposes nothing: open file and index streams are only forgotten, so call it before opening
// rather than in place of CloseDictSet.
void InitDictSet(TDictSet& set) {
  set.Count = 0;
  for (auto& slot : set.Slots) {
    slot.DicFile = nullptr;
    slot.DicImage.Close();
    slot.IndexStream = nullptr;
    slot.Pages.reset();
    slot.PagesCopied = false;
    slot.Lookups.Clear();
    slot.Index = TBTree{};
  }
  Exhaust(set);
}

// Returns the dictionary file's own status when that open fails, or the index status negated: -2
// when the index cannot be opened, read or used, -3 when it cannot be locked. The dictionary file
// is closed again on an index failure.
std::int16_t OpenDictionarySlot(TDictSlot& slot, std::string_view base, std::uint8_t direction, bool noIndexLock) {
  int status = OpenDicFile(slot.DicFile, base, direction, kDictionaryMode);
  if (status != 0) return static_cast<std::int16_t>(status);
  std::int16_t index_status = OpenSlotIndex(slot, base, direction, noIndexLock);
  if (index_status != 0) {
    CloseDicFile(slot.DicFile);
    return static_cast<std::int16_t>(-index_status);
  }
  slot.DicImage.Open(slot.DicFile);
  return 0;
}

void CloseDictionarySlot(TDictSlot& slot) {
  slot.DicImage.Close();
  CloseDicFile(slot.DicFile);
  CloseSlotIndex(slot);
}

// Stops at the first empty path, so paths after a gap are ignored. On failure status holds that
// slot's code; slots opened before it stay open and counted, so CloseDictSet still releases them.
bool OpenDictSet(TDictSet& set, const DictionaryPaths& paths, int /*userSlot*/, std::int16_t& status,
                 std::uint8_t direction, bool noIndexLock) {
  set.Count = 0;
  set.Direction = direction;
  for (int i = 1; i <= kMaxDictionaries; ++i) {
    const std::string& path = paths[static_cast<std::size_t>(i - 1)];
    if (path.empty()) break;
    status = OpenDictionarySlot(set.Slot(i), path, direction, noIndexLock);
    if (status != 0) return false;
    set.Count += 1;
  }
  return true;
}

void CloseDictSet(TDictSet& set) {
  for (int i = 1; i <= set.Count; ++i) CloseDictionarySlot(set.Slot(i));
  set.Count = 0;
}

// Returns how many offsets were written to results, which must hold kLookupResults entries; 0 for
// a slot out of range. The word is cut to 40 characters before conversion.
std::uint8_t LookupInSlot(TDictSet& set, std::string_view word, int slot, std::uint32_t* results) {
  if (slot < 1 || slot > set.Count) return 0;
  platform::String255 key = ToStoredForm(platform::String255(word.substr(0, kMaxLookupWord)),
                                         set.Direction == kRussianSource);
  TDictSlot& s = set.Slot(slot);
  const std::span<std::uint32_t> out(results, kLookupResults);
  std::size_t n = 0;
  // Cached lookups are used and stored only when the index is an in-memory copy; a stream-backed
  // index is searched every time.
  const bool copy = s.PagesCopied && s.Pages != nullptr;
  if (copy && s.Lookups.Find(key.view(), out, n)) return static_cast<std::uint8_t>(n);
  n = FindPrefixes(s.Index, key.view(), out);
  if (copy) s.Lookups.Store(key.view(), out.first(n));
  return static_cast<std::uint8_t>(n);
}

// Returns 0 when the record is in the entry buffer, -1 for a bad slot, missing buffer or failed
// read. The walk is cleared first, so a failure leaves nothing to decode. An EntryFileReadError
// gets the slot number and is rethrown.
int ReadEntry(TDictSet& set, std::uint32_t offset, int slot) {
  Exhaust(set);
  if (slot < 1 || slot > set.Count || set.EntryBuffer == nullptr) return -1;
  TDictSlot& s = set.Slot(slot);
  bool read = false;
  try {
    // Only the low 24 bits address the record: 0x01002A00 reads at 0x002A00.
    read = ReadDicRecord(s.DicImage, s.DicFile, static_cast<std::int32_t>(offset & 0xFFFFFF), set.EntryBuffer);
  } catch (EntryFileReadError& e) {
    e.SetSlot(slot);
    throw;
  }
  if (!read) return -1;
  // The record holds the headword's length at byte 3 and its text from byte 4, so the first group
  // follows it: a 5-letter headword puts it at 9.
  set.RecordEnd = static_cast<std::size_t>(RecordLength(set.EntryBuffer)) + 2;
  set.NextGroup = 4 + set.EntryBuffer[3];
  return 0;
}

// Returns 0 with the headword and its codes in component 1, or 1 when no group is left or the
// header is malformed, exhausting the walk. Header: 16-bit group length counted from g+2, 16-bit
// first-item offset counted from g+4, sub-item count at g+4, codes from g+6. Example: g=9, length
// 40, offset 10 gives group_end 51, first item 23, codes in 15..23.
int FirstEntryItem(TDictSet& set, TDictEntry& entry) {
  const std::size_t g = set.NextGroup;
  if (set.RecordEnd == 0 || g >= set.RecordEnd) {
    Exhaust(set);
    return 1;
  }
  const std::uint8_t* b = set.EntryBuffer;
  // Group header and its bounds: the group inside the record, the first item
  // inside the group.
  if (g + 6 > set.RecordEnd) {
    Exhaust(set);
    return 1;
  }
  const std::size_t group_end = g + 2 + platform::LoadLe16(b + g);
  const std::size_t first_item = g + 4 + platform::LoadLe16(b + g + 2);
  if (group_end > set.RecordEnd || first_item > group_end || first_item < g + 6) {
    Exhaust(set);
    return 1;
  }
  entry.Flag = 0;
  entry.Level = 0;
  entry.Mark = 0;
  entry.ComponentCount = 1;
  TDictComponent& head = entry.Component(1);
  // The headword text comes from the record head, so every group of a record shares it.
  head.Word = std::string_view(reinterpret_cast<const char*>(b + 4), b[3]);
  const std::uint8_t* after = UnpackCodes(entry, 1, 1, b + g + 6, b + first_item);
  if (after == nullptr) {
    Exhaust(set);
    return 1;
  }
  set.SubItemsLeft = b[g + 4];
  set.ItemPos = static_cast<std::size_t>(after - b);
  set.PartStart = set.ItemPos;
  set.PartSubItems = set.SubItemsLeft;
  set.NextItem = first_item;
  set.NextGroup = group_end;
  // Kept so NextEntryItem can restore component 1 after each item decode.
  set.SavedHead = head;
  return 0;
}

namespace {

// DecodedItems is a direct-mapped cache; a new decode landing in a slot overwrites it.
constexpr std::size_t kDecodedItemSlots = 512;

void CopyMember(TDictComponent& to, const TDictComponent& from) {
  to.Word = from.Word;
  to.PosLetter = from.PosLetter;
  to.ClassByte = from.ClassByte;
  to.CodeByte3 = from.CodeByte3;
  to.CodeByte4 = from.CodeByte4;
  to.CodeByte5 = from.CodeByte5;
  to.CodeByte6 = from.CodeByte6;
  to.CodeA = from.CodeA;
  to.CodeB = from.CodeB;
}

// DecodeEntrySide(set.Direction, entry, pos, end, 2), answered from the kept
// items when the same bytes were decoded before.
const std::uint8_t* DecodeItemSource(TDictSet& set, TDictEntry& entry, const std::uint8_t* pos,
                                     const std::uint8_t* end) {
  const std::size_t room = static_cast<std::size_t>(end - pos);
  // Mixes at most the first 8 bytes, seeded with the byte count when fewer remain; a hit still
  // needs the whole kept byte string and the direction to match, so a hash clash only costs a
  // decode.
  std::uint64_t h = room >= 8 ? 0 : room;
  for (std::size_t k = 0; k < 8 && k < room; ++k) h = h * 131 + pos[k];
  if (set.DecodedItems.empty()) set.DecodedItems.resize(kDecodedItemSlots);
  TDecodedItem& kept = set.DecodedItems[(h * 0x9E3779B97F4A7C15u >> 40) % kDecodedItemSlots];
  if (kept.ByteCount != 0 && kept.Direction == set.Direction && kept.ByteCount <= room &&
      std::equal(pos, pos + kept.ByteCount, kept.Bytes.begin())) {
    entry.Flag = kept.Flag;
    entry.Level = kept.Level;
    entry.Mark = kept.Mark;
    entry.ComponentCount = kept.ComponentCount;
    for (int k = 2; k <= kept.ComponentCount; ++k)
      CopyMember(entry.Component(k), kept.Members[static_cast<std::size_t>(k - 2)]);
    return pos + kept.ByteCount;
  }
  const std::uint8_t* after = DecodeEntrySide(set.Direction, entry, pos, end, 2);
  if (after == nullptr) return nullptr;
  const auto used = static_cast<std::size_t>(after - pos);
  // Decodes of zero bytes or longer than kMaxBytes are returned but not kept.
  if (used == 0 || used > TDecodedItem::kMaxBytes) return after;
  kept.ByteCount = static_cast<std::uint8_t>(used);
  kept.Direction = set.Direction;
  std::copy(pos, after, kept.Bytes.begin());
  kept.Flag = entry.Flag;
  kept.Level = entry.Level;
  kept.Mark = entry.Mark;
  kept.ComponentCount = entry.ComponentCount;
  for (int k = 2; k <= entry.ComponentCount; ++k)
    CopyMember(kept.Members[static_cast<std::size_t>(k - 2)], entry.Component(k));
  return after;
}

}  // namespace

// Returns 0 with the item in components 2 onward, or 1 when the group has no more items; a
// malformed item or failed decode ends the group. An item holds a 16-bit length counted from i+2,
// the sub-item count at i+2 and its side data from i+3.
int NextEntryItem(TDictSet& set, TDictEntry& entry) {
  const std::uint8_t* b = set.EntryBuffer;
  for (;;) {
    const std::size_t i = set.NextItem;
    if (set.RecordEnd == 0 || i >= set.NextGroup) {
      set.SubItemsLeft = 0;
      set.PartSubItems = 0;
      return 1;
    }
    const std::size_t item_end = i + 4 <= set.NextGroup ? i + 2 + platform::LoadLe16(b + i) : 0;
    if (item_end > set.NextGroup || item_end < i + 4) {
      // A malformed item ends the group's items.
      set.NextItem = set.NextGroup;
      set.SubItemsLeft = 0;
      set.PartSubItems = 0;
      return 1;
    }
    set.NextItem = item_end;
    // Its words land after the headword; an item of 8 words cannot, and is passed over.
    if ((b[i + 3] & 0x07) + 1 >= kMaxComponents) continue;
    const std::uint8_t* after = DecodeItemSource(set, entry, b + i + 3, b + item_end);
    // Restored before the result is checked, so component 1 holds the headword either way.
    entry.Component(1) = set.SavedHead;
    if (after == nullptr) {
      set.NextItem = set.NextGroup;
      set.SubItemsLeft = 0;
      set.PartSubItems = 0;
      return 1;
    }
    set.SubItemsLeft = b[i + 2];
    set.ItemPos = static_cast<std::size_t>(after - b);
    set.PartStart = set.ItemPos;
    set.PartSubItems = set.SubItemsLeft;
    return 0;
  }
}

// The mark is a byte position in the entry buffer; restoring a mark past the group clamps it to
// the group end, which just ends the items.
std::size_t EntryItemMark(const TDictSet& set) { return set.NextItem; }

void SetEntryItemMark(TDictSet& set, std::size_t mark) { set.NextItem = std::min(mark, set.NextGroup); }

// Decodes the next translation at ItemPos into target; a failed decode drops the remaining count
// to 0.
int NextSubItem(TDictSet& set, TDictEntry& target) {
  if (set.SubItemsLeft == 0 || set.RecordEnd == 0) return 1;
  // A translation ends where its part (the headword's or the item's) ends.
  const std::size_t limit = std::min(set.NextItem, set.NextGroup);
  const std::uint8_t* after = DecodeEntrySide(set.Direction, target, set.EntryBuffer + set.ItemPos, set.EntryBuffer + limit);
  if (after == nullptr) {
    set.SubItemsLeft = 0;
    return 1;
  }
  set.SubItemsLeft -= 1;
  set.ItemPos = static_cast<std::size_t>(after - set.EntryBuffer);
  return 0;
}

// Reads the part's first translation header without moving any cursor: bits 0x20, 0x40 and 0x80
// say whether Flag, Level and Mark bytes follow, in that order. Any shortfall gives empty marks.
// Example: header 0xA0 reads Flag then Mark and returns {0, Mark}.
TSideMarks FirstSubItemMarks(const TDictSet& set) {
  if (set.PartSubItems == 0 || set.RecordEnd == 0 || set.EntryBuffer == nullptr) return {};
  const std::uint8_t* pos = set.EntryBuffer + set.PartStart;
  const std::uint8_t* end = set.EntryBuffer + std::min(set.NextItem, set.NextGroup);
  if (pos >= end) return {};
  const std::uint8_t header = *pos++;
  std::uint8_t bytes[3] = {0, 0, 0};  // Flag, Level, Mark, as DecodeEntrySide reads them
  for (int i = 0; i < 3; ++i) {
    if ((header & (0x20u << i)) == 0) continue;
    if (pos >= end) return {};
    bytes[i] = *pos++;
  }
  return {bytes[1], bytes[2]};
}

}  // namespace mireld
