/*
 * Checks the compiled-in images byte by byte against their layout, then the prefix list and the
 * alternation table as the module loads them in Latin-1, then how both behave when their resources
 * are gone. The last test unregisters both resources and registers them again at its end, so later
 * code in the same process still finds them.
 */
#include "dictfile/resource_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/module/library.h"
#include "platform/resources/resources.h"
#include "platform/strings/literals.h"

namespace mireld {
namespace {

// Latin-1 byte strings of words with umlauts and ß, for comparison with what the loaded tables
// return.
constexpr auto kVorueber = platform::latin1("vorüber");
constexpr auto kUebrig = platform::latin1("übrig");
constexpr auto kUeber = platform::latin1("über");
constexpr auto kGegenueber = platform::latin1("gegenüber");
constexpr auto kGross = platform::latin1("groß");
constexpr auto kWeiss = platform::latin1("weiß");
constexpr auto kAessz = platform::latin1("äß");
constexpr auto kIessz = platform::latin1("ieß");
constexpr auto kAe = platform::latin1("Ä");

// --- The compiled-in images keep the stored form ---

TEST(ResourceTablesTest, ImagesHaveTheirLayout) {
  // The images live in this module, so the module handle is taken from the address of one of them.
  const HMODULE module = platform::ModuleHandleOf(PrefixResourceImage());
  const struct {
    int id;
    DWORD size;
  } resources[] = {{53, 3302}, {54, 857}};
  for (const auto& r : resources) {
    HRSRC res = FindResourceA(module, MAKEINTRESOURCEA(static_cast<WORD>(r.id)), RT_RCDATA);
    ASSERT_NE(res, nullptr) << r.id;
    EXPECT_EQ(SizeofResource(module, res), r.size) << r.id;
  }

  const std::uint8_t* prefixes = PrefixResourceImage();
  // Entry 6, vorüber: ü at 0xF7.
  const std::uint8_t vorueber[] = {7, 'v', 'o', 'r', 0xF7, 'b', 'e', 'r', 0, 0, 0, 0};
  // Entry 6 occupies bytes 60..71, and its padding bytes are zero.
  EXPECT_EQ(std::string(prefixes + 5 * 12, prefixes + 6 * 12), std::string(std::begin(vorueber), std::end(vorueber)));
  // Entry 9 is unused: 0xFF 0xFF and ten zero bytes.
  EXPECT_EQ(std::string(prefixes + 8 * 12, prefixes + 9 * 12), std::string("\xFF\xFF") + std::string(10, '\0'));
  // The sort index ends with the unused entries; übrig is the greatest used one.
  const std::uint8_t* index = prefixes + 3048;
  // The last index position holds entry 59, so the unused entries sit at the end in number order.
  EXPECT_EQ(index[253], 59);  // the unused entry with the greatest number
  int used = 0;
  while (used < 254 && prefixes[(index[used] - 1) * 12] != 0xFF) ++used;
  // used counts the leading sort positions that hold used entries, and the last of them must be
  // entry 254.
  EXPECT_EQ(index[used - 1], 254);
  // Entry 254 begins with a stored-form byte, which orders above the plain letters in the
  // compile-time sort.
  EXPECT_EQ(prefixes[253 * 12 + 1], 0xF7);

  const std::uint8_t* alternations = AlternationResourceImage();
  // This is the little-endian length of the row part: 98 rows of 5 bytes.
  EXPECT_EQ(alternations[0] | (alternations[1] << 8), 490);
  const std::uint8_t row2[] = {3, 1, 2, 0, 2};
  EXPECT_EQ(std::string(alternations + 2 + 5, alternations + 2 + 10), std::string(std::begin(row2), std::end(row2)));
  // Pattern 1, äß, at 0xF5 0xF8; pattern 73, ss, is the last.
  const std::uint8_t* patterns = alternations + 2 + 490;
  EXPECT_EQ(std::string(patterns, patterns + 5), std::string("\x02\xF5\xF8\0\0", 5));
  EXPECT_EQ(std::string(patterns + 72 * 5, patterns + 73 * 5), std::string("\x02ss\0\0", 5));
}

// --- The prefix list as the module reads it, in Latin-1 ---

TEST(ResourceTablesTest, PrefixSearch) {
  // Unlike SeparablePrefixes, each call returns a new list that the test must delete.
  TPrefixList* list = CreatePrefixList();
  const struct {
    std::string word;
    int entry;
  } cases[] = {
      {"ab", 64},           {"zwischen", 251},    {kUebrig.str(), 254}, {kUeber.str(), 99},
      {kVorueber.str(), 6}, {kGross.str(), 148},  {kWeiss.str(), 242},  {"weis", 241},
      {"heilig", 154},      // equal entries: the smaller number
      {kGegenueber.str(), 117},
      {"dazwishen", 113},   {"a", 0},             {"", 0},              {"abe", 0},
      {"zz", 0},            {platform::latin1("üz").str(), 0},      {"\xFF\xFF", 0},
      {"AB", 0},  // no case folding
  };
  // The misses include a prefix of an entry, strings past the last entry, the unused marker bytes
  // and upper case.
  for (const auto& c : cases) EXPECT_EQ(list->Find(c.word), c.entry) << c.word;

  EXPECT_EQ(list->Entry(6), kVorueber.view());
  EXPECT_EQ(list->Entry(9), "");
  EXPECT_FALSE(list->IsUsed(9));
  EXPECT_TRUE(list->IsUsed(254));
  EXPECT_EQ(list->Entry(0), "");
  EXPECT_EQ(list->Entry(255), "");
  // Used entries ascend in Latin-1; the unused follow.
  int j = 1;
  // Walks the sort positions while the next one holds a used entry, checking that the order
  // ascends.
  for (; j < 254 && list->IsUsed(list->SortedEntry(j + 1)); ++j) {
    EXPECT_LE(list->Entry(list->SortedEntry(j)), list->Entry(list->SortedEntry(j + 1))) << j;
  }
  // All remaining positions must name unused entries.
  for (++j; j <= 254; ++j) EXPECT_FALSE(list->IsUsed(list->SortedEntry(j))) << j;
  delete list;
}

TEST(ResourceTablesTest, AlternationTables) {
  TAlternationTable table;
  // Loads a separate table, so the rows are checked apart from the shared one as well.
  ASSERT_TRUE(LoadAlternationTable(table));
  EXPECT_TRUE(StemAlternations().Loaded());
  const struct {
    int row, length;
    std::string variants[4];
  } cases[] = {
      {1, 0, {"", "", "", ""}},
      {2, 3, {kAessz.str(), kIessz.str(), "", kIessz.str()}},
      {84, 1, {kAe.str(), "", "", ""}},
      {98, 3, {platform::latin1("äuf").str(), "off", "off", platform::latin1("öff").str()}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.ReplacedLength(c.row), c.length) << c.row;
    EXPECT_EQ(AlternationReplacedLength(c.row), c.length) << c.row;
    for (int v = 1; v <= 4; ++v) {
      const int p = table.Variant(c.row, v);
      // A variant of 0 names no pattern and is compared as an empty string.
      EXPECT_EQ(p == 0 ? std::string() : std::string(table.Pattern(p)), c.variants[v - 1]) << c.row << " " << v;
      EXPECT_EQ(AlternationVariant(c.row, v), p);
    }
  }
  // Row 0, row 99 and variant 5 are out of range, and pattern 74 lies past the last pattern.
  EXPECT_EQ(table.Variant(0, 1), 0);
  EXPECT_EQ(table.Variant(99, 1), 0);
  EXPECT_EQ(table.Variant(2, 5), 0);
  EXPECT_EQ(table.Pattern(74), "");
}

TEST(ResourceTablesTest, MissingResources) {
  const HMODULE module = platform::ModuleHandleOf(PrefixResourceImage());
  // From here on, FindTable finds neither table.
  platform::UnregisterResource(module, RT_RCDATA_ID, kPrefixResourceId);
  platform::UnregisterResource(module, RT_RCDATA_ID, kAlternationResourceId);
  TPrefixList* list = CreatePrefixList();
  // A list built without its resource answers every search with 0.
  EXPECT_EQ(list->Find("ab"), 0);
  EXPECT_FALSE(list->IsUsed(64));
  delete list;
  TAlternationTable table;
  EXPECT_FALSE(LoadAlternationTable(table));
  // The failed load leaves the table unloaded, so Variant returns 0.
  EXPECT_FALSE(table.Loaded());
  EXPECT_EQ(table.Variant(2, 1), 0);
  // Restores both resources, so other tests and the shared tables can still load them.
  ASSERT_TRUE(platform::RegisterResource(module, RT_RCDATA_ID, kPrefixResourceId, PrefixResourceImage(), kPrefixImageSize));
  ASSERT_TRUE(platform::RegisterResource(module, RT_RCDATA_ID, kAlternationResourceId, AlternationResourceImage(),
                                         kAlternationImageSize));
  list = CreatePrefixList();
  // With the resource back, the same search finds entry 64 again.
  EXPECT_EQ(list->Find("ab"), 64);
  delete list;
}

}  // namespace
}  // namespace mireld
