#include "engine/dictionaries/dict_server_blocks.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

// A block written by hand: its size and the bytes that are not zero.
struct Layout {
  std::size_t size;
  std::map<std::size_t, std::uint8_t> bytes;
};

std::vector<std::uint8_t> Bytes(const Layout& layout) {
  std::vector<std::uint8_t> out(layout.size, 0);
  for (const auto& [offset, value] : layout.bytes) out.at(offset) = value;
  return out;
}

DictServerRecord OneWord(const char* word, std::uint8_t code0 = 0) {
  DictServerRecord record;
  record.bytes[3] = 1;
  for (std::size_t i = 0; word[i] != '\0'; ++i) record.bytes[4 + i] = static_cast<std::uint8_t>(word[i]);
  record.bytes[34] = code0;
  return record;
}

TEST(CommandBlockTest, LayoutsWrittenByHand) {
  struct Case {
    CommandBlock block;
    Layout layout;
  };
  const Case cases[] = {
      // Open with a short path: command at 0, text from 16 with its zero.
      {{1, 0, "/a"}, {272, {{0, 1}, {16, '/'}, {17, 'a'}}}},
      // Delete: the number in the low byte, nothing else in the header.
      {{6, 0, "x"}, {272, {{0, 6}, {16, 'x'}}}},
      // A value answer: little-endian at offset 8.
      {{0, 0x01020304, ""}, {272, {{8, 4}, {9, 3}, {10, 2}, {11, 1}}}},
      // A negative value fills all four bytes.
      {{0, -1, ""}, {272, {{8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block.text);
    const auto encoded = EncodeCommandBlock(c.block);
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(*encoded, Bytes(c.layout));
    const auto decoded = DecodeCommandBlock(Bytes(c.layout));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->command, c.block.command);
    EXPECT_EQ(decoded->value, c.block.value);
    EXPECT_EQ(decoded->text, c.block.text);
  }
}

TEST(CommandBlockTest, TextLimits) {
  EXPECT_TRUE(EncodeCommandBlock({1, 0, std::string(255, 'p')}).has_value());
  // Never cut: a text that does not fit is refused.
  EXPECT_FALSE(EncodeCommandBlock({1, 0, std::string(256, 'p')}).has_value());
  EXPECT_FALSE(EncodeCommandBlock({1, 0, std::string("a\0b", 3)}).has_value());

  std::vector<std::uint8_t> full(272, 'p');
  EXPECT_FALSE(DecodeCommandBlock(full).has_value()) << "a text without its zero";
  full[271] = 0;
  EXPECT_EQ(DecodeCommandBlock(full)->text.size(), 255u);
  EXPECT_FALSE(DecodeCommandBlock(std::vector<std::uint8_t>(271, 0)).has_value()) << "short";
  EXPECT_FALSE(DecodeCommandBlock(std::vector<std::uint8_t>(273, 0)).has_value()) << "long";
}

TEST(ReplacementBlockTest, LayoutWrittenByHand) {
  ReplacementBlock block;
  block.oldEntry.source = OneWord("a");
  block.newEntry.translation = OneWord("b", 'n');
  const Layout layout{1500,
                      {{8, 4},
                       // old source at 12: count, word
                       {12 + 3, 1}, {12 + 4, 'a'},
                       // new translation at 1128: count, word, part of speech
                       {1128 + 3, 1}, {1128 + 4, 'b'}, {1128 + 34, 'n'}}};
  EXPECT_EQ(EncodeReplacementBlock(block), Bytes(layout));
  const auto decoded = DecodeReplacementBlock(Bytes(layout));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_TRUE(decoded->oldEntry.source.bytes == block.oldEntry.source.bytes);
  EXPECT_TRUE(decoded->oldEntry.translation.bytes == DictServerRecord{}.bytes);
  EXPECT_TRUE(decoded->newEntry == block.newEntry);
  EXPECT_FALSE(decoded->oldEntry.Empty());
  EXPECT_TRUE(ReplacementBlock{}.oldEntry.Empty());
}

TEST(ReplacementBlockTest, RefusesBadBlocks) {
  struct Case {
    const char* what;
    Layout layout;
  };
  const Case cases[] = {
      {"short", {1499, {{8, 4}}}},
      {"long", {1501, {{8, 4}}}},
      {"count 3", {1500, {{8, 3}}}},
      {"count 0", {1500, {}}},
      {"count in the wrong place", {1500, {{0, 4}}}},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeReplacementBlock(Bytes(c.layout)).has_value()) << c.what;
}

TEST(SearchBatchTest, LayoutsWrittenByHand) {
  const RecordPair pair{OneWord("x"), OneWord("y", 'v')};
  const Layout one{12 + 744, {{0, 1}, {8, 1}, {12 + 3, 1}, {12 + 4, 'x'}, {384 + 3, 1}, {384 + 4, 'y'}, {384 + 34, 'v'}}};
  EXPECT_EQ(EncodeSearchBatch(std::span(&pair, 1), true), Bytes(one));
  // An empty batch that is not the last: flags 0, count 0.
  EXPECT_EQ(EncodeSearchBatch({}, false), Bytes({12, {}}));

  std::vector<RecordPair> entries;
  bool last = false;
  ASSERT_TRUE(DecodeSearchBatch(Bytes(one), entries, last));
  EXPECT_TRUE(last);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0] == pair);

  // Bits other than bit 0 are not read; extra bytes after the entries are.
  Layout flags{12 + 744 + 5, {{0, 0xFE}, {8, 1}}};
  ASSERT_TRUE(DecodeSearchBatch(Bytes(flags), entries, last));
  EXPECT_FALSE(last);
  EXPECT_EQ(entries.size(), 1u);
}

TEST(SearchBatchTest, RefusesCountsBeyondTheBlock) {
  struct Case {
    const char* what;
    Layout layout;
  };
  const Case cases[] = {
      {"shorter than the header", {11, {}}},
      {"one entry announced, none there", {12, {{8, 1}}}},
      {"two announced, one there", {12 + 744, {{8, 2}}}},
      // 12 + 744 * n must not wrap.
      {"a huge count", {12 + 744, {{8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}}}},
  };
  for (const Case& c : cases) {
    std::vector<RecordPair> entries(3);
    bool last = false;
    EXPECT_FALSE(DecodeSearchBatch(Bytes(c.layout), entries, last)) << c.what;
    EXPECT_TRUE(entries.empty()) << c.what;
  }
}

TEST(RecordTest, WellFormed) {
  DictServerRecord record = OneWord("haus");
  EXPECT_TRUE(IsWellFormedRecord(record));
  EXPECT_TRUE(IsWellFormedRecord(DictServerRecord{}));
  DictServerRecord longest = OneWord(std::string(29, 'w').c_str());
  EXPECT_TRUE(IsWellFormedRecord(longest));
  // A word over 29 bytes has no room for its zero.
  DictServerRecord tooLong = OneWord(std::string(30, 'w').c_str());
  EXPECT_FALSE(IsWellFormedRecord(tooLong));
  DictServerRecord tooMany;
  tooMany.bytes[3] = 9;
  EXPECT_FALSE(IsWellFormedRecord(tooMany));
}

}  // namespace
}  // namespace engine
