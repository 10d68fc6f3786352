/*
 * Tests how MoveWordLeft, MoveWordRight and SwapWordSlots rearrange a sentence's word table. The
 * cases cover word order, the whole word moving with its readings, and the capital a word loses
 * when it leaves the first place (the new first word gains none). They also cover range checks
 * that throw InternalError and how token items are shared out. Sentences come from testkit's
 * notation through Build or BuildSentence and are compared with DumpSentence. Item lists use a
 * smaller notation read by BuildItems and written by DumpItems. When sn.MovingItemKinds points at
 * a TUnicodeWriter's KindSet, only that writer's item kinds move with their word. Each test sets
 * it back to null, and TearDown frees every item list.
 */
#include "module/model/word_movement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "dictfile/internal_error.h"
#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/formats/utf16_format.h"
#include "module/model/streams.h"
#include "module/model/token_items.h"
#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::ContextTest;
using testkit::Direction;

constexpr Direction kDeRu = Direction::GermanToRussian;
constexpr Direction kRuDe = Direction::RussianToGerman;

// Item lists of a word in a short notation: lists separated by '|' (trailing
// empty lists left out), items by blanks: P paragraph, I indentation, Q quote,
// R<n> source run with id n.
void BuildItems(Sentence& sn, int w, const std::string& text) {
  // list counts the '|' groups: "P R4|R9" puts P and R4 into list 0 and R9 into list 1.
  std::size_t list = 0;
  std::string token;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, '|')) {
    std::istringstream items(part);
    while (items >> token) {
      TTokenItem* item = nullptr;
      switch (token[0]) {
        case 'P': item = NewReaderItem(kItemParagraph); break;
        case 'I': item = NewReaderItem(kItemIndent); break;
        case 'Q':
          item = NewReaderItem(kItemQuote);
          // Quote items carry the double quote as their first payload byte.
          item->Payload()[0] = '"';
          break;
        case 'R':
          item = NewReaderItem(kItemSourceRun);
          // The run id goes into the payload's first word, which DumpItems and the layout test
          // read back with Value16.
          item->SetWord(0, static_cast<std::uint16_t>(std::stoi(token.substr(1))));
          break;
        // FAIL returns from this void function, so no null item is appended.
        default: FAIL() << "bad item " << token;
      }
      // Items are appended in notation order, so a dump lists them in the order they were built.
      AppendItem(sn.WordTable[static_cast<std::size_t>(w)].ItemLists[list], item);
    }
    ++list;
  }
}

std::string DumpItems(Sentence& sn, int w) {
  std::string out;
  std::string pending;  // separators of empty lists, written only when a later list has items
  for (const TTokenItem* list : sn.WordTable[static_cast<std::size_t>(w)].ItemLists) {
    std::string s;
    for (const TTokenItem* item = list; item != nullptr; item = item->Next) {
      if (!s.empty()) s += ' ';
      switch (item->Kind) {
        case kItemParagraph: s += 'P'; break;
        case kItemIndent: s += 'I'; break;
        case kItemQuote: s += 'Q'; break;
        case kItemSourceRun: s += 'R' + std::to_string(item->Value16()); break;
        default: s += '?'; break;
      }
    }
    if (!s.empty()) {
      out += pending + s;
      pending.clear();
    }
    // Every list adds a separator to pending, but pending is written only before a later non-empty
    // list. Lists R1, empty, P dump as "R1||P"; R1 followed by two empty lists dumps as "R1".
    pending += '|';
  }
  return out;
}

