/*
 * Loads the inflection table files into an InflectionTables and answers 1-based lookups into them.
 * Each file is read whole into a vector and checked record by record; only when every record
 * passes does its loader set the table's pointers and counts, so a refused file leaves that table
 * as FreeDataTables left it. The endings image, its pointer table, the armok rows and the ending
 * index live in malloc blocks kept in the registry, while paradigm rows and groups are vectors.
 * Endings must load first, because the other two loaders check each ending number against
 * EndingCount.
 */
#include "dictfile/inflection_tables.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dictfile/internal_error.h"
#include "platform/bytes/little_endian.h"
#include "platform/files/run_time_file.h"

namespace mireld {

namespace {

// Read-only open, others may read.
constexpr std::uint16_t kTableFileMode = 0x120;

// Reads a signed little-endian 16-bit value, so a count field of 0xFFFF comes back as -1.
std::int16_t I16(const std::uint8_t* p) { return static_cast<std::int16_t>(platform::LoadLe16(p)); }

// A fresh block recorded in the registry; null when it cannot be had or kept.
void* NewRegisteredBlock(InflectionTables& tables, std::size_t size) {
  // A zero-size request asks for one byte, since malloc(0) may return null, which would look like
  // a failure for an empty file.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) return nullptr;
  // A full registry cannot keep the block, so it is given back here instead of being left without
  // an owner.
  if (!RegisterBlock(tables.RegisteredBlocks, p, size)) {
    std::free(p);
    return nullptr;
  }
  return p;
}

// The whole content of a table file; false when it cannot be opened or read.
bool ReadTableFile(const std::string& directory, const char* name, std::vector<std::uint8_t>& out) {
  platform::RunTimeFile f{};
  // The directory is joined to the name as is, so it must end in a separator.
  const std::string path = directory + name;
  if (platform::OpenFile(f, path, kTableFileMode) != 0) return false;
  bool ok = false;
  const std::int64_t size = platform::FileSize(f);
  if (size >= 0) {
    out.resize(static_cast<std::size_t>(size));
    std::size_t moved = 0;
    // A short read counts as a failure just as an error code does.
    ok = platform::BlockRead(f, out.data(), out.size(), moved) == 0 && moved == out.size();
  }
  // Closed on every path once opened, whether or not the size and read succeed.
  platform::CloseFile(f);
  return ok;
}

bool LoadEndings(InflectionTables& tables, const std::string& directory) {
  std::vector<std::uint8_t> file;
  if (!ReadTableFile(directory, "flex0.dat", file)) return false;
  // The pointer table is sized for the capacity, not the file's count. Both blocks stay registered
  // even when a later check refuses the file, until FreeDataTables frees them.
  auto* table = static_cast<const std::uint8_t**>(NewRegisteredBlock(tables, kEndingCapacity * sizeof(std::uint8_t*)));
  auto* image = static_cast<std::uint8_t*>(NewRegisteredBlock(tables, file.size()));
  if (table == nullptr || image == nullptr) return false;
  // The copy is skipped for an empty file, whose data() may be null.
  if (!file.empty()) std::memcpy(image, file.data(), file.size());

  std::int32_t count = 0;
  for (std::size_t pos = 0; pos < file.size();) {
    const std::size_t len = image[pos];
    // Refuses a length byte that runs past the file and any string past the capacity. Example:
    // bytes 02 'a' 'b' 05 'x' give ending 1, then a length of 5 at position 3, and 3 + 1 + 5 = 9
    // exceeds the 5-byte file.
    if (pos + 1 + len > file.size() || count == kEndingCapacity) return false;
    // Slot k - 1 points at the length byte of ending k inside the copied image, so EndingString
    // reads straight from it.
    table[count++] = image + pos;
    pos += 1 + len;
  }
  tables.EndingTable = table;
  tables.EndingCount = count;
  return true;
}

bool ValidEndingNumber(const InflectionTables& tables, int n) { return n >= 1 && n <= tables.EndingCount; }

// Reads a length byte and that many following bytes; callers check first that the length is at
// most 2.
platform::ShortString<2> KeyAt(const std::uint8_t* p) {
  return platform::ShortString<2>(std::string_view(reinterpret_cast<const char*>(p + 1), p[0]));
}

bool LoadParadigms(InflectionTables& tables, const std::string& directory) {
  std::vector<std::uint8_t> file;
  if (!ReadTableFile(directory, "armoks.dat", file)) return false;
  // Each record is 30 bytes; trailing bytes short of a whole record are ignored.
  const std::size_t records = file.size() / kArmoksRecordSize;
  if (records > static_cast<std::size_t>(kParadigmRowCapacity)) return false;

  std::vector<ParadigmRow> rows;
  std::vector<ParadigmGroupRecord> groups;
  rows.reserve(records);
  platform::ShortString<2> current_group;
  for (std::size_t i = 0; i < records; ++i) {
    const std::uint8_t* rec = file.data() + i * kArmoksRecordSize;
    // Bytes 0 and 27 are the length bytes of the row key and the group key, each with room for two
    // characters.
    if (rec[0] > 2 || rec[27] > 2) return false;
    const auto group_key = KeyAt(rec + 27);
    const auto row_no = static_cast<std::int16_t>(rows.size() + 1);
    // Consecutive records with one group key form a group; a change of key closes the open group
    // at the previous row and opens one at this row, so a key seen again after another opens a new
    // group.
    if (group_key != current_group) {
      if (groups.size() == static_cast<std::size_t>(kParadigmGroupCapacity)) return false;
      // Rows are 1-based: the row about to be added is rows.size() + 1.
      if (!groups.empty()) groups.back().LastRow = static_cast<std::int16_t>(row_no - 1);
      groups.push_back({group_key, row_no, row_no});
      current_group = group_key;
    }
    ParadigmRow row{};
    row.Key = KeyAt(rec);
    for (int k = 0; k < kParadigmFormCount; ++k) {
      // Forms are 11 little-endian 16-bit ending numbers at bytes 3 to 24; 0 means no form, any
      // other value must name a loaded ending.
      row.Forms[k] = platform::LoadLe16(rec + 3 + 2 * k);
      if (row.Forms[k] != 0 && !ValidEndingNumber(tables, row.Forms[k])) return false;
    }
    row.Selector = static_cast<char>(rec[25]);
    row.Spare = static_cast<char>(rec[26]);
    rows.push_back(row);
  }
  // Only a group that was opened is closed: an empty file has none.
  if (!groups.empty()) groups.back().LastRow = static_cast<std::int16_t>(rows.size());

  tables.ParadigmRows = std::move(rows);
  tables.ParadigmGroups = std::move(groups);
  tables.ParadigmRowCount = static_cast<std::int16_t>(tables.ParadigmRows.size());
  tables.ParadigmGroupCount = static_cast<std::int16_t>(tables.ParadigmGroups.size());
  return true;
}

bool LoadArmok(InflectionTables& tables, const std::string& directory) {
  std::vector<std::uint8_t> file;
  // The file must hold at least its 2-byte row count.
  if (!ReadTableFile(directory, "armok.dat", file) || file.size() < 2) return false;
  const int n = I16(file.data());
  if (n < 0 || n > kArmokRowCapacity) return false;
  const std::size_t count = static_cast<std::size_t>(n);
  // The file holds the count, count rows of 8 bytes, then count 16-bit ending numbers. Example: a
  // count of 2 needs 2 + 10 * 2 = 22 bytes.
  if (file.size() < 2 + (kArmokRowSize + 2) * count) return false;

  auto* index = static_cast<EndingIndexEntry*>(NewRegisteredBlock(tables, kEndingCapacity * sizeof(EndingIndexEntry)));
  auto* rows = static_cast<ArmokRow*>(NewRegisteredBlock(tables, kArmokRowSize * count));
  if (index == nullptr || rows == nullptr) return false;
  // Rows are copied before they are checked; the block is only published once every row passes.
  if (count > 0) std::memcpy(rows, file.data() + 2, kArmokRowSize * count);

  const std::uint8_t* endings = file.data() + 2 + kArmokRowSize * count;
  std::int32_t runs = 0;
  int previous = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Bytes 0 and 3 are the key and code length bytes, each with room for two characters.
    if (rows[i].Bytes[0] > 2 || rows[i].Bytes[3] > 2) return false;
    const int ending = I16(endings + 2 * i);
    if (!ValidEndingNumber(tables, ending)) return false;
    // A run of consecutive rows with one ending number gets one index entry holding its first
    // 1-based row. Example: endings 5, 5, 2, 7, 7 give {5, 1}, {2, 3}, {7, 4}.
    if (i == 0 || ending != previous) {
      // More runs than the index holds refuse the file.
      if (runs == kEndingCapacity) return false;
      index[runs++] = {static_cast<std::uint16_t>(ending), static_cast<std::uint16_t>(i + 1)};
    }
    previous = ending;
  }
  tables.ArmokRows = rows;
  tables.EndingIndex = index;
  tables.ArmokRowCount = static_cast<std::int16_t>(count);
  tables.EndingIndexCount = runs;
  return true;
}

}  // namespace

