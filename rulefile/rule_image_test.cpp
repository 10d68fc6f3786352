/*
 * Round-trips hand-built parts through WriteRuleImage and Load. The lookups must find exactly the
 * stored words and keys, including bytes above 0x7F, the empty word and words up to 300 bytes. A
 * bad image must be refused with its message and leave the lexicon empty.
 */
#include "rulefile/rule_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mireld::rulefile {
namespace {

// Two lists (one empty) and a table of two columns whose key "b" has two rows.
RuleImageParts SmallParts() {
  RuleImageParts p;
  // Strings 0 and 1 form list 0. Strings 2 to 7 are the table's cells, whose rows (a,1), (b,2) and
  // (b,3) repeat key b.
  p.strings = {"eis", "wasser", "a", "1", "b", "2", "b", "3"};
  // The pair {2, 0} is an empty list starting at string 2.
  p.lists = {{0, 2}, {2, 0}};
  p.tables = {{2, 3, 0}};
  p.cells = {2, 3, 4, 5, 6, 7};
  return p;
}

TEST(RuleImage, WhatIsWrittenReadsBack) {
  const std::vector<std::uint8_t> image = WriteRuleImage(SmallParts());
  RuleLexicon lexicon;
  std::string error;
  ASSERT_TRUE(lexicon.Load(image, error)) << error;
  EXPECT_EQ(lexicon.ListCount(), 2u);
  EXPECT_TRUE(lexicon.Contains(0, "wasser"));
  // A prefix of a listed word is absent, because lookups compare whole words.
  EXPECT_FALSE(lexicon.Contains(0, "wass"));
  EXPECT_TRUE(lexicon.Words(1).empty());
  const RuleRows rows = lexicon.Rows(0, "b");
  ASSERT_EQ(rows.size(), 2u);
  std::vector<std::string> second;
  for (const RuleRow row : rows) second.emplace_back(row[Column{1}]);
  EXPECT_EQ(second, (std::vector<std::string>{"2", "3"}));
  // Key "c" sorts after every key, so the lower bound lands past the last row.
  EXPECT_TRUE(lexicon.Rows(0, "c").empty());
  EXPECT_EQ(lexicon.Rows(0).size(), 3u);
}

// Words in the single-byte code pages sort past ASCII: every word of a list
// and every key of a table is found, and words between them are not.
TEST(RuleImage, FindsWordsOfEveryByteInTheirOrder) {
  RuleImageParts p;
  // The list's nine words are sorted by unsigned byte, with "" first and "\xFF" last; strings 9 to
  // 16 are the table's cells.
  p.strings = {"", "a", "ab", "b", "\x7F", "\x80", "\xE0\xE1", "\xE0\xE2", "\xFF",
               "a", "1", "\xE0\xE1", "2", "\xE0\xE1", "3", "\xFF", "4"};
  p.lists = {{0, 9}};
  p.tables = {{2, 4, 0}};
  p.cells = {9, 10, 11, 12, 13, 14, 15, 16};
  RuleLexicon lexicon;
  std::string error;
  const std::vector<std::uint8_t> image = WriteRuleImage(p);
  ASSERT_TRUE(lexicon.Load(image, error)) << error;
  for (std::uint32_t i = 0; i < 9; ++i) EXPECT_TRUE(lexicon.Contains(0, p.strings[i])) << i;
  for (const char* absent : {"aa", "c", "\x81", "\xE0", "\xE0\xE1\xE0", "\xFF\x01"})
    EXPECT_FALSE(lexicon.Contains(0, absent)) << absent;
  struct Case {
    const char* key;
    std::vector<std::string> second;
  } cases[] = {
      {"a", {"1"}}, {"\xE0\xE1", {"2", "3"}}, {"\xFF", {"4"}}, {"\xE0", {}}, {"b", {}}, {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> second;
    for (const RuleRow row : lexicon.Rows(0, c.key)) second.emplace_back(row[Column{1}]);
    EXPECT_EQ(second, c.second) << c.key;
  }
}

// A list and a table of hundreds of words, of every length up to 300 bytes
// and many outer bytes: each is found, and none of their neighbours is.
TEST(RuleImage, FindsEveryWordOfALongListAndNoNeighbour) {
  std::vector<std::string> words;
  for (int n = 0; n < 600; ++n) {
    // Lengths cycle from 1 to 300, so every length of 255 and up shares the filter's capped
    // length. After sort and unique, the list holds each word once.
    std::string w(static_cast<std::size_t>(1 + n % 300), static_cast<char>('a' + n % 7));
    w.front() = static_cast<char>(0x41 + (n * 37) % 190);
    w.back() = static_cast<char>(0x41 + (n * 11) % 190);
    words.push_back(w);
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  RuleImageParts p;
  p.strings = words;
  p.strings.push_back("row");
  const auto count = static_cast<std::uint32_t>(words.size());
  p.lists = {{0, count}};
  p.tables = {{2, count, 0}};
  // Row i is (word i, "row"), where "row" is the extra string at index count, so each key has
  // exactly one row.
  for (std::uint32_t i = 0; i < count; ++i) p.cells.insert(p.cells.end(), {i, count});
  RuleLexicon lexicon;
  std::string error;
  const std::vector<std::uint8_t> image = WriteRuleImage(p);
  ASSERT_TRUE(lexicon.Load(image, error)) << error;
  for (const std::string& w : words) {
    EXPECT_TRUE(lexicon.Contains(0, w)) << w;
    EXPECT_EQ(lexicon.Rows(0, w).size(), 1u) << w;
    // Each word's neighbours are the word one byte longer, the word without its first byte and the
    // word with "x" in front. A neighbour that is itself a listed word is skipped.
    for (std::string near : {w + "a", w.substr(1), "x" + w}) {
      if (std::binary_search(words.begin(), words.end(), near)) continue;
      EXPECT_FALSE(lexicon.Contains(0, near)) << near;
      EXPECT_TRUE(lexicon.Rows(0, near).empty()) << near;
    }
  }
}

TEST(RuleImage, RefusesUnsortedListsAndCellsOutsideTheStrings) {
  RuleLexicon lexicon;
  std::string error;
  RuleImageParts unsorted = SmallParts();
  // Swapping "eis" and "wasser" unsorts list 0.
  std::swap(unsorted.strings[0], unsorted.strings[1]);
  const std::vector<std::uint8_t> unsortedImage = WriteRuleImage(unsorted);
  EXPECT_FALSE(lexicon.Load(unsortedImage, error));
  EXPECT_EQ(error, "a list is not sorted");
  RuleImageParts stray = SmallParts();
  // There are eight strings, 0 to 7, so string 8 does not exist.
  stray.cells[5] = 8;
  const std::vector<std::uint8_t> strayImage = WriteRuleImage(stray);
  EXPECT_FALSE(lexicon.Load(strayImage, error));
  EXPECT_EQ(error, "a cell names no string");
  EXPECT_EQ(lexicon.ListCount(), 0u);
}

}  // namespace
}  // namespace mireld::rulefile