// 'L' MoveWordLeft, 'R' MoveWordRight.
void Move(Sentence& sn, char op, int a, int b) {
  if (op == 'L') MoveWordLeft(sn, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
  else MoveWordRight(sn, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
}

void FreeSentenceItems(Sentence& sn) {
  // Slots 1 to WordCount hold the sentence. Each list is freed and nulled, so a second call has
  // nothing to free.
  for (int w = 1; w <= sn.WordCount; ++w) {
    for (TTokenItem*& list : sn.WordTable[static_cast<std::size_t>(w)].ItemLists) {
      FreeItemList(list);
      list = nullptr;
    }
  }
}

class WordMovementTest : public testkit::ContextTest {
 protected:
  // MovingItemKinds can point into a writer local to a test, so it is cleared along with the items
  // before the fixture's own teardown.
  void TearDown() override {
    FreeSentenceItems(sn);
    sn.MovingItemKinds = nullptr;
    ContextTest::TearDown();
  }
};

// before and after use DumpSentence's notation; op, a and b are passed to Move.
struct MoveCase {
  const char* what;
  Direction direction;
  char op;
  int a, b;
  const char* before;
  const char* after;
};

void RunMoveCases(Sentence& sn, const std::vector<MoveCase>& cases) {
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.op + "(" + std::to_string(c.a) + ", " + std::to_string(c.b) + ")");
    testkit::BuildSentence(sn, c.before, c.direction);
    // Moves reorder words and never add or drop any, so WordCount must come out the same.
    const std::int16_t count = sn.WordCount;
    Move(sn, c.op, c.a, c.b);
    EXPECT_EQ(testkit::DumpSentence(sn), c.after);
    EXPECT_EQ(sn.WordCount, count);
  }
}

// Five words whose first forms are a to e, one line each.
const char* const kFive = "n n a\nn n b\nn n c\nn n d\nn n e\n";

// --- Order ----------------------------------------------------------------------

TEST_F(WordMovementTest, WordsChangePlaces) {
  // Worked examples: L(1, 4) puts word 4 behind word 1, giving a d b c e; R(6, 1) puts word 1
  // before slot 6, the end, giving b c d e a. When the target is already next to the word, or R
  // names a target before the word, the sentence stays as it was.
  RunMoveCases(sn, {
                       // already next to the target position
                       {"left, neighbours", kDeRu, 'L', 3, 4, kFive, kFive},
                       {"right, neighbours", kDeRu, 'R', 4, 3, kFive, kFive},
                       {"left, same word", kDeRu, 'L', 3, 3, kFive, kFive},
                       {"right, target before the word", kDeRu, 'R', 2, 4, kFive, kFive},
                       // real moves
                       {"left behind word 1", kDeRu, 'L', 1, 4, kFive, "n n a\nn n d\nn n b\nn n c\nn n e\n"},
                       {"left to the front", kDeRu, 'L', 0, 5, kFive, "n n e\nn n a\nn n b\nn n c\nn n d\n"},
                       {"left over one word", kDeRu, 'L', 0, 2, kFive, "n n b\nn n a\nn n c\nn n d\nn n e\n"},
                       {"right to the end", kDeRu, 'R', 6, 1, kFive, "n n b\nn n c\nn n d\nn n e\nn n a\n"},
                       {"right over one word", kDeRu, 'R', 3, 1, kFive, "n n b\nn n a\nn n c\nn n d\nn n e\n"},
                       {"right inside", kDeRu, 'R', 5, 2, kFive, "n n a\nn n c\nn n d\nn n b\nn n e\n"},
                       {"Russian source as well", kRuDe, 'L', 1, 5, kFive, "n n a\nn n e\nn n b\nn n c\nn n d\n"},
                       // the whole word: CapCode, reading count and every reading go along
                       {"word moves whole", kDeRu, 'L', 0, 3, "n n a\nn n b\ncap=2 rc=7 src=x n n c ; v v d || a a e\n",
                        "cap=2 rc=7 src=x n n c ; v v d || a a e\nn n a\nn n b\n"},
                   });
}

// --- The capital of the first word --------------------------------------------

