/*
 * Tests the word table: unlinking and pruning readings, freeing reading lists, the bounds of
 * positions, the sentence cursor on both member counts, class numbers, code comparisons and the
 * reuse of pooled records. Each fixture test builds a sentence from text. As the expected dumps
 * show, each line is a word, || separates its readings, ; separates the entries of a reading, and
 * keys such as span=, rc=, ec= and ec2= set fields of a reading. Dump gives the table back in the
 * same form. Table-driven cases carry a name that SCOPED_TRACE attaches to any failure.
 */
#include "module/model/word_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictfile/internal_error.h"
#include "module/model/class_codes.h"
#include "module/model/reading_pool.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::SentenceTest;

class WordTableTest : public SentenceTest {};

// The helper follows k - 1 Next links from word w's first reading. k counts from 1 and is not
// checked against the reading count.
TReading* NthReading(Sentence& sn, int w, int k) {
  TReading* r = sn.WordTable[static_cast<std::size_t>(w)].FirstReading;
  while (--k > 0) r = r->Next;
  return r;
}

// DeleteReading ---------------------------------------------------------------

TEST_F(WordTableTest, DeleteReadingUnlinksAndAdvances) {
  struct Case {
    const char* name;
    int which;             // reading to delete, counted from 1
    const char* expected;  // the word afterwards
    const char* advanced;  // form of entry 1 of the reading the variable moved to, "" for null
  } cases[] = {
      {"first of three", 1, "n n b || n n c\n", "b"},
      {"middle of three", 2, "n n a || n n c\n", "c"},
      {"last of three", 3, "n n a || n n b\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The word is rebuilt for each case, since the previous case changed it.
    Build("n n a || n n b || n n c\n");
    TReading* r = NthReading(sn, 1, c.which);
    DeleteReading(sn, 1, r);
    EXPECT_EQ(Dump(), c.expected);
    // Whichever reading goes, the head left behind has no Prev.
    EXPECT_EQ(sn.WordTable[1].FirstReading->Prev, nullptr);
    // r now holds the reading after the deleted one, or null when the last one went; deleting the
    // first of three leaves it on b.
    EXPECT_EQ(r == nullptr ? std::string() : r->Entries[0].Form.str(), c.advanced);
  }
}

TEST_F(WordTableTest, DeleteReadingNeverRemovesTheLastReading) {
  // The word has one reading and ReadingCount 0. DeleteReading only nulls the variable and keeps
  // the word exactly as built.
  Build("rc=0 span=0 src=Xyz \\0 \\0 Xyz\n");
  TReading* r = sn.WordTable[1].FirstReading;
  DeleteReading(sn, 1, r);
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(Dump(), "rc=0 span=0 src=Xyz \\0 \\0 Xyz\n");
}

TEST_F(WordTableTest, FilterLoopEndsOnTheLastReading) {
  Build("n n a || n n b || n n c\n");
  TReading* r = sn.WordTable[1].FirstReading;
  int steps = 0;
  while (r != nullptr && ++steps < 10) DeleteReading(sn, 1, r);
  EXPECT_EQ(Dump(), "n n c\n");
}

TEST_F(WordTableTest, DeleteReadingRefusesBadCalls) {
  Build("n n a || n n b\nn n c || n n d\n");
  // Word 2's head has no Prev and also has a Next, but it is not word 1's FirstReading, which
  // DeleteReading checks before unlinking.
  TReading* foreign = sn.WordTable[2].FirstReading;  // head of word 2, not of word 1
  EXPECT_THROW(DeleteReading(sn, 1, foreign), InternalError);
  TReading* none = nullptr;
  EXPECT_THROW(DeleteReading(sn, 1, none), InternalError);
  TReading* r = sn.WordTable[1].FirstReading;
  // SlotAt refuses positions 0 and 101; position 3 fails the WordCount check.
  EXPECT_THROW(DeleteReading(sn, 0, r), InternalError);
  EXPECT_THROW(DeleteReading(sn, 101, r), InternalError);
  EXPECT_THROW(DeleteReading(sn, 3, r), InternalError);  // past the sentence
  // A count of 0 is refused too. The count is restored afterwards so that the final, unchanged
  // dump shows no bad call altered the lists.
  sn.WordTable[1].ReadingCount = 0;
  EXPECT_THROW(DeleteReading(sn, 1, r), InternalError);
  sn.WordTable[1].ReadingCount = 2;
  EXPECT_EQ(Dump(), "n n a || n n b\nn n c || n n d\n");
}

// KeepFirstReading, FreeWordReadingsTail ----------------------------------------

TEST_F(WordTableTest, KeepFirstReading) {
  struct Case {
    const char* word;
    const char* expected;
  } cases[] = {
      {"n n a || n n b || n n c\n", "n n a\n"},
      {"n n a\n", "n n a\n"},
      // the no-dictionary mark (ReadingCount 0) becomes 1
      {"rc=0 span=0 \\0 \\0 x\n", "span=0 \\0 \\0 x\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Build(c.word);
    KeepFirstReading(sn, 1);
    EXPECT_EQ(Dump(), c.expected);
  }
  // a slot past the sentence is never read, whatever it still holds
  sn.WordTable[2].FirstReading = reinterpret_cast<TReading*>(&sn.WordTable);
  KeepFirstReading(sn, 2);
  sn.WordTable[2].FirstReading = nullptr;
  EXPECT_THROW(KeepFirstReading(sn, 0), InternalError);
}

TEST_F(WordTableTest, FreeWordReadingsTailKeepsTheHead) {
  // This is a free-standing list, like the one the analysis builds for a looked-up word.
  sn.WordReadings = testkit::BuildReadingList(sn, "n n a || n n b || n n c");
  FreeWordReadingsTail(sn);
  EXPECT_EQ(sn.WordReadings->Next, nullptr);
  EXPECT_EQ(testkit::DumpReading(sn, *sn.WordReadings), "n n a");
  FreeReadingList(sn, sn.WordReadings);
  EXPECT_EQ(sn.WordReadings, nullptr);
  FreeWordReadingsTail(sn);  // on an empty list: nothing
}

TEST_F(WordTableTest, InitReadingKeepsPrevAndAblaut) {
  // Both records live on the stack; nothing here touches the pool.
  TReading other;
  TReading r;
  r.Prev = &other;
  r.Next = &other;
  r.WordSpan = 3;
  r.EntryTotal = 2;
  r.SourceText = "x";
  r.WordCode = "D";
  r.SemCode = "*";
  r.AblautVariants = {1, 2, 0, 0};
  InitReading(r);
  // Prev and AblautVariants survive InitReading, while every other field set above is reset.
  EXPECT_EQ(r.Prev, &other);
  EXPECT_EQ(r.Next, nullptr);
  EXPECT_EQ(r.WordSpan, 0);
  EXPECT_EQ(r.EntryTotal, 0);
  EXPECT_EQ(r.Entries, nullptr);
  EXPECT_EQ(r.SemCode, " ");
  EXPECT_TRUE(r.SourceText.empty());
  EXPECT_TRUE(r.WordCode.empty());
  EXPECT_EQ(r.AblautVariants[1], 2);
}

TEST_F(WordTableTest, ClearSlotItemLists) {
  Build("n n a\n");
  // Only the pointer value matters, because ClearSlotItemLists overwrites it without dereferencing
  // it.
  sn.WordTable[1].ItemLists[3] = reinterpret_cast<TTokenItem*>(&sn.WordTable[1]);
  ClearSlotItemLists(sn, 1);
  for (auto* list : sn.WordTable[1].ItemLists) EXPECT_EQ(list, nullptr);
  EXPECT_THROW(ClearSlotItemLists(sn, 0), InternalError);
}

// Positions ----------------------------------------------------------------------

TEST_F(WordTableTest, PositionsOutsideTheTableAreInternalErrors) {
  // The sentence is one word with two entries, so entry 2 exists while entry 3 and word 2 do not.
  Build("n n a ; n n b\n");
  EXPECT_THROW(SlotAt(sn, 0), InternalError);
  EXPECT_THROW(SlotAt(sn, 101), InternalError);
  EXPECT_THROW(SlotAt(sn, -1), InternalError);
  EXPECT_THROW(EntryOf(sn.WordTable[1].FirstReading, 0), InternalError);
  EXPECT_THROW(EntryOf(sn.WordTable[1].FirstReading, 9), InternalError);
  // Pair counts from 1 to 6, so 7 is out of range.
  EXPECT_THROW(sn.WordTable[1].FirstReading->Entries[0].Pair(7), InternalError);
  // inside the bounds but past the sentence or the reading: absent, not stale
  EXPECT_EQ(WordAt(sn, 2), nullptr);
  EXPECT_EQ(FirstReadingOf(sn, 100), nullptr);
  EXPECT_EQ(EntryOf(sn.WordTable[1].FirstReading, 3), nullptr);
  EXPECT_NE(EntryOf(sn.WordTable[1].FirstReading, 2), nullptr);
}

// Cursors ------------------------------------------------------------------------

enum class Step { Next, Prev, Next2, Prev2 };

constexpr CursorStep kMoved = CursorStep::Moved;
constexpr CursorStep kToken = CursorStep::IntoToken;
constexpr CursorStep kBlocked = CursorStep::Blocked;

struct CursorCase {
  const char* name;
  Step step;
  std::int16_t word, entry;
  CursorStep last;  // before
  std::int16_t want_word, want_entry;
  CursorStep want_last;  // after
};

// Each case places a cursor in a given state, takes one step and checks the new word, entry and
// last. The return value must be false exactly when the step was blocked. Next2 and Prev2 walk the
// target side.
void RunCursorCases(Sentence& sn, const std::vector<CursorCase>& cases) {
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.name);
    SentenceCursor at{c.word, c.entry, c.last};
    bool moved = false;
    switch (c.step) {
      case Step::Next:
        moved = at.Next(sn);
        break;
      case Step::Prev:
        moved = at.Prev(sn);
        break;
      case Step::Next2:
        moved = at.Next(sn, Members::Target);
        break;
      case Step::Prev2:
        moved = at.Prev(sn, Members::Target);
        break;
    }
    EXPECT_EQ(at.word, c.want_word);
    EXPECT_EQ(at.entry, c.want_entry);
    EXPECT_EQ(at.last, c.want_last);
    EXPECT_EQ(moved, c.want_last != kBlocked);
  }
}

