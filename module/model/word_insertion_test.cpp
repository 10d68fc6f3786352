/*
 * Checks word insertion by dumping the sentence after each call and comparing the dump with the
 * fixture's text form. Four words A to D with different CapCodes show that a copy takes the
 * CapCode of the slot it lands in. Word C carries many reading and entry fields, so the dump shows
 * which ones a copy keeps. Further tests cover a full table, bad positions and the independence of
 * copied readings.
 */
#include "module/model/word_insertion.h"

#include <gtest/gtest.h>

#include <string>

#include "dictfile/internal_error.h"
#include "module/model/reading_pool.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;
using testkit::SentenceTest;

class WordInsertionTest : public SentenceTest {
 protected:
  // Gives lines "n n w1" to "n n wN", used to fill the table up to its limit.
  static std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "n n w" + std::to_string(i + 1) + "\n";
    return text;
  }
};

const std::string kA = "cap=1 n n A\n";
const std::string kB = "cap=2 n n B\n";
// Of these fields, the copy keeps only src, sem, wc, c30, fc and the f pairs, as kCopyOfC below
// shows. Base, abl and the rest drop out.
const std::string kC =
    "src=C base=c sem=* wc=d abl=1 n n C1 c30=1 c32=4 pi=3 iv=s vk=h pk=g fc=21 k0=ab k1=cd k2=ef tc=1 tg=3 f=11,41 "
    "; a a C2 || v v C3\n";
const std::string kD = "n n D\n";
const std::string kFourWords = kA + kB + kC + kD;

// The copy carries the reading and entry fields the insertion copies and
// leaves the others empty.
constexpr const char* kCopyOfC =
    "src=C sem=* wc=d ec2=0 n n C1 c30=1 fc=21 f=11,41 ; a a C2 || ec2=0 v v C3";