TEST_F(WordMovementTest, RussianTargetFirstWordLosesItsCapital) {
  // Only the first letter of entry 1's form is lowered, in every reading, and it is the letter
  // after any leading apostrophe or quote. All capitals, lower case, or a first word that stays in
  // place leave the text alone. The word that becomes first is not raised.
  RunMoveCases(
      sn,
      {
          {"left to the front lowers the old first word", kDeRu, 'L', 0, 3,
           "cap=1 src=Haus n n Дом || n n Здание\nn n b\nn n c\n",
           "n n c\ncap=1 src=Haus n n дом || n n здание\nn n b\n"},
          {"right from the front", kDeRu, 'R', 4, 1, "cap=1 n n Дом\nn n b\nn n c\n", "n n b\nn n c\ncap=1 n n дом\n"},
          {"after a leading apostrophe", kDeRu, 'R', 3, 1, "cap=4 n n 'Дом\nn n b\n", "n n b\ncap=4 n n 'дом\n"},
          {"after a double quote", kDeRu, 'R', 3, 1, "cap=1 n n \\x22Дом\nn n b\n", "n n b\ncap=1 n n \"\\\"дом\"\n"},
          {"only the first letter", kDeRu, 'R', 3, 1, "cap=1 n n \"Нью Йорк\"\nn n b\n",
           "n n b\ncap=1 n n \"нью Йорк\"\n"},
          {"only entry 1", kDeRu, 'R', 3, 1, "cap=1 a a Новый ; n n Дом\nn n b\n",
           "n n b\ncap=1 a a новый ; n n Дом\n"},
          {"nouns too", kDeRu, 'R', 3, 1, "cap=1 n n Дом\nn n b\n", "n n b\ncap=1 n n дом\n"},
          {"mixed case counts as capitalised", kDeRu, 'R', 3, 1, "cap=100 n n МакДом\nn n b\n",
           "n n b\ncap=100 n n макДом\n"},
          {"all capitals: no fix", kDeRu, 'R', 3, 1, "cap=2 n n ДОМ\nn n b\n", "n n b\ncap=2 n n ДОМ\n"},
          {"lower case: no fix", kDeRu, 'R', 3, 1, "n n Дом\nn n b\n", "n n b\nn n Дом\n"},
          {"first word stays: no fix (left)", kDeRu, 'L', 1, 3, "cap=1 n n Дом\nn n b\nn n c\n",
           "cap=1 n n Дом\nn n c\nn n b\n"},
          {"first word stays: no fix (right)", kDeRu, 'R', 4, 2, "cap=1 n n Дом\nn n b\nn n c\n",
           "cap=1 n n Дом\nn n c\nn n b\n"},
          {"the new first word is not capitalised", kDeRu, 'L', 0, 2, "cap=1 n n Дом\ncap=1 n n сад\n",
           "cap=1 n n сад\ncap=1 n n дом\n"},
      });
}

