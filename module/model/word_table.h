// The sentence being translated: a table of up to 100 words, each with a doubly
// linked list of readings (alternative dictionary matches), each reading with one
// entry per member of the match. Every pass of the module works on it in place.
//
// Positions count from 1 (words 1..100, entries 1..8). A position outside those
// bounds is a caller error and throws InternalError; slots above WordCount are
// stale and are never read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/strings/short_string.h"

namespace mireld {

struct TTokenItem;  // formatting items; owned by the format layer

inline constexpr int kMaxWords = 100;
inline constexpr int kMaxEntries = 8;
inline constexpr int kMaxFeaturePairs = 6;

using Code1 = platform::ShortString<1>;
using Code2 = platform::ShortString<2>;
using FormString = platform::ShortString<29>;
using ReadingText = platform::ShortString<80>;

// The "no class" code: one character holding byte 0. It is not the empty string.
inline constexpr char kZeroCodeChars[1] = {'\0'};
inline constexpr std::string_view kZeroCode(kZeroCodeChars, 1);

// One grammatical reading of a form: case digit, gender/number digit.
struct FeaturePair {
  char c[2] = {' ', ' '};
  char Case() const { return c[0]; }
  char Gender() const { return c[1]; }
  bool Blank() const { return c[0] == ' ' && c[1] == ' '; }
  friend bool operator==(const FeaturePair&, const FeaturePair&) = default;
};

struct TReadingEntry {
  FormString Form;
  Code1 Code30;
  Code1 Code32;
  std::uint8_t PrefixIndex = 0;
  char InflVariant = 0;
  char VerbKind = 0;
  char PartKind = 0;
  Code2 ClassCode;
  Code2 SubclassCode;
  std::int16_t FormClass = 0;
  Code2 InflKey0;
  Code2 InflKey1;
  Code2 InflKey2;
  std::uint8_t FeatureCount = 0;
  char TargetCase = 0;
  char TargetGender = 0;
  // 0-based storage; Pair(k) below counts from 1 like the rest of the module.
  std::array<FeaturePair, kMaxFeaturePairs> FeaturePairs{};

  FeaturePair& Pair(int k);
  const FeaturePair& Pair(int k) const;
};
static_assert(std::is_trivially_destructible_v<TReadingEntry>);

struct TReading {
  std::int16_t WordSpan = 0;
  std::uint8_t EntryCount = 0;
  std::uint8_t EntryCount2 = 0;
  ReadingText SourceText;
  ReadingText BaseText;
  Code1 SemCode;
  Code1 WordCode;
  std::array<std::uint8_t, 4> AblautVariants{};
  std::uint8_t EntryTotal = 0;
  TReadingEntry* Entries = nullptr;  // block of EntryTotal entries, entry 1 first
  TReading* Prev = nullptr;
  TReading* Next = nullptr;
};
static_assert(std::is_trivially_destructible_v<TReading>);

struct TWordSlot {
  std::uint8_t ReadingCount = 0;
  std::uint8_t CapCode = 0;
  std::array<TTokenItem*, 8> ItemLists{};
  TReading* FirstReading = nullptr;
};

// The sentence. WordTable[0] is never used so that positions index directly.
extern std::array<TWordSlot, kMaxWords + 1> WordTable;
extern std::int16_t WordCount;
// Reading list the analysis builds for the word being looked up.
extern TReading* WordReadings;
// Shared scratch cursor of some queries; nobody relies on it across calls.
extern TReading* CurReading;
// Direction of the sentence: false German source, true Russian source.
extern bool SourceIsRussian;

// Slot w (1..100); throws InternalError otherwise.
TWordSlot& SlotAt(int w);
// Slot w when it holds a word of the sentence (1..WordCount with a reading
// list); nullptr for a position past the sentence. Throws outside 1..100.
TWordSlot* WordAt(int w);
// First reading of word w, or nullptr when w is past the sentence.
TReading* FirstReadingOf(int w);
// Entry n (1..8) of a reading, or nullptr when the reading has fewer entries.
// Throws InternalError for n outside 1..8.
TReadingEntry* EntryOf(TReading* reading, int n);
const TReadingEntry* EntryOf(const TReading* reading, int n);
// Throws InternalError unless n is 1..8.
void CheckEntryPosition(int n);

// Allocation. A reading comes from the reading pool; its entries are one block.
void InitReading(TReading& reading);
// A fresh reading: Prev set, InitReading applied, `entryTotal` entries (0..8)
// allocated and counted in EntryTotal.
TReading* NewReading(TReading* prev, int entryTotal);
// Gives the reading `total` fresh entries (1..8), freeing any it had.
void AllocateEntries(TReading& reading, int total);
void FreeReading(TReading* reading);  // entries and record

void DeleteReading(int word, TReading*& reading);
void KeepFirstReading(int word);
void FreeReadingList(TReading*& head);
void FreeWordReadingsTail();
void ClearSlotItemLists(int word);

// Frees every word's readings and empties the sentence.
void ClearSentence();

// Cursors over the sentence: status 0 moved, 1 moved into a word whose first
// reading has WordSpan 0, 2 no move possible (cursor unchanged).
void NextEntryStep(std::int16_t word, std::int16_t entry, std::int16_t& newWord,
                   std::int16_t& newEntry, std::int16_t& status);
void PrevEntryStep(std::int16_t word, std::int16_t entry, std::int16_t& newWord,
                   std::int16_t& newEntry, std::int16_t& status);
void NextEntryStep2(std::int16_t word, std::int16_t entry, std::int16_t& newWord,
                    std::int16_t& newEntry, std::int16_t& status);
void PrevEntryStep2(std::int16_t word, std::int16_t entry, std::int16_t& newWord,
                    std::int16_t& newEntry, std::int16_t& status);
void NextEntry(std::int16_t& word, std::int16_t& entry, std::int16_t& status);
void PrevEntry(std::int16_t& word, std::int16_t& entry, std::int16_t& status);
void NextEntry2(std::int16_t& word, std::int16_t& entry, std::int16_t& status);
void PrevEntry2(std::int16_t& word, std::int16_t& entry, std::int16_t& status);
using EntryStepProc = void (*)(std::int16_t&, std::int16_t&, std::int16_t&);

std::uint8_t MinByte(std::uint8_t a, std::uint8_t b);

}  // namespace mireld
