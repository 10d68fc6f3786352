/*
 * Tests table loading and the lookup helpers against small UTF-16 files written into a fresh
 * temporary folder for each test. The fixture passes that folder to every InflectionTable, so
 * nothing is read from beside the program. Each test writes its files before the first query,
 * because a table reads its file only on first use.
 */
#include "engine/dictionaries/inflection_table.h"
#include "testkit/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using Names = std::vector<std::u16string>;

class InflectionTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    folder_ = temp_.path();
  }

  // Writes UTF-16 little-endian, low byte first, with the FF FE byte order mark unless told not
  // to.
  void Write(const std::string& name, std::u16string_view text, bool byteOrderMark = true) {
    std::ofstream out(folder_ + "/" + name, std::ios::binary);
    if (byteOrderMark) out.write("\xFF\xFE", 2);
    for (char16_t c : text) {
      out.put(static_cast<char>(c & 0xFF));
      out.put(static_cast<char>(c >> 8));
    }
  }

  ::testkit::TempDir temp_{"e8tables"};
  std::string folder_;
};

// With columns 2, each row has at least three cells. The comment line and the keyless line are
// dropped, the empty line is skipped and the second b loses to the first. The line without a tab
// is kept under the empty key, and the carriage return on the unterminated last line stays in its
// cell.
TEST_F(InflectionTableTest, LinesBecomeRowsByTheFileRules) {
  Write("t.txt",
        u";\tcomment\r\n"
        u"\tno key\n"
        u"\n"
        u"b\tx\t\ty\r\n"
        u"a\tone\ttwo\tthree\tfour\tfive\n"
        u"b\tsecond b is dropped\n"
        u"no tab at all\n"
        u"c\tlast\tline\r");
  InflectionTable table("t.txt", 2, folder_);
  table.EnsureLoaded();
  EXPECT_FALSE(table.loadFailed());
  const std::map<std::u16string, InflectionCells> expected = {
      {u"", {u"no tab at all", u"", u""}},
      {u"a", {u"one", u"two", u"three", u"four", u"five"}},
      {u"b", {u"x", u"", u"y"}},
      {u"c", {u"last", u"line\r", u""}},
  };
  EXPECT_EQ(table.rows(), expected);
}

TEST_F(InflectionTableTest, ByteOrderMarkIsOptionalAndTextEndsAtNul) {
  Write("bom.txt", u"k\ta\tb\n");
  // The explicit length of 15 units keeps the embedded NUL, and the row after it must not appear.
  Write("plain.txt", std::u16string(u"k\ta\tb\n\0z\tgone\n", 15), false);
  InflectionTable withMark("bom.txt", 1, folder_);
  InflectionTable without("plain.txt", 1, folder_);
  withMark.EnsureLoaded();
  without.EnsureLoaded();
  EXPECT_EQ(withMark.rows(), without.rows());
  EXPECT_EQ(without.rows().size(), 1u);
}

// A missing file marks the table failed, and the file is not read again even once it exists. A
// file holding only a comment loads no rows without failing, so it is read again at the next use.
// Once rows exist, they are kept even after the file is removed.
TEST_F(InflectionTableTest, LoadsOnceFailsForGoodAndRetriesAnEmptyFile) {
  InflectionTable missing("missing.txt", 1, folder_);
  EXPECT_TRUE(ListAllPatterns(missing).empty());
  EXPECT_TRUE(missing.loadFailed());
  Write("missing.txt", u"k\ta\tb\n");
  EXPECT_TRUE(ListAllPatterns(missing).empty());  // not read again

  Write("empty.txt", u";\tonly a comment\n");
  InflectionTable empty("empty.txt", 1, folder_);
  EXPECT_TRUE(ListAllPatterns(empty).empty());
  EXPECT_FALSE(empty.loadFailed());
  Write("empty.txt", u"k\ta\tb\n");
  EXPECT_EQ(ListAllPatterns(empty), Names{u"ab"});  // read again at next use

  std::filesystem::remove(folder_ + "/empty.txt");
  EXPECT_EQ(ListAllPatterns(empty), Names{u"ab"});  // kept once loaded
}