TEST_F(WordTableTest, CursorSteps) {
  // word 2 is a token; word 3 has two source and three target members;
  // word 4's first reading has EntryCount 0.
  Build("n n a\n"
        "span=0 src=, \\0 \\0 ,\n"
        "ec2=3 a a b ; n n c ; \"\" p d || n n x\n"
        "ec=0 ec2=0 n n e\n");
  // EntryCount of word 3 is 3 by default; restrict the source side to two members.
  sn.WordTable[3].FirstReading->EntryCount = 2;
  // From (3, 2) the source side leaves word 3 while the target side moves on to entry 3. Word 4
  // has both counts 0, so it blocks every step forward. The starting states use entry 5 to show
  // that word 0 ignores its entry.
  RunCursorCases(sn, {
                         {"start of a walk", Step::Next, 0, 5, kMoved, 1, 1, kMoved},
                         // A reused cursor: its last step does not bear on the next.
                         {"start after a step onto a token", Step::Next, 0, 5, kToken, 1, 1, kMoved},
                         {"start after a blocked step", Step::Next, 0, 5, kBlocked, 1, 1, kMoved},
                         {"on after a blocked step", Step::Next, 3, 1, kBlocked, 3, 2, kMoved},
                         {"into a token word", Step::Next, 1, 1, kMoved, 2, 1, kToken},
                         {"out of a token word", Step::Next, 2, 1, kToken, 3, 1, kMoved},
                         {"inside a word", Step::Next, 3, 1, kMoved, 3, 2, kMoved},
                         {"past EntryCount to next word", Step::Next, 3, 2, kMoved, 4, 1, kMoved},
                         {"end of sentence", Step::Next, 4, 1, kMoved, 4, 1, kBlocked},
                         {"target side inside a word", Step::Next2, 3, 2, kMoved, 3, 3, kMoved},
                         {"target side past EntryCount2", Step::Next2, 3, 3, kMoved, 4, 1, kMoved},
                         {"back inside a word", Step::Prev, 3, 2, kMoved, 3, 1, kMoved},
                         {"back to the last source member", Step::Prev, 4, 1, kMoved, 3, 2, kMoved},
                         {"back to the last target member", Step::Prev2, 4, 1, kMoved, 3, 3, kMoved},
                         {"back into a token word", Step::Prev, 3, 1, kMoved, 2, 1, kToken},
                         {"start of sentence", Step::Prev, 1, 1, kMoved, 1, 1, kBlocked},
                         {"back inside word 1 from a stale entry", Step::Prev, 1, 3, kMoved, 1, 2, kMoved},
                     });
}

