// The two German word tables built into the module as resources of type
// RCDATA: 53, the separable verb particles (`PrefixList`), and 54, the
// stem-vowel alternations of strong verbs (`AlternationTable1` and
// `AlternationTable2`, the rows and patterns of TAlternationTable). The images
// keep Ä Ö Ü ä ö ü ß in the stored form of dictionary words; both are turned
// into engine text (Latin-1) once, when first used, so that they compare with
// the words of the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mireld {

inline constexpr int kPrefixResourceId = 53;
inline constexpr int kAlternationResourceId = 54;
inline constexpr std::size_t kPrefixImageSize = 3302;
inline constexpr std::size_t kAlternationImageSize = 857;

inline constexpr int kPrefixEntryCount = 254;
inline constexpr std::size_t kPrefixEntryWidth = 12;
inline constexpr int kAlternationRowCount = 98;
inline constexpr std::size_t kAlternationRowWidth = 5;
inline constexpr int kAlternationPatternCount = 73;
inline constexpr std::size_t kAlternationPatternWidth = 5;

// The images as they are compiled in, for tests and tools.
const std::uint8_t* PrefixResourceImage();
const std::uint8_t* AlternationResourceImage();

class TPrefixList {
 public:
  TPrefixList();
  virtual ~TPrefixList() = default;

  // Entry k (1..254) in Latin-1; empty for an unused entry or k out of range.
  std::string_view Entry(int k) const;
  bool IsUsed(int k) const;
  // The entry number at sort position j (1..254), smallest string first,
  // unused entries last; 0 for j out of range.
  int SortedEntry(int j) const;
  // Binary search over the used entries; the entry number, or 0.
  int Find(std::string_view s) const;

  // Copies the entries and the sort index out of a resource image, turning
  // the entries into Latin-1 and sorting the index again in that text.
  void LoadFrom(const std::uint8_t* image);

 private:
  std::uint8_t entries_[kPrefixEntryCount * kPrefixEntryWidth];
  std::uint8_t sort_index_[kPrefixEntryCount];
  int used_count_ = 0;
};

// A new list filled from resource 53 of the module; a list with every entry
// unused when the resource cannot be found.
TPrefixList* CreatePrefixList();

// Resource 54: row r (1..98), 5 bytes: the replaced length, then the pattern
// numbers of variants 1..4; pattern p (1..73), a string of up to 4 characters
// padded to 5 bytes, turned into Latin-1. Empty until loaded.
class TAlternationTable {
 public:
  // From a resource image; false (and empty) when its first part is not of
  // the expected size.
  bool LoadFrom(const std::uint8_t* image);
  bool Loaded() const { return rows_ != nullptr; }

  int ReplacedLength(int row) const;
  // The pattern number of variant v (1..4) of a row; 0 when the variant does
  // not exist (stored as 0, or above 200) or names no pattern.
  int Variant(int row, int v) const;
  std::string_view Pattern(int p) const;

 private:
  const std::uint8_t* rows_ = nullptr;  // inside the module's resource
  std::uint8_t patterns_[kAlternationPatternCount * kAlternationPatternWidth] = {};
};

// Finds resource 54 and loads `table` from it; false (table empty) when it
// cannot be found, locked or is not of its size.
bool LoadAlternationTable(TAlternationTable& table);

// The two tables every context reads. Built from the module's resources at
// their first use and never changed afterwards, so contexts share them.
const TPrefixList& SeparablePrefixes();
const TAlternationTable& StemAlternations();

// Readers of StemAlternations().
int AlternationReplacedLength(int row);
int AlternationVariant(int row, int v);
std::string_view AlternationPattern(int p);

}  // namespace mireld
