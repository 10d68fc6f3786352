/*
 * Tests ReorderNounGroups and AllReadingsTranslateAsNoun on sentences that the SentenceTest
 * fixture builds from a text form, one word per line. Each result is checked by comparing the
 * fixture's dump with the expected text.
 */
#include "module/model/noun_group_reorder.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::SentenceTest;

class NounGroupReorderTest : public SentenceTest {};

TEST_F(NounGroupReorderTest, ReordersRunsOfCompoundParts) {
  struct Case {
    const char* name;
    const char* sentence;
    // Most sentences end in an extra span word. The last word never takes part, as the case
    // without that word shows.
    const char* expected;  // nullptr: unchanged
  } cases[] = {
      {"two noun parts", "wc=d n n A c30=1\nwc=D n n B c30=1\nspan=0 \\0 \\0 .\n",
       "wc=D n n B c30=1\nwc=d n n A c30=1\nspan=0 \\0 \\0 .\n"},
      {"third part in front of both", "wc=d n n A\nwc=d n n B\nwc=D n n C\nspan=0 \\0 \\0 .\n",
       "wc=D n n C\nwc=d n n B\nwc=d n n A\nspan=0 \\0 \\0 .\n"},
      {"group after other words", "v v x\nwc=d n n A\nwc=D n n B\nspan=0 \\0 \\0 .\n",
       "v v x\nwc=D n n B\nwc=d n n A\nspan=0 \\0 \\0 .\n"},
      {"words travel with readings and CapCode", "cap=1 wc=d n n A || wc=d n n A2\nwc=D n n B\nspan=0 \\0 \\0 .\n",
       "wc=D n n B\ncap=1 wc=d n n A || wc=d n n A2\nspan=0 \\0 \\0 .\n"},
      {"adjective part closed by its own noun", "wc=d a a A ; n n B\nwc=D n n C\nspan=0 \\0 \\0 .\n",
       "wc=D n n C\nwc=d a a A ; n n B\nspan=0 \\0 \\0 .\n"},
      {"noun part with a filler entry", "wc=d n n A\nwc=D n n B ; \"\" d x\nspan=0 \\0 \\0 .\n",
       "wc=D n n B ; \"\" d x\nwc=d n n A\nspan=0 \\0 \\0 .\n"},
      {"reading that translates as a noun plus preposition", "wc=d n n A\nwc=D n n B || wc=D n n B2 ; p p *\nspan=0 \\0 \\0 .\n",
       "wc=D n n B || wc=D n n B2 ; p p *\nwc=d n n A\nspan=0 \\0 \\0 .\n"},
      // nothing moves
      {"single part", "v v x\nwc=D n n A\nspan=0 \\0 \\0 .\n", nullptr},
      {"part with a verb reading", "wc=d n n A\nwc=D n n B || v v b\nspan=0 \\0 \\0 .\n", nullptr},
      {"verb reading breaks the group for later parts", "wc=d n n A\nwc=d n n B || v v b\nwc=D n n C\nspan=0 \\0 \\0 .\n",
       nullptr},
      {"form beginning with a hyphen", "wc=d n n A\nwc=D n n -B\nspan=0 \\0 \\0 .\n", nullptr},
      {"Code30 above 4", "wc=d n n A\nwc=D n n B c30=5\nspan=0 \\0 \\0 .\n", nullptr},
      {"non-candidate between parts", "wc=d n n A\nn n x\nwc=D n n B\nspan=0 \\0 \\0 .\n", nullptr},
      {"last word never takes part", "wc=d n n A\nwc=D n n B\n", nullptr},
      {"noun part with a two-sided second entry", "wc=d n n A\nwc=D n n B ; n n y\nspan=0 \\0 \\0 .\n", nullptr},
      {"adjective part running into the next word", "wc=d a a A\nwc=d n n B\nspan=0 \\0 \\0 .\n", nullptr},
      {"adjective part without noun", "wc=d a a A ; v v B\nwc=D n n C\nspan=0 \\0 \\0 .\n", nullptr},
      {"one word", "wc=d n n A\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    ReorderNounGroups(sn);
    // The dump shows each word's readings and CapCode, so a word that moved shows up as changed
    // text.
    EXPECT_EQ(Dump(), c.expected ? c.expected : c.sentence);
  }
}

// Marks the first item list of each of the three slots with a distinct pointer. Each pointer is
// the address of its own array element and is never dereferenced. The test then checks that
// swapping A and B leaves every marker in its slot.
TEST_F(NounGroupReorderTest, ItemListsStayInPlace) {
  Build("wc=d n n A\nwc=D n n B\nspan=0 \\0 \\0 .\n");
  TTokenItem* items[3];
  for (int i = 0; i < 3; ++i) {
    items[i] = reinterpret_cast<TTokenItem*>(&items[i]);
    // WordTable is indexed from 1, matching the word numbers the reorder uses.
    sn.WordTable[static_cast<std::size_t>(i + 1)].ItemLists[0] = items[i];
  }
  ReorderNounGroups(sn);
  EXPECT_EQ(Dump(), "wc=D n n B\nwc=d n n A\nspan=0 \\0 \\0 .\n");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sn.WordTable[static_cast<std::size_t>(i + 1)].ItemLists[0], items[i]);
}

// Covers each accepted reading shape and the ways to miss one: a preposition entry with another
// Form, a second reading of another class, a class mismatch, and a third entry.
TEST_F(NounGroupReorderTest, AllReadingsTranslateAsNoun) {
  struct Case {
    const char* word;
    bool expected;
  } cases[] = {
      {"n n a", true},
      {"a a a ; n n b", true},
      {"n n a ; p p *", true},
      {"n n a ; p p x", false},
      {"n n a || v v b", false},
      {"n a a", false},
      {"a a a ; n n b ; d d c", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Build(std::string(c.word) + "\n");
    EXPECT_EQ(AllReadingsTranslateAsNoun(sn, 1), c.expected);
  }
  // The last Build left a one-word sentence, so word 2 has no reading and the answer is false.
  EXPECT_FALSE(AllReadingsTranslateAsNoun(sn, 2));
}

}  // namespace
}  // namespace mireld
