/*
 * Loads the inflection tables from a directory: flex0.dat endings always, then armok.dat for a
 * Russian source or armoks.dat otherwise. Ending and armok tables live in malloc blocks recorded
 * in RegisteredBlocks and freed together by FreeDataTables; paradigm tables live in vectors. Each
 * loader publishes its pointers and counts only after the whole file passed. The later loaders
 * check ending numbers against EndingCount, so they rely on LoadEndings having run. Accessors take
 * 1-based positions and throw InternalError outside the loaded counts.
 */
#include "module/model/dictionary/inflection_tables.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "module/model/internal_error.h"
#include "module/model/letters.h"
#include "module/model/word_table.h"
#include "platform/bytes/little_endian.h"
#include "platform/files/run_time_file.h"

namespace mireld {

TBlockList RegisteredBlocks;

std::int32_t EndingCount = 0;
std::int16_t ParadigmRowCount = 0;
std::int16_t ParadigmGroupCount = 0;
std::int16_t ArmokRowCount = 0;
std::int32_t EndingIndexCount = 0;

namespace {

// Read-only open, others may read.
constexpr std::uint16_t kTableFileMode = 0x120;

// Slots of the ending table point at the length byte of each string in the
// flex0.dat image.
const std::uint8_t** g_ending_table = nullptr;
const ArmokRow* g_armok_rows = nullptr;
const EndingIndexEntry* g_ending_index = nullptr;
std::vector<ParadigmRow> g_paradigm_rows;
std::vector<ParadigmGroupRecord> g_paradigm_groups;

std::int16_t I16(const std::uint8_t* p) { return static_cast<std::int16_t>(platform::LoadLe16(p)); }

// A fresh block recorded in the registry; null when it cannot be had or kept.
void* NewRegisteredBlock(std::size_t size) {
  // malloc(0) may return null, so at least one byte is asked for.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) return nullptr;
  // A block the registry cannot hold would never be freed by FreeBlockList, so it is freed here.
  if (!RegisterBlock(RegisteredBlocks, p, size)) {
    std::free(p);
    return nullptr;
  }
  return p;
}

// The whole content of a table file; false when it cannot be opened or read.
bool ReadTableFile(const std::string& directory, const char* name, std::vector<std::uint8_t>& out) {
  platform::RunTimeFile f{};
  const std::string path = directory + name;
  if (platform::OpenFile(f, path, kTableFileMode) != 0) return false;
  bool ok = false;
  const std::int64_t size = platform::FileSize(f);
  if (size >= 0) {
    out.resize(static_cast<std::size_t>(size));
    std::size_t moved = 0;
    // A short read fails the whole file.
    ok = platform::BlockRead(f, out.data(), out.size(), moved) == 0 && moved == out.size();
  }
  platform::CloseFile(f);
  return ok;
}

bool LoadEndings(const std::string& directory) {
  std::vector<std::uint8_t> file;
  if (!ReadTableFile(directory, "flex0.dat", file)) return false;
  auto* table = static_cast<const std::uint8_t**>(NewRegisteredBlock(kEndingCapacity * sizeof(std::uint8_t*)));
  auto* image = static_cast<std::uint8_t*>(NewRegisteredBlock(file.size()));
  // Whichever block was obtained stays registered until the next FreeDataTables.
  if (table == nullptr || image == nullptr) return false;
  if (!file.empty()) std::memcpy(image, file.data(), file.size());

  std::int32_t count = 0;
  // The file is a run of length-prefixed strings: bytes 2,'e','n',1,'e' give two endings, the
  // second starting at position 3.
  for (std::size_t pos = 0; pos < file.size();) {
    const std::size_t len = image[pos];
    if (pos + 1 + len > file.size() || count == kEndingCapacity) return false;
    // Slots point into the copied image; the strings themselves are not copied again.
    table[count++] = image + pos;
    pos += 1 + len;
  }
  g_ending_table = table;
  EndingCount = count;
  return true;
}

bool ValidEndingNumber(int n) { return n >= 1 && n <= EndingCount; }

platform::ShortString<2> KeyAt(const std::uint8_t* p) {
  return platform::ShortString<2>(std::string_view(reinterpret_cast<const char*>(p + 1), p[0]));
}

bool LoadParadigms(const std::string& directory) {
  std::vector<std::uint8_t> file;
  if (!ReadTableFile(directory, "armoks.dat", file)) return false;
  // A trailing partial record is ignored.
  const std::size_t records = file.size() / kArmoksRecordSize;
  if (records > static_cast<std::size_t>(kParadigmRowCapacity)) return false;

  std::vector<ParadigmRow> rows;
  std::vector<ParadigmGroupRecord> groups;
  rows.reserve(records);
  platform::ShortString<2> current_group;
  for (std::size_t i = 0; i < records; ++i) {
    const std::uint8_t* rec = file.data() + i * kArmoksRecordSize;
    // The length bytes of both keys must be at most 2 to fit ShortString<2>.
    if (rec[0] > 2 || rec[27] > 2) return false;
    const auto group_key = KeyAt(rec + 27);
    const auto row_no = static_cast<std::int16_t>(rows.size() + 1);
    // Adjacent rows with equal group keys form one group: keys A,A,B give A rows 1..2 and B rows
    // 3..3.
    if (group_key != current_group) {
      if (groups.size() == static_cast<std::size_t>(kParadigmGroupCapacity)) return false;
      if (!groups.empty()) groups.back().LastRow = static_cast<std::int16_t>(row_no - 1);
      groups.push_back({group_key, row_no, row_no});
      current_group = group_key;
    }
    ParadigmRow row{};
    row.Key = KeyAt(rec);
    for (int k = 0; k < kParadigmFormCount; ++k) {
      // Forms start at offset 3, two bytes each; 0 means no form, anything else must be a loaded
      // ending number.
      row.Forms[k] = platform::LoadLe16(rec + 3 + 2 * k);
      if (row.Forms[k] != 0 && !ValidEndingNumber(row.Forms[k])) return false;
    }
    row.Selector = static_cast<char>(rec[25]);
    row.Spare = static_cast<char>(rec[26]);
    rows.push_back(row);
  }
  // Only a group that was opened is closed: an empty file has none.
  if (!groups.empty()) groups.back().LastRow = static_cast<std::int16_t>(rows.size());

  g_paradigm_rows = std::move(rows);
  g_paradigm_groups = std::move(groups);
  ParadigmRowCount = static_cast<std::int16_t>(g_paradigm_rows.size());
  ParadigmGroupCount = static_cast<std::int16_t>(g_paradigm_groups.size());
  return true;
}

bool LoadArmok(const std::string& directory) {
  std::vector<std::uint8_t> file;
  if (!ReadTableFile(directory, "armok.dat", file) || file.size() < 2) return false;
  const int n = I16(file.data());
  if (n < 0 || n > kArmokRowCapacity) return false;
  const std::size_t count = static_cast<std::size_t>(n);
  // Layout is the count, then count rows of kArmokRowSize bytes, then count 16-bit ending numbers.
  if (file.size() < 2 + (kArmokRowSize + 2) * count) return false;

  auto* index = static_cast<EndingIndexEntry*>(NewRegisteredBlock(kEndingCapacity * sizeof(EndingIndexEntry)));
  auto* rows = static_cast<ArmokRow*>(NewRegisteredBlock(kArmokRowSize * count));
  if (index == nullptr || rows == nullptr) return false;
  if (count > 0) std::memcpy(rows, file.data() + 2, kArmokRowSize * count);

  const std::uint8_t* endings = file.data() + 2 + kArmokRowSize * count;
  std::int32_t runs = 0;
  int previous = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (rows[i].Bytes[0] > 2 || rows[i].Bytes[3] > 2) return false;
    const int ending = I16(endings + 2 * i);
    // With no endings loaded EndingCount is 0, so any row fails here.
    if (!ValidEndingNumber(ending)) return false;
    // One index entry per run of equal endings, holding the ending and its first row: endings
    // 5,5,7 give {5,1} and {7,3}.
    if (i == 0 || ending != previous) {
      if (runs == kEndingCapacity) return false;
      index[runs++] = {static_cast<std::uint16_t>(ending), static_cast<std::uint16_t>(i + 1)};
    }
    previous = ending;
  }
  g_armok_rows = rows;
  g_ending_index = index;
  ArmokRowCount = static_cast<std::int16_t>(count);
  EndingIndexCount = runs;
  return true;
}

}  // namespace