bool RegisterBlock(TBlockList& list, void* pointer, std::size_t size) {
  // The count is checked before writing, so a full list records nothing and the caller keeps the
  // block.
  if (list.Count >= kBlockListCapacity) return false;
  list.Entries[list.Count++] = {pointer, size};
  return true;
}

void FreeBlockList(TBlockList& list) {
  // The bound on the capacity keeps a count larger than the array from indexing past it; each slot
  // is reset after its block is freed.
  for (int i = 0; i < list.Count && i < kBlockListCapacity; ++i) {
    std::free(list.Entries[i].Pointer);
    list.Entries[i] = {};
  }
  list.Count = 0;
}

std::string_view EndingString(const InflectionTables& tables, int k) {
  // The view points into the endings image and is valid only until FreeDataTables.
  if (!ValidEndingNumber(tables, k) || tables.EndingTable == nullptr) return {};
  const std::uint8_t* s = tables.EndingTable[k - 1];
  return {reinterpret_cast<const char*>(s + 1), s[0]};
}

// A position outside the loaded table is a caller error.
const ParadigmRow& ParadigmRowAt(const InflectionTables& tables, int r) {
  if (r < 1 || r > tables.ParadigmRowCount) throw InternalError("paradigm row out of range");
  return tables.ParadigmRows[static_cast<std::size_t>(r - 1)];
}

