// Inflection tables: UTF-16 text files in the "Tables" folder beside the
// program, one pattern per line as key TAB cell0 TAB cell1 ... A pattern's
// name is cell 0 followed by cell 1; its form endings are cells 1 to the
// last. Tables load on first use and stay for the life of the process; they
// have no lock of their own, every user holds the engine lock.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using InflectionCells = std::vector<std::u16string>;

class InflectionTable {
 public:
  // `folder` empty: the "Tables" folder beside the running program.
  InflectionTable(std::string fileName, int columns, std::string folder = {});

  // Reads the file into rows; any failure marks the table failed for good
  // (rows read so far stay).
  void Load();
  // Adds the row of one line (no line break in it).
  void AddRow(std::u16string_view line);
  // Loads when there are no rows and no earlier load failed.
  void EnsureLoaded();

  // Exact key lookup; null when no row has the key.
  const InflectionCells* FindByKey(std::u16string_view key);
  // Key of the first row, in key order, whose pattern name equals `name`;
  // null when none.
  const std::u16string* FindKeyByPatternName(std::u16string_view name);

  const std::map<std::u16string, InflectionCells>& rows() const { return rows_; }
  bool loadFailed() const { return loadFailed_; }
  const std::string& fileName() const { return fileName_; }
  std::string Path() const;

 private:
  std::map<std::u16string, InflectionCells> rows_;
  std::string fileName_;
  int columns_;
  std::string folder_;
  bool loadFailed_ = false;
};

// The pattern name of a row: cell 0 followed by cell 1.
std::u16string PatternName(const InflectionCells& cells);

// Mode 0: the word ends with one of cells[first..last]; mode 1: begins with
// one; mode 2: always. An empty cell in the range matches any word.
bool RowMatchesWord(std::u16string_view word, const InflectionCells& cells, int first, int last, int mode);

// Pattern names of the rows, in key order, that RowMatchesWord accepts.
std::vector<std::u16string> FindPatternsByEnding(InflectionTable& table, std::u16string_view word, int first,
                                                 int last, int mode);
// Pattern names of every row, in key order.
std::vector<std::u16string> ListAllPatterns(InflectionTable& table);
// Cells of the first row, in key order, whose pattern name is `name`.
bool FindPatternRow(std::u16string_view name, InflectionTable& table, InflectionCells& cells);
// Appends word + cell for cells 1 to the last to `forms` (", " between),
// each form once across calls that share `seen`.
void AppendInflectedForms(std::u16string_view word, std::u16string& forms, std::vector<std::u16string>& seen,
                          const InflectionCells& cells);

extern InflectionTable g_nounPluralTable;
extern InflectionTable g_nounSingularTable;
extern InflectionTable g_nounPluralOnlyTable;
extern InflectionTable g_adjectiveShortTable;

}  // namespace engine