TEST_F(WordMovementTest, GermanTargetFirstWordLosesItsCapitalUnlessANoun) {
  // For a German target, a first reading that is a noun keeps the capital in every reading. "Der
  // Mann" and "Es" lose it, while "Die Frau" and "Dieb" keep it. A pronoun first reading lowers
  // every reading, and a reading without entries is passed over.
  RunMoveCases(
      sn,
      {
          {"pronoun to the end", kRuDe, 'R', 6, 1, "cap=1 src=Я p p Ich\nn n b\nn n c\nn n d\nn n e\n",
           "n n b\nn n c\nn n d\nn n e\ncap=1 src=Я p p ich\n"},
          {"left to the front lowers the old first word", kRuDe, 'L', 0, 3, "cap=1 v v Kommt\nn n b\nn n c\n",
           "n n c\ncap=1 v v kommt\nn n b\n"},
          {"German letters", kRuDe, 'R', 3, 1, "cap=1 r r Über ; n n Berg\nn n b\n",
           "n n b\ncap=1 r r über ; n n Berg\n"},
          {"a plain noun keeps its capital", kRuDe, 'R', 3, 1, "cap=1 n n Haus\nn n b\n", "n n b\ncap=1 n n Haus\n"},
          {"noun form with an article", kRuDe, 'R', 3, 1, "cap=1 n n \"Der Mann\"\nn n b\n",
           "n n b\ncap=1 n n \"der Mann\"\n"},
          {"noun coded pronoun", kRuDe, 'R', 3, 1, "cap=1 n n Es\nn n b\n", "n n b\ncap=1 n n es\n"},
          {"Die only as the whole form", kRuDe, 'R', 3, 1, "cap=1 n n \"Die Frau\"\nn n b\n",
           "n n b\ncap=1 n n \"Die Frau\"\n"},
          {"article entries need the blank", kRuDe, 'R', 3, 1, "cap=1 n n Dieb\nn n b\n", "n n b\ncap=1 n n Dieb\n"},
          {"first reading decides for all", kRuDe, 'R', 3, 1, "cap=1 p p Sie || n n Sie\nn n b\n",
           "n n b\ncap=1 p p sie || n n sie\n"},
          {"a noun first reading keeps all", kRuDe, 'R', 3, 1, "cap=1 n n Essen || v v Essen\nn n b\n",
           "n n b\ncap=1 n n Essen || v v Essen\n"},
          {"apostrophes kept, capital lost", kRuDe, 'R', 3, 1, "cap=10 p p 'Ich'\nn n b\n",
           "n n b\ncap=10 p p 'ich'\n"},
          {"leading apostrophe", kRuDe, 'R', 3, 1, "cap=4 p p 'Ich\nn n b\n", "n n b\ncap=4 p p 'ich\n"},
          {"all capitals: no fix", kRuDe, 'R', 3, 1, "cap=2 p p ICH\nn n b\n", "n n b\ncap=2 p p ICH\n"},
          {"lower case: no fix", kRuDe, 'R', 3, 1, "p p Ich\nn n b\n", "n n b\np p Ich\n"},
          {"reading without entries", kRuDe, 'R', 3, 1, "cap=1 p p Ich || src=x\nn n b\n",
           "n n b\ncap=1 p p ich || src=x\n"},
      });
}

TEST_F(WordMovementTest, RussianNameKeepsItsCapital) {
  Build("cap=1 src=Toms n n Том || src=Toms n n Том\nn n b\nn n c\n", kDeRu);
  // ListedName on the first reading keeps its capital; the second reading is not marked and is
  // lowered, so name=1 appears only on the first.
  sn.WordTable[1].FirstReading->ListedName = true;
  MoveWordRight(sn, 4, 1);
  EXPECT_EQ(Dump(), "n n b\nn n c\ncap=1 src=Toms name=1 n n Том || src=Toms n n том\n")
      << "the reading that is no name loses it";
}

TEST_F(WordMovementTest, WordWithoutReadingsMovesUnchanged) {
  for (Direction direction : {kDeRu, kRuDe}) {
    Build("cap=1 n n X\nn n b\nn n c\n", direction);
    // The word's readings are freed and its count set to 0, so the move has to carry a null
    // FirstReading.
    FreeReadingList(sn, sn.WordTable[1].FirstReading);
    sn.WordTable[1].ReadingCount = 0;
    MoveWordRight(sn, 4, 1);
    EXPECT_EQ(sn.WordTable[3].FirstReading, nullptr);
    // CapCode travels with the word even though there is nothing to lower.
    EXPECT_EQ(sn.WordTable[3].CapCode, 1);
    MoveWordLeft(sn, 0, 3);
    EXPECT_EQ(sn.WordTable[1].FirstReading, nullptr);
    // After R(4, 1) gives b c X, L(0, 3) brings X back to the front, so word 2 is b again.
    EXPECT_EQ(sn.WordTable[2].FirstReading->Entries[0].Form, "b");
  }
}

// --- Slots outside the sentence -------------------------------------------------