bool RegisterBlock(TBlockList& list, void* pointer, std::size_t size) {
  if (list.Count >= kBlockListCapacity) return false;
  list.Entries[list.Count++] = {pointer, size};
  return true;
}

void FreeBlockList(TBlockList& list) {
  for (int i = 0; i < list.Count && i < kBlockListCapacity; ++i) {
    std::free(list.Entries[i].Pointer);
    list.Entries[i] = {};
  }
  list.Count = 0;
}

std::string_view EndingString(int k) {
  // Empty until the ending table is loaded.
  if (!ValidEndingNumber(k) || g_ending_table == nullptr) return {};
  const std::uint8_t* s = g_ending_table[k - 1];
  return {reinterpret_cast<const char*>(s + 1), s[0]};
}

// A position outside the loaded table is a caller error.
const ParadigmRow& ParadigmRowAt(int r) {
  if (r < 1 || r > ParadigmRowCount) throw InternalError("paradigm row out of range");
  return g_paradigm_rows[static_cast<std::size_t>(r - 1)];
}

const ParadigmGroupRecord& ParadigmGroupAt(int g) {
  if (g < 1 || g > ParadigmGroupCount) throw InternalError("paradigm group out of range");
  return g_paradigm_groups[static_cast<std::size_t>(g - 1)];
}

const ArmokRow& ArmokRowAt(int i) {
  if (i < 1 || i > ArmokRowCount) throw InternalError("armok row out of range");
  return g_armok_rows[i - 1];
}

const EndingIndexEntry& EndingIndexAt(int k) {
  if (k < 1 || k > EndingIndexCount) throw InternalError("ending index entry out of range");
  return g_ending_index[k - 1];
}

bool LoadDataTables(const std::string& directory, bool russianSource) {
  // Frees first so no table of an earlier load survives next to the new ones.
  FreeDataTables();
  // Each loader publishes its table only once the whole file has passed, so
  // a refused file leaves its table empty.
  const bool endings = LoadEndings(directory);
  const bool rest = russianSource ? LoadArmok(directory) : LoadParadigms(directory);
  return endings && rest;
}

void FreeDataTables() {
  FreeBlockList(RegisteredBlocks);
  g_ending_table = nullptr;
  g_armok_rows = nullptr;
  g_ending_index = nullptr;
  EndingCount = 0;
  ArmokRowCount = 0;
  EndingIndexCount = 0;
  // Swapping with an empty vector releases the capacity as well.
  std::vector<ParadigmRow>().swap(g_paradigm_rows);
  std::vector<ParadigmGroupRecord>().swap(g_paradigm_groups);
  ParadigmRowCount = 0;
  ParadigmGroupCount = 0;
}

}  // namespace mireld
