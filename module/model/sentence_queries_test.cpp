/*
 * Checks that the sentence queries read every word, reading and entry outside the built sentence
 * as absent, and that the class and subclass tests are false on a null entry. Build and sn come
 * from testkit::SentenceCaseTest.
 */
#include "module/model/sentence_queries.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class SentenceQueriesTest : public testkit::SentenceCaseTest {};

// Two words: "Haus" with two readings, the first of two entries, then a full
// stop. Everything outside them reads as absent.
TEST_F(SentenceQueriesTest, AbsentWordsReadingsAndEntries) {
  Build("src=Haus n n dom ; v w x || src=Haus a a y\n. . .\n");
  struct Case {
    const char* what;
    int w;
    int n;
    bool present;
  } cases[] = {
      {"first entry", 1, 1, true},
      {"second entry", 1, 2, true},
      {"entry the reading lacks", 1, 3, false},
      {"entry 0", 1, 0, false},
      {"entry past the limit", 1, kMaxEntries + 1, false},
      {"word 0", 0, 1, false},
      {"word past the sentence", 3, 1, false},
      {"word past the table", kMaxWords + 5, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordEntry(sn, c.w, c.n) != nullptr, c.present) << c.what;
  }
  EXPECT_EQ(EntryAt(nullptr, 1), nullptr);
  // WordEntry hands back the same pointer that EntryAt gives on the first reading.
  EXPECT_EQ(WordEntry(sn, 1, 2), EntryAt(FirstReadingOf(sn, 1), 2));
  EXPECT_TRUE(InSentence(sn, 2));
  EXPECT_FALSE(InSentence(sn, 3));
  // Word 1 keeps both its readings. Words outside the sentence count 0 readings, without the table
  // being touched.
  EXPECT_EQ(ReadingCountOf(sn, 1), 2);
  EXPECT_EQ(ReadingCountOf(sn, 0), 0);
  EXPECT_EQ(ReadingCountOf(sn, 3), 0);
}

TEST_F(SentenceQueriesTest, CodeTestsOnAbsentEntriesAreFalse) {
  Build("src=Haus v n dom\n");  // subclass v, class n
  const TReadingEntry* e = WordEntry(sn, 1, 1);
  EXPECT_TRUE(ClassIs(e, 'n'));
  EXPECT_TRUE(ClassIs(e, "n"));
  EXPECT_TRUE(SubclassIs(e, 'v'));
  EXPECT_TRUE(SubclassIs(e, "v"));
  // Class and subclass are separate fields: 'n' is this entry's class, so the subclass test fails.
  EXPECT_FALSE(SubclassIs(e, 'n'));
  EXPECT_FALSE(ClassIs(nullptr, 'n'));
  EXPECT_FALSE(SubclassIs(nullptr, "v"));
}

}  // namespace
}  // namespace mireld
