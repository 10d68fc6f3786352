// The rule lexicon's image: the named word lists and tables of data/rules,
// compiled by tools/mkrules (WriteRuleImage) and read by the module once
// (RuleLexicon::Load). Words are in the module's text (German Latin-1, Russian
// Windows-1251); lookups compare whole words, never parts of one. The module
// reaches the lists and tables by name through module/grammar/rule_lexicon.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mireld::rulefile {

// The image, all numbers 32-bit little endian:
//   magic, list count L, table count T,
//   L x (first string, count): a list's words, consecutive and sorted,
//   T x (columns, rows, first cell): rows sorted by their first cell, source
//     order kept among rows of one key; a cell is a string number,
//   cell count, the cells,
//   string count S, S + 1 offsets into the bytes that follow, the bytes.
inline constexpr std::uint32_t kRuleImageMagic = 0x314C524D;  // "MRL1"

class RuleLexicon;

struct Column {
  std::uint16_t index;
};

// One row of a table: its cells as the module's text; an empty cell is "".
class RuleRow {
 public:
  RuleRow(const RuleLexicon* lexicon, const std::uint32_t* cells) : lexicon_(lexicon), cells_(cells) {}
  std::string_view operator[](Column c) const;
  // A column of type case: its digit ('1'..'6').
  char CaseDigit(Column c) const;

 private:
  const RuleLexicon* lexicon_;
  const std::uint32_t* cells_;
};

class RuleRows {
 public:
  class Iterator {
   public:
    Iterator(const RuleLexicon* lexicon, const std::uint32_t* cells, std::uint32_t width)
        : lexicon_(lexicon), cells_(cells), width_(width) {}
    RuleRow operator*() const { return RuleRow(lexicon_, cells_); }
    Iterator& operator++() {
      cells_ += width_;
      return *this;
    }
    bool operator==(const Iterator& o) const { return cells_ == o.cells_; }

   private:
    const RuleLexicon* lexicon_;
    const std::uint32_t* cells_;
    std::uint32_t width_;
  };

  RuleRows() = default;
  RuleRows(const RuleLexicon* lexicon, const std::uint32_t* first, std::size_t count, std::uint32_t width)
      : lexicon_(lexicon), first_(first), count_(count), width_(width) {}
  Iterator begin() const { return Iterator(lexicon_, first_, width_); }
  Iterator end() const { return Iterator(lexicon_, first_ + count_ * width_, width_); }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  RuleRow front() const { return RuleRow(lexicon_, first_); }

 private:
  const RuleLexicon* lexicon_ = nullptr;
  const std::uint32_t* first_ = nullptr;
  std::size_t count_ = 0;
  std::uint32_t width_ = 1;
};

class RuleLexicon {
 public:
  // Reads an image; false with the fault in `error` (and the lexicon empty)
  // when it is not one. The image must outlive the lexicon.
  bool Load(std::span<const std::uint8_t> image, std::string& error);
  // A temporary image would be gone before the lexicon reads it.
  bool Load(std::vector<std::uint8_t>&& image, std::string& error) = delete;

  std::size_t ListCount() const { return lists_.size(); }
  std::size_t TableCount() const { return tables_.size(); }

  bool Contains(std::size_t list, std::string_view word) const;
  // A list's words, sorted.
  std::span<const std::string_view> Words(std::size_t list) const;
  // The rows of a table whose first cell is `key`, in the order the source
  // gives them; all rows without a key.
  RuleRows Rows(std::size_t table, std::string_view key) const;
  RuleRows Rows(std::size_t table) const;
  std::size_t Columns(std::size_t table) const { return tables_.at(table).columns; }

  std::string_view String(std::uint32_t n) const { return strings_[n]; }

 private:
  // Which words a list or a table's keys may hold, by two hashes of a word's
  // length and outer bytes: the rules ask for every word of a sentence, and
  // most are in no list, which the filter tells without a search.
  class KeyFilter {
   public:
    void Add(std::string_view word);
    bool MayHold(std::string_view word) const;

   private:
    std::uint64_t bits_[8] = {};
  };
  struct Table {
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::uint32_t firstCell = 0;
    KeyFilter keys;
  };
  struct List {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    KeyFilter words;
  };
  std::vector<std::string_view> strings_;
  std::vector<List> lists_;
  std::vector<Table> tables_;
  std::vector<std::uint32_t> cells_;
};

// What an image holds, in the order WriteRuleImage lays it out: the strings;
// each list as its first string and count (its words consecutive and
// sorted); each table as its columns, rows and first cell (rows sorted by
// their first cell, the source's order kept among rows of one key); the
// cells, each a string number.
struct RuleImageParts {
  struct Table {
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::uint32_t firstCell = 0;
  };
  std::vector<std::string> strings;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lists;
  std::vector<Table> tables;
  std::vector<std::uint32_t> cells;
};

std::vector<std::uint8_t> WriteRuleImage(const RuleImageParts& parts);

}  // namespace mireld::rulefile