const ParadigmGroupRecord& ParadigmGroupAt(const InflectionTables& tables, int g) {
  if (g < 1 || g > tables.ParadigmGroupCount) throw InternalError("paradigm group out of range");
  return tables.ParadigmGroups[static_cast<std::size_t>(g - 1)];
}

const ArmokRow& ArmokRowAt(const InflectionTables& tables, int i) {
  if (i < 1 || i > tables.ArmokRowCount) throw InternalError("armok row out of range");
  return tables.ArmokRows[i - 1];
}

const EndingIndexEntry& EndingIndexAt(const InflectionTables& tables, int k) {
  if (k < 1 || k > tables.EndingIndexCount) throw InternalError("ending index entry out of range");
  return tables.EndingIndex[k - 1];
}

// Destruction frees every registered block even when FreeDataTables was never called.
InflectionTables::~InflectionTables() { FreeDataTables(*this); }

bool LoadDataTables(InflectionTables& tables, const std::string& directory, bool russianSource) {
  FreeDataTables(tables);
  // Each loader publishes its table only once the whole file has passed, so
  // a refused file leaves its table empty.
  const bool endings = LoadEndings(tables, directory);
  // The second loader runs even when flex0.dat fails, but EndingCount is then 0 and any nonzero
  // ending number refuses its file.
  const bool rest = russianSource ? LoadArmok(tables, directory) : LoadParadigms(tables, directory);
  return endings && rest;
}

void FreeDataTables(InflectionTables& tables) {
  FreeBlockList(tables.RegisteredBlocks);
  tables.EndingTable = nullptr;
  tables.ArmokRows = nullptr;
  tables.EndingIndex = nullptr;
  tables.EndingCount = 0;
  tables.ArmokRowCount = 0;
  tables.EndingIndexCount = 0;
  // Swapping with empty vectors gives back their storage, which clear alone would keep.
  std::vector<ParadigmRow>().swap(tables.ParadigmRows);
  std::vector<ParadigmGroupRecord>().swap(tables.ParadigmGroups);
  // The kept search answers belong to the freed tables and are dropped with them.
  std::vector<RowSearchAnswer>().swap(tables.RowSearches);
  std::vector<RowSearchAnswer>().swap(tables.FormEndings);
  std::vector<EndingSearchAnswer>().swap(tables.EndingSearches);
  tables.ParadigmRowCount = 0;
  tables.ParadigmGroupCount = 0;
}

}  // namespace mireld
