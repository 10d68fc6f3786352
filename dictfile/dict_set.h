// The dictionaries a context consults, in the caller's order (user and
// technical dictionaries first, the general dictionary last), and the small
// API through which the analyses find headwords and walk entry records.
//
// Calling order: LookupInSlot; for each result ReadEntry; then FirstEntryItem
// (one group each), after each the headword's translations by NextSubItem,
// then NextEntryItem with its translations by NextSubItem, until 1.
#pragma once

#include <array>
#include <vector>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dictfile/btree_index.h"
#include "dictfile/dict_entry.h"
#include "dictfile/entry_file.h"
#include "dictfile/lookup_cache.h"

namespace mireld {

class TStreamObj;
class TDiskStream;

inline constexpr int kMaxDictionaries = 8;
inline constexpr std::size_t kLookupResults = 40;

struct TDictSlot {
  TBTree Index;
  TDiskStream* DicFile = nullptr;
  EntryFileImage DicImage;  // DicFile's records, read once each per context
  TStreamObj* IndexStream = nullptr;   // the index's copy in memory, or its disk stream
  std::unique_ptr<IndexStore> Pages;  // how the B-tree reaches IndexStream
  bool PagesCopied = false;            // Pages is the index's copy in memory
  LookupCache Lookups;  // only for an index copy, which nothing changes
};

// The source side of a phrase item as NextEntryItem decoded it, kept with
// the bytes it came from: the phrases of common words are walked at every
// occurrence, and a kept item is taken only when its bytes are the same.
struct TDecodedItem {
  static constexpr std::size_t kMaxBytes = 48;
  std::uint8_t ByteCount = 0;  // 0: nothing kept
  std::uint8_t Direction = 0;
  std::array<std::uint8_t, kMaxBytes> Bytes{};
  std::uint8_t Flag = 0;
  std::uint8_t Level = 0;
  std::uint8_t Mark = 0;
  std::uint8_t ComponentCount = 0;
  std::array<TDictComponent, kMaxComponents - 1> Members{};  // components 2 on
};

struct TDictSet {
  TDictSet() = default;
  TDictSet(const TDictSet&) = delete;
  TDictSet& operator=(const TDictSet&) = delete;
  ~TDictSet() { delete[] EntryBuffer; }

  std::uint8_t Count = 0;      // slots 1..Count are open
  std::uint8_t Direction = 0;  // kGermanSource or kRussianSource
  std::array<TDictSlot, kMaxDictionaries> Slots;

  // The block that holds the entry record last read. Null until
  // AllocateEntryBuffer; the context frees it when it closes.
  std::uint8_t* EntryBuffer = nullptr;
  // Iteration over the record in EntryBuffer (one at a time for the whole set);
  // positions are byte offsets into EntryBuffer.
  std::uint8_t SubItemsLeft = 0;
  std::size_t ItemPos = 0;
  std::size_t NextGroup = 0;
  std::size_t NextItem = 0;
  std::size_t RecordEnd = 0;  // 0: nothing to walk
  std::size_t PartStart = 0;   // the current headword's or item's first translation
  std::uint8_t PartSubItems = 0;  // and how many it has
  TDictComponent SavedHead;
  // Decoded phrase items, by a hash of their first bytes; made on first use.
  std::vector<TDecodedItem> DecodedItems;

  TDictSlot& Slot(int k) { return Slots.at(static_cast<std::size_t>(k - 1)); }
};

using DictionaryPaths = std::array<std::string, kMaxDictionaries>;

void InitDictSet(TDictSet& set);
bool AllocateEntryBuffer(TDictSet& set);
void FreeEntryBuffer(TDictSet& set);
// Opens the dictionaries of paths 1..8 up to the first empty one. FALSE at the
// first failure, whose status is left in `status` (Count = the dictionaries
// opened before it). The user slot number has no effect. With `noIndexLock`
// the indexes are copied without locking them.
bool OpenDictSet(TDictSet& set, const DictionaryPaths& paths, int userSlot, std::int16_t& status,
                 std::uint8_t direction, bool noIndexLock = false);
void CloseDictSet(TDictSet& set);

// 0; or the entry file's status (1 no memory, 5 access denied, 2 other);
// -2 the index cannot be opened, read or used; -3 it cannot be locked.
std::int16_t OpenDictionarySlot(TDictSlot& slot, std::string_view base, std::uint8_t direction,
                                bool noIndexLock = false);
void CloseDictionarySlot(TDictSlot& slot);

// Headwords of dictionary `slot` (1..Count) that begin `word` (engine text;
// the first 40 characters count), longest first: covered length in the top
// byte, record offset in the low 24 bits. At most kLookupResults.
std::uint8_t LookupInSlot(TDictSet& set, std::string_view word, int slot, std::uint32_t* results);

// Reads the record into EntryBuffer: 0, or -1 for a flagged or unreadable
// record, after which the walk yields nothing. An entry file the system
// fails to read throws EntryFileReadError naming the slot.
int ReadEntry(TDictSet& set, std::uint32_t offset, int slot);
// The next group: its headword with its codes as component 1. 1 at the end.
int FirstEntryItem(TDictSet& set, TDictEntry& entry);
// The group's next phrase item, its words as components 2..; component 1 is
// the group's headword again. 1 at the group's end.
int NextEntryItem(TDictSet& set, TDictEntry& entry);
// Where the walk over the group's phrase items stands (the item the next
// NextEntryItem takes), to come back to: after SetEntryItemMark(set, mark)
// NextEntryItem takes that item again. A mark past the group's items ends
// the walk.
std::size_t EntryItemMark(const TDictSet& set);
void SetEntryItemMark(TDictSet& set, std::size_t mark);
// The current headword's or item's next translation. 1 when none is left.
int NextSubItem(TDictSet& set, TDictEntry& target);

// The Level and Mark of the current headword's or item's first translation,
// however many NextSubItem has taken; read from its header alone, without
// decoding it. 0 and 0 when it has none.
struct TSideMarks {
  std::uint8_t Level = 0;
  std::uint8_t Mark = 0;
};
TSideMarks FirstSubItemMarks(const TDictSet& set);

}  // namespace mireld
