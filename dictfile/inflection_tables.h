// The Russian inflection tables that lie beside the module: flex0.dat (the
// endings), armoks.dat (paradigm rows for generating Russian forms, German
// source) and armok.dat (ending-to-paradigm rows for analysing Russian words,
// Russian source). Loaded for each translation context from the module's directory and
// freed at its close; the blocks a context allocates are kept in a registry.
//
// A file over a table's capacity, with a string running past its image, a
// negative row count or an ending number that names no loaded ending is
// treated as missing: its table stays empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/strings/short_string.h"

namespace mireld {

struct InflectionTables;

// The general dictionaries' paradigms need more than the sample's: every
// count stays within the files' 16-bit fields.
inline constexpr int kEndingCapacity = 3000;
inline constexpr int kParadigmRowCapacity = 1500;
inline constexpr int kParadigmGroupCapacity = 20;
inline constexpr int kArmokRowCapacity = 12000;
inline constexpr int kParadigmFormCount = 11;
inline constexpr std::size_t kArmoksRecordSize = 30;
inline constexpr std::size_t kArmokRowSize = 8;

// --- Block registry ---

struct TRegisteredBlock {
  void* Pointer = nullptr;
  std::size_t Size = 0;
};

inline constexpr int kBlockListCapacity = 10;

struct TBlockList {
  std::uint16_t Count = 0;
  TRegisteredBlock Entries[kBlockListCapacity] = {};
};

// Appends an entry. False, and nothing recorded, when the list is full: the
// caller still owns the block then.
bool RegisterBlock(TBlockList& list, void* pointer, std::size_t size);
// Frees every non-null block in order and empties the list.
void FreeBlockList(TBlockList& list);

// --- Endings (flex0.dat) ---

// Ending k as Windows-1251 text; empty for a number outside 1..EndingCount.
std::string_view EndingString(const InflectionTables& tables, int k);

// --- Paradigm rows (armoks.dat) ---

struct ParadigmRow {
  platform::ShortString<2> Key;             // paradigm key
  std::uint16_t Forms[kParadigmFormCount];  // ending numbers of forms 1..11, 0 = no such form
  char Selector;                            // tells apart rows of one key
  char Spare;
};

struct ParadigmGroupRecord {
  platform::ShortString<2> Key;
  std::int16_t FirstRow;  // inclusive range of the group's rows
  std::int16_t LastRow;
};

// 1-based; r in 1..ParadigmRowCount, g in 1..ParadigmGroupCount; any other
// position throws InternalError.
const ParadigmRow& ParadigmRowAt(const InflectionTables& tables, int r);
const ParadigmGroupRecord& ParadigmGroupAt(const InflectionTables& tables, int g);

// --- Ending index (armok.dat) ---

// One 8-byte row: class key (string of up to 2), inflection code (string of up
// to 2), then a feature pair of two characters.
struct ArmokRow {
  std::uint8_t Bytes[kArmokRowSize];
  std::string_view Key() const { return {reinterpret_cast<const char*>(Bytes + 1), Bytes[0]}; }
  std::string_view Code() const { return {reinterpret_cast<const char*>(Bytes + 4), Bytes[3]}; }
  char Byte6() const { return static_cast<char>(Bytes[6]); }
  char Byte7() const { return static_cast<char>(Bytes[7]); }
};

// One run of rows sharing an ending, in file order and so by ending string.
struct EndingIndexEntry {
  std::uint16_t Ending;
  std::uint16_t FirstRow;
};

// 1-based; i in 1..ArmokRowCount, k in 1..EndingIndexCount; any other
// position throws InternalError.
const ArmokRow& ArmokRowAt(const InflectionTables& tables, int i);
const EndingIndexEntry& EndingIndexAt(const InflectionTables& tables, int k);

// --- The tables of one context ---

// One answer of the Russian analysis's row search, by its question packed
// into 64 bits (0: no answer kept).
struct RowSearchAnswer {
  std::uint64_t Question = 0;
  std::int32_t Row = 0;
};

// One answer of the search for a Russian ending in the ending index: the
// ending packed into 64 bits (0: no answer kept), whether it is there, and
// its rows.
struct EndingSearchAnswer {
  std::uint64_t Question = 0;
  bool Found = false;
  std::int16_t FirstRow = 0;
  std::int16_t EndRow = 0;
};

struct InflectionTables {
  InflectionTables() = default;
  InflectionTables(const InflectionTables&) = delete;
  InflectionTables& operator=(const InflectionTables&) = delete;
  ~InflectionTables();

  // The tables' own blocks. Every registered block comes from std::malloc and
  // is given back with std::free.
  TBlockList RegisteredBlocks;
  // Number of endings loaded; ending k (1-based) is the k-th string of the file.
  std::int32_t EndingCount = 0;
  // Slots point at the length byte of each string in the flex0.dat image.
  const std::uint8_t** EndingTable = nullptr;
  std::int16_t ParadigmRowCount = 0;
  std::int16_t ParadigmGroupCount = 0;
  std::vector<ParadigmRow> ParadigmRows;
  std::vector<ParadigmGroupRecord> ParadigmGroups;
  std::int16_t ArmokRowCount = 0;
  const ArmokRow* ArmokRows = nullptr;
  // Entries filled in EndingIndex; the ending search must not look past them.
  std::int32_t EndingIndexCount = 0;
  const EndingIndexEntry* EndingIndex = nullptr;
  // Answers of the row search, kept by the search while these tables last:
  // the same few questions come for every word, each hundreds of steps.
  std::vector<RowSearchAnswer> RowSearches;
  // Likewise the Russian form endings synthesis looks up (the answer is the
  // ending's number, 0 for none).
  std::vector<RowSearchAnswer> FormEndings;
  // And the endings the analysis looks for, several per word.
  std::vector<EndingSearchAnswer> EndingSearches;
};

// --- Loading and freeing ---

// Frees what an earlier context left, loads flex0.dat from `directory` (ending
// in "/") and then armok.dat for a Russian source, else armoks.dat. False when
// a file it loads is missing or unreadable; the context goes on either way
// with whatever tables loaded.
bool LoadDataTables(InflectionTables& tables, const std::string& directory, bool russianSource);
// Frees every registered block and the paradigm tables; every table is empty
// afterwards. Safe to call again.
void FreeDataTables(InflectionTables& tables);

}  // namespace mireld