TEST_F(WordMovementTest, SlotsOutsideTheSentence) {
  struct Case {
    char op;
    int a, b;
    bool throws;  // else nothing happens
  } cases[] = {
      {'L', -1, 3, true},   // slot 0
      {'L', -5, -2, true},
      {'L', 0, 101, true},
      {'L', 0, 6, false},   // word 6 is past the sentence
      {'L', 4, 7, false},
      {'L', 0, 0, false},   // no move wanted: nothing checked
      {'R', 7, 1, false},   // slot 6 is past the sentence
      {'R', 101, 99, false},
      {'R', 102, 1, true},  // slot 101
      {'R', 6, 0, true},
      {'R', 6, -3, true},
      {'R', 0, 5, false},
  };
  // Worked cases: L(0, 6) names word 6 and R(7, 1) names slot 6, both past a five-word sentence,
  // so nothing happens. L(-1, 3) and R(102, 1) fall outside the table and throw. Either way the
  // sentence must dump as before.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.op) + "(" + std::to_string(c.a) + ", " + std::to_string(c.b) + ")");
    Build(std::string("cap=1 n n Дом\n") + "n n b\nn n c\nn n d\nn n e\n");
    const std::string before = Dump();
    // Stale slots past the sentence must never be read.
    for (int w = 6; w <= 7; ++w) {
      // Slots 6 and 7 get a pointer that points at no reading and a capital code, so a move that
      // touched them would show in the dump.
      sn.WordTable[static_cast<std::size_t>(w)].FirstReading = reinterpret_cast<TReading*>(&sn.WordTable);
      sn.WordTable[static_cast<std::size_t>(w)].CapCode = 1;
    }
    if (c.throws) EXPECT_THROW(Move(sn, c.op, c.a, c.b), InternalError);
    else Move(sn, c.op, c.a, c.b);
    EXPECT_EQ(Dump(), before);
    // The slots are reset so these pointers do not outlive the case.
    for (int w = 6; w <= 7; ++w) sn.WordTable[static_cast<std::size_t>(w)] = TWordSlot{};
  }
}

TEST_F(WordMovementTest, FullSentenceReachesSlot100) {
  std::string text;
  // Every slot up to kMaxWords is filled, and each word's source text names its place.
  for (int w = 1; w <= kMaxWords; ++w) text += "src=w" + std::to_string(w) + " n n x\n";
  Build(text);
  // Word 100 moves to the front, pushing w99 into the last slot.
  MoveWordLeft(sn, 0, 100);
  EXPECT_EQ(sn.WordTable[1].FirstReading->SourceText, "w100");
  EXPECT_EQ(sn.WordTable[100].FirstReading->SourceText, "w99");
  // Moving the new first word before slot 101, past the last word, restores the original order.
  MoveWordRight(sn, 101, 1);
  EXPECT_EQ(sn.WordTable[1].FirstReading->SourceText, "w1");
  EXPECT_EQ(sn.WordTable[100].FirstReading->SourceText, "w100");
}

// --- Token items ----------------------------------------------------------------

