/*
 * Reads a tab-separated inflection table file into a key-ordered map on first use, and answers
 * lookups by key, by pattern name and by word ending or beginning. Each query goes through
 * EnsureLoaded, which calls Load only while the map is empty and no read has failed. Load splits
 * the text into lines and hands each one to AddRow, which parses the key and cells. The four
 * tables below are process-wide objects that are built at start-up and loaded lazily.
 */
#include "engine/dictionaries/inflection_table.h"

#include <algorithm>
#include <utility>

#include "engine/common/files.h"
#include "platform/files/file_names.h"

namespace engine {

// The column count is the number of cells after cell 0 that every row is padded to, so 7 gives
// rows of at least eight cells.
InflectionTable g_nounPluralTable("Noun_Plural.txt", 7);
InflectionTable g_nounSingularTable("Noun_Singular.txt", 7);
InflectionTable g_nounPluralOnlyTable("Noun_PluralOnly.txt", 7);
InflectionTable g_adjectiveShortTable("Adjective_Short.txt", 4);

InflectionTable::InflectionTable(std::string fileName, int columns, std::string folder)
    : fileName_(std::move(fileName)), columns_(columns), folder_(std::move(folder)) {}

std::string InflectionTable::Path() const {
  // An empty folder means the Tables folder beside the executable. ResolveFileNameCase lets a file
  // be found when its name differs only in letter case, as the tests check.
  std::string folder = folder_.empty() ? GetExeDirectory() + "/Tables" : folder_;
  return platform::ResolveFileNameCase(folder + "/" + fileName_);
}

void InflectionTable::Load() {
  try {
    const std::u16string text = ReadUnicodeTextFile(Path());
    // The flag is cleared only after the read has succeeded. Any exception, from the read or from
    // parsing, lands in the catch and marks the table failed, and rows already added stay.
    loadFailed_ = false;
    std::size_t position = 0;
    // A text that ends in a line feed leaves position equal to size. The npos branch then passes
    // an empty line, which AddRow ignores.
    while (position <= text.size()) {
      const std::size_t lineFeed = text.find(u'\n', position);
      if (lineFeed == std::u16string::npos) {
        AddRow(std::u16string_view(text).substr(position));
        break;
      }
      std::size_t end = lineFeed;
      // Only a carriage return directly before a line feed is stripped; one at the very end of the
      // text stays in the last cell.
      if (end > position && text[end - 1] == u'\r') --end;
      AddRow(std::u16string_view(text).substr(position, end - position));
      position = lineFeed + 1;
    }
  } catch (...) {
    loadFailed_ = true;
  }
}

void InflectionTable::AddRow(std::u16string_view line) {
  if (line.empty()) return;
  std::u16string key;
  bool keyTaken = false;
  std::u16string cell;
  InflectionCells cells;
  for (char16_t c : line) {
    if (c != u'\t') {
      cell.push_back(c);
      continue;
    }
    if (keyTaken) {
      cells.push_back(std::move(cell));
    } else {
      // A line with no tab at all never reaches this check, so it becomes a row under the empty
      // key with the whole line as cell 0.
      if (cell.empty() || cell.front() == u';') return;  // comment or keyless line
      key = std::move(cell);
      keyTaken = true;
    }
    cell.clear();
  }
  cells.push_back(std::move(cell));
  // Rows are padded to columns_ + 1 cells and never truncated. With columns_ 2, "b\tx" gives {x,
  // "", ""}, while a row with five cells keeps all five.
  const std::size_t wanted = columns_ < 0 ? 1 : static_cast<std::size_t>(columns_) + 1;
  if (cells.size() < wanted) cells.resize(wanted);
  rows_.emplace(std::move(key), std::move(cells));  // the first row of a key wins
}

void InflectionTable::EnsureLoaded() {
  // A file that yields no rows, such as one holding only comments, is read again at every use
  // until it yields some.
  if (rows_.empty() && !loadFailed_) Load();
}

const InflectionCells* InflectionTable::FindByKey(std::u16string_view key) {
  EnsureLoaded();
  const auto found = rows_.find(std::u16string(key));
  return found == rows_.end() ? nullptr : &found->second;
}

const std::u16string* InflectionTable::FindKeyByPatternName(std::u16string_view name) {
  EnsureLoaded();
  for (const auto& [key, cells] : rows_) {
    if (PatternName(cells) == name) return &key;
  }
  return nullptr;
}

std::u16string PatternName(const InflectionCells& cells) {
  std::u16string name;
  if (!cells.empty()) name = cells[0];
  if (cells.size() > 1) name += cells[1];
  return name;
}

bool RowMatchesWord(std::u16string_view word, const InflectionCells& cells, int first, int last, int mode) {
  if (mode == 2) return true;
  // A negative first is taken as zero, and indices past the row's cells end the loop, so an
  // out-of-range span never reads outside the vector.
  for (int i = std::max(first, 0); i <= last && static_cast<std::size_t>(i) < cells.size(); ++i) {
    const std::u16string& cell = cells[static_cast<std::size_t>(i)];
    if (cell.empty()) return true;
    if (mode == 0 && word.ends_with(cell)) return true;
    if (mode == 1 && word.starts_with(cell)) return true;
  }
  return false;
}

std::vector<std::u16string> FindPatternsByEnding(InflectionTable& table, std::u16string_view word, int first,
                                                 int last, int mode) {
  table.EnsureLoaded();
  std::vector<std::u16string> names;
  for (const auto& [key, cells] : table.rows()) {
    if (RowMatchesWord(word, cells, first, last, mode)) names.push_back(PatternName(cells));
  }
  return names;
}

std::vector<std::u16string> ListAllPatterns(InflectionTable& table) {
  table.EnsureLoaded();
  std::vector<std::u16string> names;
  for (const auto& [key, cells] : table.rows()) names.push_back(PatternName(cells));
  return names;
}

bool FindPatternRow(std::u16string_view name, InflectionTable& table, InflectionCells& cells) {
  const std::u16string* key = table.FindKeyByPatternName(name);
  if (key == nullptr) return false;
  cells = table.rows().at(*key);
  return true;
}

void AppendInflectedForms(std::u16string_view word, std::u16string& forms, std::vector<std::u16string>& seen,
                          const InflectionCells& cells) {
  // Cell 0 is skipped because it belongs to the pattern name, not to the endings. For word stol
  // and cells {x, "", a, "", om} the forms are stol, stola and stolom, and the second empty cell
  // repeats stol, so it is dropped.
  for (std::size_t i = 1; i < cells.size(); ++i) {
    std::u16string form(word);
    form += cells[i];
    if (std::find(seen.begin(), seen.end(), form) != seen.end()) continue;
    if (!forms.empty()) forms += u", ";
    forms += form;
    seen.push_back(std::move(form));
  }
}

}  // namespace engine
