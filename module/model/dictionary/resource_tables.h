// The two German word tables built into the module as resources of type
// RCDATA: 53, the separable verb particles (`PrefixList`), and 54, the
// stem-vowel alternations of strong verbs (`AlternationTable1`,
// `AlternationTable2`). The images keep Ä Ö Ü ä ö ü ß in the stored form of
// dictionary words; both are turned into engine text (Latin-1) once, at load,
// so that they compare with the words of the text.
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

// Set once by the module's start-up; lives until the module is unloaded.
extern TPrefixList* PrefixList;

// Row r (1..98), 5 bytes: the replaced length, then the pattern numbers of
// variants 1..4. Null until LoadAlternationTable succeeded.
extern const std::uint8_t* AlternationTable1;
// Pattern p (1..73), a string of up to 4 characters padded to 5 bytes, in
// Latin-1. Null until LoadAlternationTable succeeded.
extern const std::uint8_t* AlternationTable2;

// Finds resource 54 and sets both tables; false (tables unset) when it cannot
// be found, locked or is not of its size.
bool LoadAlternationTable();

// Readers of the alternation tables (after LoadAlternationTable).
int AlternationReplacedLength(int row);
// The pattern number of variant v (1..4) of a row; 0 when the variant does not
// exist (stored as 0, or above 200) or names no pattern.
int AlternationVariant(int row, int v);
std::string_view AlternationPattern(int p);

}  // namespace mireld