TEST_F(WordMovementTest, TokenItemsFollowTheirWord) {
  struct Case {
    const char* what;
    Direction direction;
    bool writer;  // the UTF-16 writer: quotes and source runs belong to the word
    char op;
    int a, b;
    std::vector<std::string> before;  // item lists of words 1..4 (words a, b, c, d)
    std::string order;                // words after the move
    std::vector<std::string> after;
  } cases[] = {
      {"left: layout items stay at the old place", kDeRu, true, 'L', 1, 4, {"R1", "R2", "R3", "P R4 Q I|R9"}, "adbc",
       {"R1", "R4 Q|R9", "R2", "R3 P I"}},
      {"left to the front", kRuDe, true, 'L', 0, 4, {"R1", "R2", "R3", "P R4 Q|R9"}, "dabc",
       {"R4 Q|R9", "R1", "R2", "R3 P"}},
      {"left: into an empty list", kDeRu, true, 'L', 1, 3, {"R1", "", "P", "R4"}, "acbd", {"R1", "", "P", "R4"}},
      {"left: only word items", kDeRu, true, 'L', 0, 3, {"", "R2", "Q R3", ""}, "cabd", {"Q R3", "", "R2", ""}},
      {"left without a writer: all go along", kDeRu, false, 'L', 1, 4, {"R1", "R2", "R3", "P R4 Q|R9"}, "adbc",
       {"R1", "P R4 Q|R9", "R2", "R3"}},
      {"right from the front: layout items stay at the front", kDeRu, true, 'R', 5, 1,
       {"P R1 Q I|R9", "R2", "R3", "R4"}, "bcda", {"P I R2", "R3", "R4", "R1 Q|R9"}},
      {"right, Russian source: the layout item stays after the word before", kRuDe, true, 'R', 4, 2,
       {"R1", "P R2|R8", "R3", "R4"}, "acbd", {"R1 P", "R3", "R2|R8", "R4"}},
      {"right without a writer: all go along", kDeRu, false, 'R', 5, 1, {"P R1 Q I|R9", "R2", "R3", "R4"}, "bcda",
       {"R2", "R3", "R4", "P R1 Q I|R9"}},
      {"left: a layout item of a later list stays too", kDeRu, true, 'L', 0, 3, {"R1", "R2|P", "R3|P", ""}, "cabd",
       {"R3", "R1", "R2|P P", ""}},
      {"no move, no change", kDeRu, true, 'L', 3, 4, {"R1", "R2", "R3", "P R4 Q"}, "abcd",
       {"R1", "R2", "R3", "P R4 Q"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build("n n a\nn n b\nn n c\nn n d\n", c.direction);
    for (int w = 1; w <= 4; ++w) BuildItems(sn, w, c.before[static_cast<std::size_t>(w - 1)]);
    Context writerContext;
    TUnicodeWriter writer(writerContext, nullptr, false);
    // A null MovingItemKinds lets all items move; the writer need only exist while Move runs.
    sn.MovingItemKinds = c.writer ? &writer.KindSet : nullptr;
    Move(sn, c.op, c.a, c.b);
    sn.MovingItemKinds = nullptr;
    std::string order;
    for (int w = 1; w <= 4; ++w) {
      // The first forms of slots 1 to 4 spell the new order, such as "adbc".
      order += sn.WordTable[static_cast<std::size_t>(w)].FirstReading->Entries[0].Form.str();
      EXPECT_EQ(DumpItems(sn, w), c.after[static_cast<std::size_t>(w - 1)]) << "word " << w;
    }
    EXPECT_EQ(order, c.order);
    // Lists are freed in each case because the next Build reuses the table.
    FreeSentenceItems(sn);
  }
}

// Paragraph items numbered by their place in the text: word w carries w after
// its first form, word 2 also 6 after its second (a phrase of two words), so
// the text read them as 1 2 6 3 4 5. Whatever moves, the layout comes out in
// that order and each word keeps its own source run.
TEST_F(WordMovementTest, LayoutItemsKeepTheirOrderWhateverMoves) {
  auto paragraph = [](int n) {
    TTokenItem* item = NewReaderItem(kItemParagraph);
    item->SetWord(0, static_cast<std::uint16_t>(n));
    return item;
  };
  auto run = [](int n) {
    TTokenItem* item = NewReaderItem(kItemSourceRun);
    item->SetWord(0, static_cast<std::uint16_t>(n));
    return item;
  };
  Context writerContext;
  TUnicodeWriter writer(writerContext, nullptr, false);
  // Every L and R with a from 0 to 6 and b from 1 to 5 is tried, no-op and past-end moves
  // included; S swaps only when slot a holds a word.
  for (char op : {'L', 'R', 'S'}) {
    for (int a = 0; a <= 6; ++a) {
      for (int b = 1; b <= 5; ++b) {
        if (op == 'S' && (a < 1 || a > 5)) continue;
        SCOPED_TRACE(std::string(1, op) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")");
        testkit::BuildSentence(sn, kFive, kDeRu);
        for (int w = 1; w <= 5; ++w) {
          AppendItem(sn.WordTable[static_cast<std::size_t>(w)].ItemLists[0], run(w));
          AppendItem(sn.WordTable[static_cast<std::size_t>(w)].ItemLists[0], paragraph(w));
        }
        // Word 2's second list carries paragraph 6, which the text read after word 2's second
        // form.
        AppendItem(sn.WordTable[2].ItemLists[1], paragraph(6));
        sn.MovingItemKinds = &writer.KindSet;
        if (op == 'S') {
          SwapWordSlots(sn, a, b);
        } else {
          Move(sn, op, a, b);
        }
        sn.MovingItemKinds = nullptr;
        std::string layout;
        for (int w = 1; w <= 5; ++w) {
          const TWordSlot& slot = sn.WordTable[static_cast<std::size_t>(w)];
          // word - 'a' + 1 turns the word's letter into its number, a to 1 up to e to 5: the id
          // its run item must still carry.
          const char word = slot.FirstReading->Entries[0].Form[1];
          for (const TTokenItem* list : slot.ItemLists) {
            for (const TTokenItem* item = list; item != nullptr; item = item->Next) {
              if (item->Kind == kItemParagraph) layout += std::to_string(item->Value16());
              if (item->Kind == kItemSourceRun) {
                EXPECT_EQ(item->Value16(), word - 'a' + 1) << "word " << w;
              }
            }
          }
        }
        // Paragraph items read in list order over slots 1 to 5 must always spell 126345.
        EXPECT_EQ(layout, "126345");
        FreeSentenceItems(sn);
      }
    }
  }
}

// What the UTF-16 writer makes of the sentence, each word written with its
// first item list.
std::u16string WriteSentence(Sentence& sn) {
  // The writer lives in an inner block, so it is flushed and gone before the stream's bytes are
  // read.
  TScratchMemStream out(0);
  std::u16string text;
  {
    Context writerContext;
    TUnicodeWriter writer(writerContext, &out, false);
    for (int w = 1; w <= sn.WordCount; ++w) {
      TWordSlot& slot = sn.WordTable[static_cast<std::size_t>(w)];
      // Only list 0 is handed to the writer, with flags 4, as for a spaced word in the writer
      // tests.
      writer.WriteWord(slot.FirstReading->Entries[0].Form.view(), slot.ItemLists[0], 4);
      // The slot lets go of the list it handed to the writer, so FreeSentenceItems does not meet
      // it again.
      slot.ItemLists[0] = nullptr;
    }
    writer.Flush();
  }
  // Little-endian bytes are turned back into code units; an odd last byte is dropped.
  for (std::int32_t i = 0; i + 1 < out.GetSize(); i += 2)
    text += static_cast<char16_t>(out.Memory[i] | (out.Memory[i + 1] << 8));
  out.Done();
  return text;
}

TEST_F(WordMovementTest, TokenItemsReachTheOutputWithTheirWord) {
  struct Case {
    const char* what;
    const char* sentence;
    std::vector<std::string> items;
    char op;
    int a, b;
    std::u16string out;
  } cases[] = {
      {"unmoved", "n n eins\nn n zwei\nn n 'drei'\n", {"R1", "R2", "P Q Q R3"}, 'L', 2, 3,
       u"eins zwei \"drei\"\r\n"},
      {"left: quotes go along, the paragraph stays", "n n eins\nn n zwei\nn n 'drei'\n", {"R1", "R2", "P Q Q R3"},
       'L', 0, 3, u"\"drei\" eins zwei\r\n"},
      {"right: quotes go along, the paragraph stays", "n n 'eins'\nn n zwei\nn n drei\n", {"P Q Q R1", "R2", "R3"},
       'R', 4, 1, u"zwei\r\ndrei \"eins\""},
  };
  // Paragraph items come out after their word's text as a line end. In the right move, P stays at
  // the front, lands on zwei and gives "zwei\r\n"; the quotes travel with 'eins' and turn its
  // apostrophes back into double quotes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.sentence, kRuDe);
    for (int w = 1; w <= 3; ++w) BuildItems(sn, w, c.items[static_cast<std::size_t>(w - 1)]);
    Context writerContext;
    TUnicodeWriter writer(writerContext, nullptr, false);
    sn.MovingItemKinds = &writer.KindSet;
    Move(sn, c.op, c.a, c.b);
    sn.MovingItemKinds = nullptr;
    EXPECT_EQ(WriteSentence(sn), c.out);
    FreeSentenceItems(sn);
  }
}

}  // namespace
}  // namespace mireld