TEST_F(WordTableTest, SentenceCursorWalksBothSides) {
  Build("n n a\n"
        "span=0 src=, \\0 \\0 ,\n"
        "ec2=3 a a b ; n n c ; \"\" p d || n n x\n"
        "ec=0 ec2=0 n n e\n");
  sn.WordTable[3].FirstReading->EntryCount = 2;
  struct Walk {
    const char* name;
    Members side;
    bool forward;
    std::vector<std::pair<int, int>> members;  // visited after the start, in order
  };
  const Walk walks[] = {
      {"source forward from before the sentence", Members::Source, true, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 1}}},
      {"target forward", Members::Target, true, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 1}}},
      {"source back from the end", Members::Source, false, {{3, 2}, {3, 1}, {2, 1}, {1, 1}}},
      {"target back from the end", Members::Target, false, {{3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    SentenceCursor c;
    // Forward walks start before the sentence at (0, 0) and backward walks at (4, 1); seen does
    // not include the start.
    if (!walk.forward) c = {4, 1};
    std::vector<std::pair<int, int>> seen;
    while (walk.forward ? c.Next(sn, walk.side) : c.Prev(sn, walk.side)) {
      seen.emplace_back(c.word, c.entry);
      // The comma is a token: the step onto it says so, the step off it not.
      EXPECT_EQ(c.OnToken(), c.word == 2);
    }
    EXPECT_EQ(seen, walk.members);
    EXPECT_TRUE(c.Blocked());
    // Blocked leaves the cursor on the last member.
    EXPECT_EQ(std::make_pair(int{c.word}, int{c.entry}), walk.members.back());
  }
}

TEST_F(WordTableTest, CursorBackOntoWordWithNoSourceMembers) {
  Build("ec=0 n n a\nn n b\n");
  // Word 1's EntryCount is 0, yet the step back lands on entry 1, not 0.
  RunCursorCases(sn, {{"EntryCount 0 gives entry 1", Step::Prev, 2, 1, kMoved, 1, 1, kMoved}});
}

TEST_F(WordTableTest, CursorOnEmptyOrShortSentence) {
  Build("");
  RunCursorCases(sn, {
                         {"start lands on (1, 1) even with no words", Step::Next, 0, 1, kMoved, 1, 1, kMoved},
                         {"no step from a word past the sentence", Step::Next, 1, 1, kMoved, 1, 1, kBlocked},
                         {"no step back from a word past the sentence", Step::Prev, 3, 2, kMoved, 3, 2, kBlocked},
                     });
  Build("span=0 \\0 \\0 x\n");
  // The start does not look at the word it lands on.
  RunCursorCases(sn, {{"start onto a token word", Step::Next, 0, 1, kMoved, 1, 1, kMoved}});
}

TEST_F(WordTableTest, CursorRejectsPositionsOutsideTheTable) {
  Build("n n a\n");
  // Each of these throws in CheckCursor before the sentence is read. Words 101 and -1 are outside
  // the table, and entries 0 and 9 are outside 1..8 on a word above 0.
  SentenceCursor past{101, 1};
  EXPECT_THROW(past.Next(sn), InternalError);
  SentenceCursor negative{-1, 1};
  EXPECT_THROW(negative.Prev(sn), InternalError);
  SentenceCursor noEntry{1, 0};
  EXPECT_THROW(noEntry.Next(sn), InternalError);
  SentenceCursor entryPastTable{1, 9};
  EXPECT_THROW(entryPastTable.Prev(sn, Members::Target), InternalError);
}

// Class numbers --------------------------------------------------------------------

TEST(ClassNumberTest, LettersAndVerbSubtypes) {
  // ClassNumberOfLetter maps a class letter, and for 'v' a verb subtype, to a class number string.
  // Letters outside the table, with or without a subtype, give a single byte 0. 'v' with no
  // subtype and 'v' with an unlisted subtype give the same value.
  struct Case {
    char letter;
    std::uint8_t subtype;
    std::string expected;
  } cases[] = {
      {'\0', 0, "99"}, {'1', 0, "51"}, {'2', 0, "52"}, {'6', 0, "56"},
      {'a', 0, "22"},  {'c', 0, "55"}, {'d', 0, "66"}, {'n', 0, "33"},
      {'p', 0, "11"},  {'r', 0, "20"}, {'s', 0, "25"}, {'t', 0, "77"},
      {'u', 0, "01"},  {'y', 0, "88"}, {'w', 0, "4\xE1"},
      {'v', 'i', "45"}, {'v', 'h', "46"}, {'v', 'm', "47"}, {'v', 'd', "48"}, {'v', 'b', "49"},
      {'v', 0, "4\xE0"}, {'v', 'x', "4\xE0"},
      {'z', 0, std::string(1, '\0')}, {'q', 'h', std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("letter ") + c.letter);
    EXPECT_EQ(ClassNumberOfLetter(c.letter, c.subtype).str(), c.expected);
  }
}

TEST(CodeCompareTest, WholeStrings) {
  // CodeIs compares the whole code with one character, so a longer code fails and the empty code
  // differs from byte 0. kZeroCode holds exactly that byte.
  EXPECT_TRUE(CodeIs(Code2("a"), 'a'));
  EXPECT_FALSE(CodeIs(Code2("ab"), 'a'));
  EXPECT_FALSE(CodeIs(Code2(""), '\0'));
  EXPECT_TRUE(IsZeroCode(Code2(kZeroCode)));
  // CutCode keeps the first character, and an empty code stays empty.
  EXPECT_EQ(CutCode("ab"), "a");
  EXPECT_EQ(CutCode(""), "");
  // MinByte compares unsigned bytes, so 200 counts as larger than 7.
  EXPECT_EQ(MinByte(3, 7), 3);
  EXPECT_EQ(MinByte(200, 7), 7);
}

// Pool --------------------------------------------------------------------------------

TEST_F(WordTableTest, FreedReadingsAreReused) {
  auto& pool = sn.Pool;
  // The first build takes the records the loop will need from the heap.
  Build("n n a || n n b ; n n c\n");  // warm the pool
  ClearSentence(sn);
  // The count is read after the warm-up, so only the fifty rebuilds are measured.
  std::size_t requests = pool.HeapRequests();
  for (int i = 0; i < 50; ++i) {
    Build("n n a || n n b ; n n c\n");
    ClearSentence(sn);
  }
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(pool.HeapRequests(), requests);
#else
  EXPECT_GT(pool.HeapRequests(), requests);
#endif
}

}  // namespace
}  // namespace mireld
