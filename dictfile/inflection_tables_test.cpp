/*
 * Tests the table loader on files written into a temporary directory by a small encoder of the
 * three layouts, separate from the loader's own parsing. Each test writes the files it needs,
 * loads through the fixture and checks counts and the 1-based accessors: ending numbering,
 * paradigm grouping, one index entry per run of ending numbers, refusal of each malformed file
 * with its table left empty, missing files, repeated freeing and the registry's capacity. The
 * fixture frees the tables after each test.
 */
#include "dictfile/inflection_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictfile/internal_error.h"
#include "platform/strings/literals.h"
#include "testkit/temp_dir.h"

namespace mireld {
namespace {

using Bytes = std::vector<std::uint8_t>;

// --- A fixture encoder of the three file layouts, kept apart from mktables ---

void PutString(Bytes& out, std::string_view s, std::size_t width) {
  // Writes a length byte, then width - 1 bytes holding the string padded with zeros; the width
  // counts the length byte.
  out.push_back(static_cast<std::uint8_t>(s.size()));
  for (std::size_t i = 0; i < width - 1; ++i) out.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
}

void Put16(Bytes& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

Bytes Flex0(const std::vector<std::string>& endings) {
  Bytes out;
  // A width of size + 1 leaves no padding, so endings lie end to end as LoadEndings reads them.
  for (const auto& e : endings) PutString(out, e, e.size() + 1);
  return out;
}

struct ArmoksRecord {
  std::string key;
  std::vector<int> forms;  // up to 11
  char selector;
  std::string group;
};

Bytes Armoks(const std::vector<ArmoksRecord>& records) {
  Bytes out;
  for (const auto& r : records) {
    // A record is 3 bytes of key, 22 of forms, the selector, a spare zero and 3 of group: 30
    // bytes, kArmoksRecordSize.
    PutString(out, r.key, 3);
    // Forms not given are written as 0, meaning no form.
    for (int k = 0; k < 11; ++k) Put16(out, k < static_cast<int>(r.forms.size()) ? r.forms[k] : 0);
    out.push_back(static_cast<std::uint8_t>(r.selector));
    out.push_back(0);
    PutString(out, r.group, 3);
  }
  return out;
}

struct ArmokLine {
  std::string key, code;
  char f1, f2;
  int ending;
};

Bytes Armok(const std::vector<ArmokLine>& rows) {
  Bytes out;
  // Count first, then all rows, then all ending numbers, in the order LoadArmok reads them; each
  // row is 3 + 3 + 1 + 1 = 8 bytes.
  Put16(out, static_cast<int>(rows.size()));
  for (const auto& r : rows) {
    PutString(out, r.key, 3);
    PutString(out, r.code, 3);
    out.push_back(static_cast<std::uint8_t>(r.f1));
    out.push_back(static_cast<std::uint8_t>(r.f2));
  }
  for (const auto& r : rows) Put16(out, r.ending);
  return out;
}

std::vector<std::string> NumberedEndings(int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back("e" + std::to_string(i));
  return v;
}

class InflectionTablesTest : public ::testing::Test {
 protected:
  InflectionTables tables;

  void SetUp() override {
    // With an empty path, Load would look in "/" instead of the temporary directory.
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { FreeDataTables(tables); }
  void Write(const std::string& name, const Bytes& bytes) { temp_.Write(name, bytes); }
  // The loader joins directory and name directly, so the separator is added here.
  bool Load(bool russian) { return LoadDataTables(tables, dir_ + "/", russian); }

  ::testkit::TempDir temp_{"inflection_tables"};
  // Declared after temp_, so temp_ is constructed first and its path is there to copy.
  const std::string dir_ = temp_.path();
};

constexpr auto kA = platform::cp1251("а");
constexpr auto kOv = platform::cp1251("ов");

TEST_F(InflectionTablesTest, EndingsAreNumberedInFileOrder) {
  Write("flex0.dat", Flex0({kA.str(), kOv.str(), ""}));
  Write("armoks.dat", {});
  EXPECT_TRUE(Load(false));
  EXPECT_EQ(tables.EndingCount, 3);
  EXPECT_EQ(EndingString(tables, 1), kA.view());
  EXPECT_EQ(EndingString(tables, 2), kOv.view());
  // The third ending is empty, so its answer matches the one for numbers 0 and 4 outside 1..3;
  // only EndingCount tells them apart.
  EXPECT_EQ(EndingString(tables, 3), "");
  EXPECT_EQ(EndingString(tables, 0), "");
  EXPECT_EQ(EndingString(tables, 4), "");
  EXPECT_EQ(tables.ParadigmGroupCount, 0);  // an empty armoks.dat closes no group
}

TEST_F(InflectionTablesTest, ParadigmRowsFormGroupsByGroupKey) {
  // Twelve endings, so every form number used below, up to 12, names one.
  Write("flex0.dat", Flex0(NumberedEndings(12)));
  Write("armoks.dat", Armoks({{"k1", {1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11}, '0', "AA"},
                              {"k2", {12}, '1', "AA"},
                              {"k", {3}, '2', "BB"}}));
  ASSERT_TRUE(Load(false));
  ASSERT_EQ(tables.ParadigmRowCount, 3);
  ASSERT_EQ(tables.ParadigmGroupCount, 2);
  EXPECT_EQ(ParadigmGroupAt(tables, 1).Key, "AA");
  EXPECT_EQ(ParadigmGroupAt(tables, 1).FirstRow, 1);
  EXPECT_EQ(ParadigmGroupAt(tables, 1).LastRow, 2);
  EXPECT_EQ(ParadigmGroupAt(tables, 2).Key, "BB");
  EXPECT_EQ(ParadigmGroupAt(tables, 2).FirstRow, 3);
  EXPECT_EQ(ParadigmGroupAt(tables, 2).LastRow, 3);
  const ParadigmRow& r1 = ParadigmRowAt(tables, 1);
  EXPECT_EQ(r1.Key, "k1");
  EXPECT_EQ(r1.Forms[0], 1);
  EXPECT_EQ(r1.Forms[2], 0);
  EXPECT_EQ(r1.Forms[10], 11);
  EXPECT_EQ(r1.Selector, '0');
  EXPECT_EQ(ParadigmRowAt(tables, 2).Forms[0], 12);
  EXPECT_EQ(ParadigmRowAt(tables, 3).Key, "k");
  EXPECT_EQ(ParadigmRowAt(tables, 3).Selector, '2');
  EXPECT_THROW(ParadigmRowAt(tables, 4), InternalError);
  EXPECT_THROW(ParadigmGroupAt(tables, 0), InternalError);
  EXPECT_EQ(tables.ArmokRowCount, 0);  // the other direction's table is not loaded
  EXPECT_THROW(ArmokRowAt(tables, 1), InternalError);
}

TEST_F(InflectionTablesTest, EndingIndexHasOneEntryPerRun) {
  Write("flex0.dat", Flex0(NumberedEndings(7)));
  // Ending numbers 5, 5, 2, 7, 7 form three runs, starting at rows 1, 3 and 4.
  Write("armok.dat", Armok({{"33", "m1", '1', '1', 5},
                            {"33", "m1", '4', '1', 5},
                            {"22", "01", '2', '1', 2},
                            {"20", "", '0', '0', 7},
                            {"4\xE0", "01", '3', '2', 7}}));
  ASSERT_TRUE(Load(true));
  ASSERT_EQ(tables.ArmokRowCount, 5);
  ASSERT_EQ(tables.EndingIndexCount, 3);
  const std::pair<int, int> expected[] = {{5, 1}, {2, 3}, {7, 4}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(EndingIndexAt(tables, k).Ending, expected[k - 1].first) << k;
    EXPECT_EQ(EndingIndexAt(tables, k).FirstRow, expected[k - 1].second) << k;
  }
  EXPECT_EQ(ArmokRowAt(tables, 2).Key(), "33");
  EXPECT_EQ(ArmokRowAt(tables, 2).Code(), "m1");
  EXPECT_EQ(ArmokRowAt(tables, 2).Byte6(), '4');
  EXPECT_EQ(ArmokRowAt(tables, 2).Byte7(), '1');
  EXPECT_EQ(ArmokRowAt(tables, 4).Code(), "");
  // A key byte above 0x7F comes back unchanged.
  EXPECT_EQ(ArmokRowAt(tables, 5).Key(), "4\xE0");
  EXPECT_EQ(tables.ParadigmRowCount, 0);
}

// --- Refused files: the table stays empty and nothing is read out of bounds ---

struct RefusedCase {
  const char* what;
  bool russian;
  Bytes flex0;
  Bytes table;  // armok.dat or armoks.dat
};

TEST_F(InflectionTablesTest, RefusedFilesLeaveTheirTableEmpty) {
  const Bytes endings = Flex0(NumberedEndings(3));
  // One good string, then a length byte of 5 with a single byte after it.
  Bytes past_image = Flex0({"ab"});
  past_image.push_back(5);  // says five characters, has none
  past_image.push_back('x');
  std::vector<ArmoksRecord> too_many_rows(kParadigmRowCapacity + 1, {"k", {1}, '0', "AA"});
  std::vector<ArmoksRecord> too_many_groups;
  // Each record has its own one-letter group key, so 21 groups open, one more than
  // kParadigmGroupCapacity.
  for (int g = 0; g < 21; ++g) too_many_groups.push_back({"k", {1}, '0', std::string(1, static_cast<char>('A' + g))});
  std::vector<ArmokLine> too_many_armok(kArmokRowCapacity + 1, {"33", "m1", '1', '1', 1});
  std::vector<ArmokLine> too_many_runs;
  // Endings alternate between 1 and 2, so every row starts a new run: kEndingCapacity + 1 runs.
  for (int i = 0; i <= kEndingCapacity; ++i) too_many_runs.push_back({"33", "m1", '1', '1', 1 + i % 2});
  Bytes negative_count = Armok({});
  // A count field of 0xFFFF reads as -1.
  negative_count[0] = 0xFF;
  negative_count[1] = 0xFF;
  Bytes short_armok = Armok({{"33", "m1", '1', '1', 1}, {"33", "m1", '1', '1', 2}});
  // Two rows need 2 + 2 * 10 = 22 bytes; dropping the last byte leaves 21.
  short_armok.pop_back();
  Bytes long_key = Armok({{"33", "m1", '1', '1', 1}});
  // Byte 2 is the first row's key length byte, set one past its two-character field.
  long_key[2] = 3;
  Bytes long_paradigm_key = Armoks({{"k", {1}, '0', "AA"}});
  // Byte 0 of the first record is its key length byte, set one past its field.
  long_paradigm_key[0] = 3;

  const RefusedCase cases[] = {
      {"flex0 string past its image", false, past_image, Armoks({})},
      {"flex0 over its endings", false, Flex0(NumberedEndings(kEndingCapacity + 1)), Armoks({})},
      {"armoks over its rows", false, endings, Armoks(too_many_rows)},
      {"armoks over 20 groups", false, endings, Armoks(too_many_groups)},
      {"armoks form naming no ending", false, endings, Armoks({{"k", {1, 4}, '0', "AA"}})},
      {"armoks form without flex0 endings", false, {}, Armoks({{"k", {1}, '0', "AA"}})},
      {"armoks key longer than its field", false, endings, long_paradigm_key},
      {"armok negative count", true, endings, negative_count},
      {"armok over its rows", true, endings, Armok(too_many_armok)},
      {"armok over its runs", true, endings, Armok(too_many_runs)},
      {"armok shorter than its count", true, endings, short_armok},
      {"armok ending number 0", true, endings, Armok({{"33", "m1", '1', '1', 0}})},
      {"armok ending number past the endings", true, endings, Armok({{"33", "m1", '1', '1', 4}})},
      {"armok key longer than its field", true, endings, long_key},
      {"armok of one byte", true, endings, Bytes{1}},
  };
  // Each case rewrites both files and frees afterwards, so a table left by one case cannot mask
  // the next.
  for (const auto& c : cases) {
    Write("flex0.dat", c.flex0);
    Write(c.russian ? "armok.dat" : "armoks.dat", c.table);
    EXPECT_FALSE(Load(c.russian)) << c.what;
    EXPECT_EQ(tables.ParadigmRowCount, 0) << c.what;
    EXPECT_EQ(tables.ParadigmGroupCount, 0) << c.what;
    EXPECT_EQ(tables.ArmokRowCount, 0) << c.what;
    EXPECT_EQ(tables.EndingIndexCount, 0) << c.what;
    FreeDataTables(tables);
  }
  // A refused flex0.dat gives no endings at all.
  Write("flex0.dat", past_image);
  Write("armoks.dat", Armoks({}));
  // The string running past its image refuses flex0.dat even though the empty armoks.dat is
  // accepted.
  EXPECT_FALSE(Load(false));
  EXPECT_EQ(tables.EndingCount, 0);
  EXPECT_EQ(EndingString(tables, 1), "");
}

TEST_F(InflectionTablesTest, MissingFiles) {
  // With no files written, both loads fail and nothing is set.
  EXPECT_FALSE(Load(false));
  EXPECT_EQ(tables.EndingCount, 0);
  EXPECT_EQ(tables.ParadigmGroupCount, 0);
  Write("flex0.dat", Flex0({"a"}));
  // flex0.dat alone loads its endings even though the load as a whole fails on the missing
  // armok.dat.
  EXPECT_FALSE(Load(true));
  EXPECT_EQ(tables.EndingCount, 1);
  EXPECT_EQ(tables.ArmokRowCount, 0);
}

TEST_F(InflectionTablesTest, FreeingTwiceFreesNothingTheSecondTime) {
  Write("flex0.dat", Flex0({"a"}));
  Write("armok.dat", Armok({{"33", "m1", '1', '1', 1}}));
  ASSERT_TRUE(Load(true));
  // The test registers a block of its own beside the four the load made: two for the endings and
  // two for armok.dat.
  void* entry_buffer = std::malloc(20480);
  ASSERT_TRUE(RegisterBlock(tables.RegisteredBlocks, entry_buffer, 20480));
  EXPECT_EQ(tables.RegisteredBlocks.Count, 5);
  FreeDataTables(tables);  // frees the entry buffer with the tables
  EXPECT_EQ(tables.RegisteredBlocks.Count, 0);
  EXPECT_EQ(tables.EndingCount, 0);
  EXPECT_EQ(tables.ArmokRowCount, 0);
  // The second call finds an empty list and leaves it so.
  FreeDataTables(tables);
  EXPECT_EQ(tables.RegisteredBlocks.Count, 0);
}

TEST(BlockListTest, HoldsTenBlocks) {
  TBlockList list;
  for (int i = 0; i < kBlockListCapacity; ++i) EXPECT_TRUE(RegisterBlock(list, std::malloc(8), 8)) << i;
  void* extra = std::malloc(8);
  // The eleventh block is refused and stays the caller's, so the test frees it itself.
  EXPECT_FALSE(RegisterBlock(list, extra, 8));
  std::free(extra);
  EXPECT_EQ(list.Count, kBlockListCapacity);
  FreeBlockList(list);
  EXPECT_EQ(list.Count, 0);
}

}  // namespace
}  // namespace mireld