// The file on disk differs in letter case in both its name and its extension.
TEST_F(InflectionTableTest, FileNameMatchesWithoutLetterCase) {
  Write("noun_plural.TXT", u"k\ta\tb\n");
  InflectionTable table("Noun_Plural.txt", 1, folder_);
  EXPECT_EQ(ListAllPatterns(table), Names{u"ab"});
}

// Every case checks only cell 1, since first and last are both 1, so cell 0 never takes part.
TEST(RowMatchesWord, EndingsBeginningsAndEmptyCells) {
  struct Case {
    std::u16string word;
    InflectionCells cells;
    int mode;
    bool expected;
  };
  const Case cases[] = {
      {u"книга", {u"книг", u"а"}, 0, true},
      {u"стол", {u"книг", u"а"}, 0, false},
      {u"а", {u"x", u"ба"}, 0, false},  // cell longer than the word
      {u"стол", {u"x", u""}, 0, true},
      {u"стол", {u"x", u"ст"}, 1, true},
      {u"стол", {u"x", u"ол"}, 1, false},
      {u"Книга", {u"x", u"к"}, 1, false},  // case-sensitive
      {u"anything", {u"x", u"zz"}, 2, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(RowMatchesWord(cases[i].word, cases[i].cells, 1, 1, cases[i].mode), cases[i].expected) << "case " << i;
  }
  // An index past the row's cells is no match and no read.
  EXPECT_FALSE(RowMatchesWord(u"w", {u"x"}, 1, 1, 0));
}

// Rows a and Я both have an empty cell 1, so they match any word and give the same name.
// FindPatternRow and FindKeyByPatternName therefore take the lower key, a.
TEST_F(InflectionTableTest, PatternsInKeyOrderWithRepeatsAndFirstRowWins) {
  // Keys sort by code unit: "Я" (U+042F) after "b".
  Write("t.txt",
        u"\u042F\tстол\t\tа\n"
        u"b\tкниг\tа\tи\n"
        u"a\tстол\t\tу\n");
  InflectionTable table("t.txt", 2, folder_);
  EXPECT_EQ(FindPatternsByEnding(table, u"книга", 1, 1, 0), (Names{u"стол", u"книга", u"стол"}));
  EXPECT_EQ(FindPatternsByEnding(table, u"стол", 1, 1, 0), (Names{u"стол", u"стол"}));
  EXPECT_EQ(ListAllPatterns(table), (Names{u"стол", u"книга", u"стол"}));

  InflectionCells cells;
  ASSERT_TRUE(FindPatternRow(u"стол", table, cells));
  EXPECT_EQ(cells, (InflectionCells{u"стол", u"", u"у"}));  // key "a" beats "Я"
  EXPECT_FALSE(FindPatternRow(u"Стол", table, cells));
  ASSERT_NE(table.FindKeyByPatternName(u"книга"), nullptr);
  EXPECT_EQ(*table.FindKeyByPatternName(u"книга"), u"b");
  EXPECT_EQ(table.FindByKey(u"c"), nullptr);
}

// The second call adds only forms not already in seen, so stol and stola are not repeated. Cell
// text is appended as it stands, without escaping.
TEST(AppendInflectedForms, EachFormOnceAcrossCalls) {
  std::u16string forms;
  std::vector<std::u16string> seen;
  AppendInflectedForms(u"стол", forms, seen, {u"стол", u"", u"а", u"", u"ом"});
  EXPECT_EQ(forms, u"стол, стола, столом");
  AppendInflectedForms(u"стол", forms, seen, {u"стол", u"ы", u"а", u"<&"});
  EXPECT_EQ(forms, u"стол, стола, столом, столы, стол<&");
}

}  // namespace
}  // namespace engine