TEST_F(WordInsertionTest, InsertWordCopy) {
  // Inserting C at slot 2 pushes B up, and the copy shows B's cap=2. A copy appended after D shows
  // no cap. A copy of D at slot 1 takes A's cap=1.
  struct Case {
    const char* name;
    int source, position;
    std::string expected;
  } cases[] = {
      {"copy before its source's predecessor", 3, 2,
       kA + "cap=2 " + kCopyOfC + "\n" + kB + kC + kD},
      {"copy in front of the source itself", 2, 2, kA + "cap=2 ec2=0 n n B\n" + kB + kC + kD},
      {"copy after the last word", 1, 5, kFourWords + "ec2=0 n n A\n"},
      {"copy at the start", 4, 1, "cap=1 ec2=0 n n D\n" + kFourWords},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(kFourWords);
    // The preset 7 shows that a successful call writes 0.
    std::int16_t result = 7;
    InsertWordCopy(sn, c.source, c.position, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(sn.WordCount, 5);
    EXPECT_EQ(Dump(), c.expected);
  }
}

TEST_F(WordInsertionTest, CopyIsIndependentAndHasNoItems) {
  Build(kFourWords);
  // A fake item address; it is only compared, never followed.
  TTokenItem* item = reinterpret_cast<TTokenItem*>(&sn.WordTable);
  sn.WordTable[2].ItemLists[1] = item;
  sn.WordTable[3].ItemLists[0] = item;
  std::int16_t result = 1;
  // The copy of C goes to slot 2, B moves to 3 and C to 4.
  InsertWordCopy(sn, 3, 2, result);
  ASSERT_EQ(result, 0);
  // The copy starts with no item lists, although its source C had one.
  for (auto* list : sn.WordTable[2].ItemLists) EXPECT_EQ(list, nullptr);
  EXPECT_EQ(sn.WordTable[3].ItemLists[1], item);  // B moved with its items
  EXPECT_EQ(sn.WordTable[4].ItemLists[0], item);
  EXPECT_NE(sn.WordTable[2].FirstReading, sn.WordTable[4].FirstReading);
  EXPECT_NE(sn.WordTable[2].FirstReading->Entries, sn.WordTable[4].FirstReading->Entries);
  TReading* r = sn.WordTable[2].FirstReading;
  // Deleting the copy's first reading leaves the copy its C3 reading. The source still has both
  // readings.
  DeleteReading(sn, 2, r);
  EXPECT_EQ(testkit::DumpWord(sn, 2), "cap=2 ec2=0 v v C3");
  EXPECT_EQ(testkit::DumpWord(sn, 4).substr(0, 22), "src=C base=c sem=* wc=");
  EXPECT_EQ(sn.WordTable[4].ReadingCount, 2);
  // the fixture checks that every copied reading is freed exactly once
}

TEST_F(WordInsertionTest, FullTableRefuses) {
  // 99 words plus one insertion reach the 100-slot limit.
  Build(Words(99));
  std::int16_t result = 5;
  InsertWordCopy(sn, 1, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(sn.WordCount, 100);
  std::string full = Dump();
  // The table is now full: result 1, and the dump stays as it was.
  InsertWordCopy(sn, 1, 1, result);
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(InsertPlaceholderWord(sn, 1));
  EXPECT_EQ(sn.WordCount, 100);
  EXPECT_EQ(Dump(), full);
}

TEST_F(WordInsertionTest, BadPositionsAreInternalErrors) {
  Build(Words(3));
  std::int16_t result = 0;
  // With 3 words, position 5 is past WordCount + 1, source 4 is past the sentence, and position 0
  // is below the range.
  EXPECT_THROW(InsertWordCopy(sn, 1, 5, result), InternalError);
  EXPECT_THROW(InsertWordCopy(sn, 4, 1, result), InternalError);
  EXPECT_THROW(InsertWordCopy(sn, 1, 0, result), InternalError);
  // The cast discards the nodiscard result; the throw is what is checked.
  EXPECT_THROW((void)InsertPlaceholderWord(sn, 0), InternalError);
  EXPECT_THROW((void)InsertPlaceholderWord(sn, 5), InternalError);
  EXPECT_EQ(Dump(), Words(3));
}

TEST_F(WordInsertionTest, InsertPlaceholderWord) {
  const std::string placeholder = "ec2=0 p p *\n";
  // "Der Mann" loses its capital through the "Der " start, while "Die Frau" keeps it because "Die"
  // matches only a whole form. Code 4 is not code 1, so it keeps its capital. A German source
  // changes nothing. An empty sentence takes position 1 as WordCount + 1.
  struct Case {
    const char* name;
    Direction direction;
    const char* sentence;
    int position;
    std::string expected;
  } cases[] = {
      {"adjective loses the capital", Direction::RussianToGerman, "cap=1 a a Gute\nn n Haus\n", 1,
       placeholder + "a a gute\nn n Haus\n"},
      {"noun keeps it", Direction::RussianToGerman, "cap=1 n n Haus\n", 1, placeholder + "cap=1 n n Haus\n"},
      {"pronoun coded n loses it", Direction::RussianToGerman, "cap=1 n n Er\n", 1, placeholder + "n n er\n"},
      {"article form coded n", Direction::RussianToGerman, "cap=1 n n \"Der Mann\"\n", 1, placeholder + "n n \"der Mann\"\n"},
      {"Die matches only whole", Direction::RussianToGerman, "cap=1 n n \"Die Frau\"\n", 1,
       placeholder + "cap=1 n n \"Die Frau\"\n"},
      {"every reading lowered", Direction::RussianToGerman, "cap=1 a a Gute || n n Gut\n", 1,
       placeholder + "a a gute || n n gut\n"},
      {"capital with apostrophe stays", Direction::RussianToGerman, "cap=4 a a Gute\n", 1, placeholder + "cap=4 a a Gute\n"},
      {"German source: no change", Direction::GermanToRussian, "cap=1 a a Хороший\n", 1,
       placeholder + "cap=1 a a Хороший\n"},
      {"not at the start", Direction::RussianToGerman, "cap=1 a a Gute\nn n Haus\n", 2,
       "cap=1 a a Gute\n" + placeholder + "n n Haus\n"},
      {"at the end", Direction::RussianToGerman, "cap=2 n n A\n", 2, "cap=2 n n A\n" + placeholder},
      {"into an empty sentence", Direction::RussianToGerman, "", 1, placeholder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, c.direction);
    // ASSERT stops the row before the slot at position is read.
    ASSERT_TRUE(InsertPlaceholderWord(sn, c.position));
    EXPECT_EQ(Dump(), c.expected);
    const TWordSlot& slot = sn.WordTable[static_cast<std::size_t>(c.position)];
    EXPECT_EQ(slot.ReadingCount, 1);
    for (auto* list : slot.ItemLists) EXPECT_EQ(list, nullptr);
  }
}

}  // namespace
}  // namespace mireld
