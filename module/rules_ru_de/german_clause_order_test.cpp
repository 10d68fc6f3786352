/*
 * Each test builds a sentence from text lines, runs ReorderGermanClause or SplitVerbMember once or
 * twice, and compares the fixture's Dump with expected lines. `inserted` must count only words
 * actually added. The cases cover zu being added once and inside a separable infinitive, nicht
 * after a one-word verb in -ся, a marked word left as it is, and the copy SplitVerbMember makes.
 * They also cover a full sentence where neither function changes anything.
 */
#include "module/rules_ru_de/german_clause_order.h"

#include <gtest/gtest.h>

#include <string>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

class ClauseOrderTest : public testkit::ContextTest {
 protected:
  // Adds one adverb line per word from `from` up to kMaxWords, so a sentence with from - 1 lines
  // before it reaches the word limit; Filler(3) after two lines fills it exactly.
  static std::string Filler(int from) {
    std::string text;
    for (int i = from; i <= kMaxWords; ++i) text += "src=x d d x\n";
    return text;
  }
};

TEST_F(ClauseOrderTest, InfinitiveGetsZuOnce) {
  Build("src=работать v v arbeiten f=00\nsrc=. . . .\n", Direction::RussianToGerman);
  int inserted = 0;
  // Word 2, the period, is the clause's fixed closing word.
  ReorderGermanClause(sn, 1, 2, inserted);
  // The second run must not add another zu: the first run marks the word handled, and PrefixZu
  // runs only on unhandled words.
  ReorderGermanClause(sn, 1, 2, inserted);
  EXPECT_EQ(inserted, 0);
  EXPECT_EQ(Dump(), "src=работать wc=! v v \"zu arbeiten\" f=00\nsrc=. . . .\n");
}

// A separable verb takes zu after its prefix, in the one word.
TEST_F(ClauseOrderTest, ZuInsideASeparableInfinitive) {
  const struct {
    const char* name;
    const char* before;
    const char* after;
  } cases[] = {
      {"anzufangen", "src=начать v v anfangen pi=66 f=00\nsrc=. . . .\n",
       "src=начать wc=! v v anzufangen pi=66 f=00\nsrc=. . . .\n"},
      {"no prefix: zu before it", "src=читать v v lesen f=00\nsrc=. . . .\n",
       "src=читать wc=! v v \"zu lesen\" f=00\nsrc=. . . .\n"},
  };
  // With pi= the infinitive has a separable prefix, so zu goes inside it; without one, zu and a
  // blank go before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.before, Direction::RussianToGerman);
    int inserted = 0;
    ReorderGermanClause(sn, 1, 2, inserted);
    EXPECT_EQ(Dump(), c.after);
  }
}

// A verb in -ся that German renders as it stands (gefällt, lernt) is one
// simple form like any finite verb: nicht goes after it and its objects, and
// no auxiliary is cut off it.
TEST_F(ClauseOrderTest, VerbInSyaAsItStandsIsSimple) {
  const struct {
    const char* name;
    const char* before;
    const char* after;
  } cases[] = {
      {"nicht after the verb", "src=он n n er f=11\nsrc=не d d nicht\nsrc=учится w w lernt iv=a f=31\nsrc=. . . .\n",
       "src=он n n er f=11\nsrc=учится w w lernt iv=a f=31\nsrc=не d d nicht\nsrc=. . . .\n"},
      {"nicht after the subject that follows",
       "src=мне n n mir f=31\nsrc=не d d nicht\nsrc=нравится w w gefällt iv=a f=31\nsrc=музыка n n Musik f=13\n"
       "src=. . . .\n",
       "src=мне n n mir f=31\nsrc=нравится w w gefällt iv=a f=31\nsrc=музыка n n Musik f=13\nsrc=не d d nicht\n"
       "src=. . . .\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.before, Direction::RussianToGerman);
    int inserted = 0;
    // The clause runs to the period at sn.WordCount.
    ReorderGermanClause(sn, 1, sn.WordCount, inserted);
    // A one-word form has no auxiliary to cut off, so no word is inserted.
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(Dump(), c.after);
  }
}

TEST_F(ClauseOrderTest, PlacedWordIsNeverMoved) {
  // The verb carries wc=0 and a composed form; the dump must come out unchanged, so neither is ist
  // da split nor nicht moved.
  Build("src=он n n er f=11\nsrc=не d d nicht\nsrc=есть wc=0 v v \"ist da\" f=11\nsrc=. . . .\n",
        Direction::RussianToGerman);
  const std::string before = Dump();
  int inserted = 0;
  ReorderGermanClause(sn, 1, 4, inserted);
  EXPECT_EQ(Dump(), before);
}

TEST_F(ClauseOrderTest, SplitVerbMemberLeavesTheVerbAloneInTheCopy) {
  Build("src=x v v geht ; d d los\nsrc=. . . .\n", Direction::RussianToGerman);
  int inserted = 0;
  // Member 1 (geht) goes alone to a copy at position 2, while the original keeps los compacted
  // into member 1 with "*" behind it.
  EXPECT_TRUE(SplitVerbMember(sn, 1, 1, 2, inserted));
  EXPECT_EQ(inserted, 1);
  EXPECT_EQ(Dump(), "src=x d d los ; d d *\nsrc=x ec2=0 v v geht ; d d *\nsrc=. . . .\n");
}

// The copy keeps the verb's separable prefix, so that zu goes after it.
TEST_F(ClauseOrderTest, SplitVerbMemberKeepsTheSeparablePrefix) {
  Build("src=включить v v einschalten pi=72 f=00 ; p p *\nsrc=свет n n Licht f=14\nsrc=. . . .\n",
        Direction::RussianToGerman);
  int inserted = 0;
  // The copy goes after Licht at 3 and keeps pi=72 from the original, so a later zu still lands
  // after its prefix.
  EXPECT_TRUE(SplitVerbMember(sn, 1, 1, 3, inserted));
  EXPECT_EQ(Dump(),
            "src=включить d d * pi=72 f=00 ; p p *\nsrc=свет n n Licht f=14\nsrc=включить ec2=0 v v einschalten pi=72 f=00 ; d "
            "d *\nsrc=. . . .\n");
}

TEST_F(ClauseOrderTest, FullSentenceChangesNothing) {
  // Two lines plus Filler(3) fill the sentence.
  Build("src=x v v geht ; d d los\nsrc=он wc=w v v \"hat gemacht\" f=11\n" + Filler(3), Direction::RussianToGerman);
  const std::string before = Dump();
  int inserted = 0;
  EXPECT_FALSE(SplitVerbMember(sn, 1, 1, 3, inserted));
  // With no room, SplitVerbMember returns false, and splitting hat gemacht at word 2 cannot insert
  // the auxiliary's word either, so inserted stays 0.
  ReorderGermanClause(sn, 2, kMaxWords, inserted);
  EXPECT_EQ(inserted, 0);
  EXPECT_EQ(Dump(), before);
}

}  // namespace
}  // namespace mireld
