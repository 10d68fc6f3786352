/*
 * Tests the token item lists. ExtractItemsBySet splits a list by kind, and ExchangeItems swaps
 * items between two lists as chosen by a writer's KindSet. Payload accessors, appending, and the
 * clearing of remembered pointers on free are checked too. The last test queues items on a format
 * run, reads them back through a reader as one ItemMark, and takes them off the run.
 */
#include "module/model/token_items.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/text_writer.h"

namespace mireld {
namespace {

// Lists are written as their kinds in order, items tagged by a payload byte
// so that moved nodes can be told from copies.
TTokenItem* MakeList(const std::vector<int>& kinds) {
  TTokenItem* list = nullptr;
  std::uint16_t tag = 0;
  for (int k : kinds) {
    TTokenItem* item = NewReaderItem(static_cast<std::uint8_t>(k));
    // Tags start at 1, so "k#t" from Describe means kind k at position t of the list as made.
    item->SetWord(0, ++tag);
    AppendItem(list, item);
  }
  return list;
}

std::string Describe(const TTokenItem* list) {
  std::string s;
  for (; list != nullptr; list = list->Next) {
    if (!s.empty()) s += ' ';
    s += std::to_string(list->Kind) + "#" + std::to_string(list->Value16());
  }
  return s;
}

// A bitset indexed by kind number, the form both ExtractItemsBySet and a writer's KindSet take.
ItemKindSet Kinds(std::initializer_list<int> ks) {
  ItemKindSet set;
  for (int k : ks) set.set(static_cast<std::size_t>(k));
  return set;
}

TEST(TokenItemsTest, ExtractBySetSplitsAndKeepsOrder) {
  const struct {
    const char* what;
    std::vector<int> list;
    std::string keep;
    std::string rest;
  } cases[] = {
      {"empty list", {}, "", ""},
      {"all move", {4, 5}, "4#1 5#2", ""},
      {"none move", {1, 3}, "", "1#1 3#2"},
      {"mixed", {1, 4, 3, 5, 4, 1}, "4#2 5#4 4#5", "1#1 3#3 1#6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTokenItem* keep = MakeList(c.list);
    TTokenItem* stale = MakeList({9});
    // Because the call replaces rest instead of extending it, the old list is freed on its own
    // through stale.
    TTokenItem* rest = stale;  // overwritten, not appended to
    ExtractItemsBySet(Kinds({4, 5}), keep, rest);
    EXPECT_EQ(Describe(keep), c.keep);
    EXPECT_EQ(Describe(rest), c.rest);
    FreeItemList(keep);
    FreeItemList(rest);
    FreeItemList(stale);
  }
}

class KindSetWriter : public TTextWriter {
 public:
  // No stream is needed: only KindSet {4, 5} matters, as it decides which items ExchangeItems
  // moves.
  KindSetWriter() : TTextWriter(nullptr) { KindSet = Kinds({4, 5}); }
  void WriteWord(std::string_view, TTokenItem* items, std::uint16_t) override { FreeItemList(items); }
  void WriteItems(TTokenItem* items) override { FreeItemList(items); }
};

TEST(TokenItemsTest, ExchangeSwapsOnlyTheWordsItems) {
  const struct {
    const char* what;
    std::vector<int> a, b;
    std::string aAfter, bAfter;
  } cases[] = {
      {"both empty", {}, {}, "", ""},
      {"quote moves to an empty list", {4}, {}, "", "4#1"},
      {"paragraph stays, run ids swap", {5, 1}, {3, 5}, "1#2 5#2", "3#1 5#1"},
      {"moved items follow the others", {4, 1, 5}, {1, 3}, "1#2", "1#1 3#2 4#1 5#3"},
  };
  KindSetWriter writer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTokenItem* a = MakeList(c.a);
    TTokenItem* b = MakeList(c.b);
    writer.ExchangeItems(a, b);
    EXPECT_EQ(Describe(a), c.aAfter);
    EXPECT_EQ(Describe(b), c.bAfter);
    FreeItemList(a);
    FreeItemList(b);
  }
}

TEST(TokenItemsTest, PayloadFieldsAndTextItems) {
  TTokenItem* para = NewReaderItem(kItemParagraph);
  EXPECT_EQ(para->Size, 11);  // kind byte and five 16-bit values
  EXPECT_FALSE(para->BlankAfterBullets());
  para->SetWord(0, 2);
  para->SetWord(1, 4);
  para->SetWord(2, 1);
  para->SetWord(3, 0x2022);
  para->SetWord(4, 1);
  para->SetWord(5, 7);  // outside the payload: ignored
  // The accessors read payload words 0 to 4 in order. BlankAfterBullets is word 4 being non-zero.
  EXPECT_EQ(para->ExtraLines(), 2);
  EXPECT_EQ(para->ParaIndent(), 4);
  EXPECT_EQ(para->BulletCount(), 1);
  // Word 3 occupies payload bytes 6 and 7, low byte first.
  EXPECT_EQ(para->BulletChar(), 0x2022);
  EXPECT_TRUE(para->BlankAfterBullets());
  EXPECT_EQ(para->Word(5), 0);
  EXPECT_EQ(para->Payload()[6], 0x22);  // little-endian
  EXPECT_EQ(para->Next, nullptr);

  std::string big(70000, 'x');  // markup items hold their whole text
  TTokenItem* text = NewTextItem('<', big);
  // 70000 is more than a 16-bit length can hold, so the size of a text payload is not capped
  // there.
  EXPECT_EQ(text->PayloadSize(), big.size());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(text->Payload()), text->PayloadSize()), big);

  TTokenItem* list = nullptr;
  AppendItem(list, para);
  AppendItem(list, text);
  // Appending null leaves the list unchanged.
  AppendItem(list, nullptr);
  EXPECT_EQ(list, para);
  EXPECT_EQ(para->Next, text);
  TTokenItem* remembered = nullptr;
  RememberItem(remembered, para);
  FreeItemList(list);
  EXPECT_EQ(remembered, nullptr);  // never left naming a released item
}

// Always yields 'x', which shows exactly where the queued items fall in the stream of characters.
class ReadX final : public FormatReader {
 public:
  using FormatReader::FormatReader;
  bool EndOfInput() override { return true; }
  void Finish(bool /*cancelled*/, TStreamObj* /*outStream*/) override {}

 protected:
  std::uint8_t NextChar() override { return 'x'; }
};

TEST(TokenItemsTest, QueuedItemsArriveAsOneItemMark) {
  Context cx;
  FormatRunCore& run = cx.Format;
  run.Reader = std::make_unique<ReadX>(run);
  // A quote item stores its character in payload byte 0, which QuoteChar reads back.
  QueueItem(run, kItemQuote)->Payload()[0] = '"';
  QueueItem(run, kItemIndent)->SetWord(0, 4);  // queued before the first was taken: both kept
  // Both queued items come out as a single ItemMark, followed by the reader's own character.
  EXPECT_EQ(run.Reader->ReadChar(), ItemMark);
  EXPECT_EQ(run.Reader->ReadChar(), 'x');
  // The items come back in the order they were queued and the run's pending list is emptied, so a
  // second take gives null.
  TTokenItem* items = TakePendingItems(run);
  EXPECT_EQ(run.PendingItems, nullptr);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->QuoteChar(), '"');
  ASSERT_NE(items->Next, nullptr);
  EXPECT_EQ(items->Next->Value16(), 4);
  EXPECT_EQ(TakePendingItems(run), nullptr);
  FreeItemList(items);
}

}  // namespace
}  // namespace mireld
