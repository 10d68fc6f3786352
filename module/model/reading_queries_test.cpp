/*
 * Checks the matchers, queries, reorderings and filters on small sentences that the
 * SentenceCaseTest fixture builds from text. In that text a word's readings are split by ||, a
 * reading's entries by ;, and each entry gives subclass, class and form in that order. The text
 * writes "" for an empty code and \0 for a zero code, with key=value fields such as sem=, ec=,
 * c30=, c32= and vk=. Query tables give a name, the input, a call and the expected bool. Edit
 * tables give the expected list text after the call.
 */
#include "module/model/reading_queries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dictfile/internal_error.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Edits take one word per case and work on word 1.
class ReadingQueriesTest : public testkit::SentenceCaseTest {
 protected:
  // One reading per case: build it, match entry n of word 1's first reading.
  struct MatchCase {
    // Text of one word's reading list, without the newline that RunMatches appends.
    const char* reading;
    int n;
    // Position the matcher must return, or 0 for none.
    int expected;
  };
  // Each case rebuilds the sentence, so the matcher sees only word 1's first reading from that
  // case.
  void RunMatches(int (*match)(const TReading*, int), const std::vector<MatchCase>& cases) {
    for (const MatchCase& c : cases) {
      SCOPED_TRACE(c.reading);
      Build(std::string(c.reading) + "\n");
      EXPECT_EQ(match(sn.WordTable[1].FirstReading, c.n), c.expected);
    }
  }
};

// Matchers --------------------------------------------------------------------------

TEST_F(ReadingQueriesTest, MatchEntryByClass) {
  // Example: "n a a ; "" n b" with n=1 looks up subclass n among classes a and n, so it returns 2.
  // The case "" \0 a gives 0 because the zero rule only pairs a zero subclass with an empty class.
  RunMatches(MatchEntryByClass, {
      {"n n a", 1, 1},
      {"a a a ; n n b", 2, 2},
      {"n a a ; \"\" n b", 1, 2},  // source member 1 rendered by target member 2
      {"a r a", 1, 1},             // interchangeable pairs
      {"r a a", 1, 1},
      {"v w a", 1, 1},
      {"s v a", 1, 1},
      {"w v a", 1, 1},
      {"v s a", 1, 0},             // not the reverse of (s, v)
      {"\\0 \"\" a", 1, 1},        // zero code meets an empty class
      {"\\0 \\0 a", 1, 1},
      {"\"\" \\0 a", 1, 0},        // but not the other way round
      {"a a x ; n \"\" y", 2, 0},  // fewer target members: no counterpart
      {"n n x", 2, 0},             // a reading without entry n
      {"nn n x", 1, 0},            // whole codes: "nn" is not "n"
  });
}

// The member itself, where MatchEntryByClass gives its position; null where
// it gives 0 and where the position could not be asked.
TEST_F(ReadingQueriesTest, TargetMemberOf) {
  // Each case names the form of the member it expects, which is easier to read than a position.
  const struct {
    const char* reading;
    int n;
    const char* form;  // of the member found; nullptr for none
  } cases[] = {
      {"n n a", 1, "a"},
      {"n a a ; \"\" n b", 1, "b"},  // source member 1 rendered by target member 2
      {"a a x ; n \"\" y", 2, nullptr},
      {"n n x", 2, nullptr},  // a reading without member n
      {"n n x", 0, nullptr},  // outside 1..8: no throw
      {"n n x", 9, nullptr},
  };
  // Each hit is also checked to be the same pointer that the const overload returns.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.reading) + " member " + std::to_string(c.n));
    Build(std::string(c.reading) + "\n");
    TReading* r = sn.WordTable[1].FirstReading;
    const TReadingEntry* found = TargetMemberOf(r, c.n);
    if (c.form == nullptr) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Form.view(), c.form);
    EXPECT_EQ(found, TargetMemberOf(static_cast<const TReading*>(r), c.n));
  }
  // A null reading is refused by the guard before any entry is looked at.
  EXPECT_EQ(TargetMemberOf(static_cast<TReading*>(nullptr), 1), nullptr);
}

TEST_F(ReadingQueriesTest, MatchEntryBySubclass) {
  // Example: a "" a ; "" a b with n=2 has class a on entry 2, which is entry 1's subclass, so the
  // answer is 1. In v y a, class y accepts subclass v.
  RunMatches(MatchEntryBySubclass, {
      {"n n a", 1, 1},
      {"a \"\" a ; \"\" a b", 2, 1},
      {"v y a", 1, 1},
      {"v z a", 1, 1},
      {"v s a", 1, 1},
      {"w s a", 1, 0},
      {"v w a", 1, 0},
      {"n n a", 3, 0},
  });
  // This matcher has no range guard, unlike TargetMemberOf, so entry 9 of the last reading built
  // must raise InternalError.
  EXPECT_THROW(MatchEntryBySubclass(sn.WordTable[1].FirstReading, 9), InternalError);
}

// Queries -------------------------------------------------------------------------------

TEST_F(ReadingQueriesTest, Queries) {
  // HasArticleReading starts from the reading it is handed, so the case that passes the second
  // reading cannot see the article before it. The argument "nx" is cut to n before the compare.
  RunQueries({
      {"article in a later reading", "n n a || t t b\n",
       [&] { return HasArticleReading(sn.WordTable[1].FirstReading); }, true},
      {"adjective with Code32 2", "a a a c32=2\n", [&] { return HasArticleReading(sn.WordTable[1].FirstReading); },
       true},
      {"adjective with Code32 3", "a a a c32=3\n", [&] { return HasArticleReading(sn.WordTable[1].FirstReading); },
       false},
      {"article only before the given reading", "t t a || n n b\n",
       [&] { return HasArticleReading(sn.WordTable[1].FirstReading->Next); }, false},
      {"auxiliary at entry 2", "n n a || n n a ; v v b vk=s\n", [&] { return IsAuxiliaryEntry(sn, 1, 2); }, true},
      {"main verb is no auxiliary", "v v a vk=m\n", [&] { return IsAuxiliaryEntry(sn, 1, 1); }, false},
      {"w-coded auxiliary does not count", "w w a vk=h\n", [&] { return IsAuxiliaryEntry(sn, 1, 1); }, false},
      {"subclass among source entries", "n n a || a a b ; n n c\n", [&] { return HasEntryWithSubclass(sn, 1, "nx"); },
       true},
      {"subclass beyond EntryCount", "ec=1 a a b ; n n c\n", [&] { return HasEntryWithSubclass(sn, 1, "n"); }, false},
      {"semcode", "n n a || sem=o n n b\n", [&] { return HasReadingWithSemCode(sn, 1, "o"); }, true},
      {"Cyrillic o is another semcode", "sem=о n n b\n", [&] { return HasReadingWithSemCode(sn, 1, "o"); }, false},
      {"word past the sentence", "n n a\n", [&] { return HasReadingWithSemCode(sn, 2, " "); }, false},
  });
}

// Traces the cursor: searching n moves CurReading to reading 2, then to reading 3 before the match
// at reading 2 is confirmed. It therefore rests on reading 3.
TEST_F(ReadingQueriesTest, HasEntryWithSubclassLeavesCurReadingAfterTheMatch) {
  Build("a a x || n n y || a a z\n");
  EXPECT_TRUE(HasEntryWithSubclass(sn, 1, "n"));
  EXPECT_EQ(sn.CurReading, sn.WordTable[1].FirstReading->Next->Next);
  // Subclass a matches reading 1 at once, and the cursor already sits on reading 2.
  EXPECT_TRUE(HasEntryWithSubclass(sn, 1, "a"));
  EXPECT_EQ(sn.CurReading, sn.WordTable[1].FirstReading->Next);
  // With the match on the last reading, the cursor moves on to null.
  Build("a a x || n n y\n");
  EXPECT_TRUE(HasEntryWithSubclass(sn, 1, "n"));
  EXPECT_EQ(sn.CurReading, nullptr);
}

TEST_F(ReadingQueriesTest, WordReadingsAllMarked) {
  struct Case {
    const char* list;  // nullptr for an empty list
    bool expected;
  } cases[] = {
      {nullptr, true},
      {"sem=& n n a || sem=* n n b || sem=^ n n c", true},
      {"n n a", false},
      {"sem=& n n a || sem=o n n b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list ? c.list : "(empty)");
    // WordReadings is set directly from a built list, not from a word slot, and is freed after
    // each case.
    sn.WordReadings = c.list ? testkit::BuildReadingList(sn, c.list) : nullptr;
    EXPECT_EQ(WordReadingsAllMarked(sn), c.expected);
    // Only a true answer promises a null cursor; on false it stays on the reading that failed.
    if (c.expected) {
      EXPECT_EQ(sn.CurReading, nullptr);
    }
    FreeReadingList(sn, sn.WordReadings);
  }
}

// In "target member found by class", entry 1 of reading 1 has subclass s. Class v on entry 2 pairs
// with it, so entry 2's Code30 of 2 is used. Equal codes 1 and 1 can never both be found.
TEST_F(ReadingQueriesTest, TestAuxiliaryAndReadingsForCode) {
  RunQueries({
      {"both codes, main verbs", "v v a c30=1 || v v b c30=2\n",
       [&] { return TestAuxiliaryReadings(sn, 1, 1, "1", "2"); }, true},
      {"target member found by class", "s \"\" a ; \"\" v b c30=2 || v v b c30=1\n",
       [&] { return TestAuxiliaryReadings(sn, 1, 1, "1", "2"); }, true},
      {"only one code occurs", "v v a c30=1 || v v b c30=1\n",
       [&] { return TestAuxiliaryReadings(sn, 1, 1, "1", "2"); }, false},
      {"a third code", "v v a c30=1 || v v b c30=2 || v v c c30=3\n",
       [&] { return TestAuxiliaryReadings(sn, 1, 1, "1", "2"); }, false},
      {"an auxiliary", "v v a c30=1 || v v b c30=2 vk=w\n", [&] { return TestAuxiliaryReadings(sn, 1, 1, "1", "2"); },
       false},
      {"a noun reading", "v v a c30=1 || n n b c30=2\n", [&] { return TestAuxiliaryReadings(sn, 1, 1, "1", "2"); },
       false},
      {"equal codes never both found", "v v a c30=1 || v v b c30=1\n",
       [&] { return TestAuxiliaryReadings(sn, 1, 1, "1", "1"); }, false},
      {"no target member", "v n a c30=1 || v v b c30=2\n", [&] { return TestAuxiliaryReadings(sn, 1, 1, "1", "2"); },
       false},
      {"r readings with both codes", "n n x ; a r a c30=3 || n n y ; a r b c30=2\n",
       [&] { return TestReadingsForCode(sn, 1, 2, "3", "2"); }, true},
      {"reading too short", "n n x ; a r a c30=3 || n r b c30=2\n",
       [&] { return TestReadingsForCode(sn, 1, 2, "3", "2"); }, false},
      {"class a is not r", "a a a c30=3 || a r b c30=2\n", [&] { return TestReadingsForCode(sn, 1, 1, "3", "2"); },
       false},
  });
}

// Example: with three readings n, v, a and count 2, the a reading is neither code, so the answer
// is false. With count 3 and z=a the same word answers true.
TEST_F(ReadingQueriesTest, WordHasReadingsWithCodes) {
  // In "not plain", entry 1 has equal sides and entry 2 has both codes n, so the tail is not
  // filler. Only the sem=^ version of that reading passes, and "entry 2 of long readings" skips
  // the plain test because n is 2.
  RunQueries({
      {"two codes", "n n a || v v b\n", [&] { return WordHasReadingsWithCodes(sn, 2, 1, 1, "n", "v", ""); }, true},
      {"two codes, one missing", "n n a || n n b\n",
       [&] { return WordHasReadingsWithCodes(sn, 2, 1, 1, "n", "v", ""); }, false},
      {"two codes, a third reading", "n n a || v v b || a a c\n",
       [&] { return WordHasReadingsWithCodes(sn, 2, 1, 1, "n", "v", ""); }, false},
      {"three codes", "n n a || v v b || a a c\n", [&] { return WordHasReadingsWithCodes(sn, 3, 1, 1, "n", "v", "a"); },
       true},
      {"three codes, one missing", "n n a || v v b\n",
       [&] { return WordHasReadingsWithCodes(sn, 3, 1, 1, "n", "v", "a"); }, false},
      {"n below 1", "n n a || v v b\n", [&] { return WordHasReadingsWithCodes(sn, 2, 1, 0, "n", "v", ""); }, false},
      // at entry 1 a reading must be a plain head reading
      {"filler tail", "n n a ; \"\" d x ; \\0 \"\" y || v v b\n",
       [&] { return WordHasReadingsWithCodes(sn, 2, 1, 1, "n", "v", ""); }, true},
      {"not plain: two-sided second member", "n n a ; n n x ; d d y || v v b\n",
       [&] { return WordHasReadingsWithCodes(sn, 2, 1, 1, "n", "v", ""); }, false},
      {"idiom reading counts as plain", "sem=^ n n a ; n n x ; d d y || v v b\n",
       [&] { return WordHasReadingsWithCodes(sn, 2, 1, 1, "n", "v", ""); }, true},
      {"different sides count as plain", "n a a ; n n x ; d d y || v v b\n",
       [&] { return WordHasReadingsWithCodes(sn, 2, 1, 1, "n", "v", ""); }, true},
      {"entry 2 of long readings", "p p a ; n n x ; d d y || p p b ; v v z ; d d y\n",
       [&] { return WordHasReadingsWithCodes(sn, 2, 1, 2, "n", "v", ""); }, true},
  });
}

// Here an extra entry of class p breaks agreement, while PruneReadingsAgainstFirst keeps exactly
// that case and drops an extra 11.
TEST_F(ReadingQueriesTest, ReadingsAgree) {
  RunQueries({
      {"one reading", "n n a ; p p b ; v v c\n", [&] { return ReadingsAgreeOnClass(sn, 1); }, true},
      {"same classes", "n n a ; p p b || n n x ; p p y\n", [&] { return ReadingsAgreeOnClass(sn, 1); }, true},
      {"class differs", "n n a || n a x\n", [&] { return ReadingsAgreeOnClass(sn, 1); }, false},
      {"one extra entry coded 11", "n n a || n n x ; \"\" 11 y\n", [&] { return ReadingsAgreeOnClass(sn, 1); }, true},
      {"one extra entry coded zero", "n n a ; \"\" \\0 b || n n x\n", [&] { return ReadingsAgreeOnClass(sn, 1); },
       true},
      {"one extra entry coded p", "n n a || n n x ; p p y\n", [&] { return ReadingsAgreeOnClass(sn, 1); }, false},
      {"two extra entries", "n n a || n n x ; \"\" 11 y ; \"\" 11 z\n", [&] { return ReadingsAgreeOnClass(sn, 1); },
       false},
      {"subclass: same", "n x a || n y b\n", [&] { return ReadingsAgreeOnSubclass(sn, 1); }, true},
      {"subclass: extra entry empty", "n n a || n v b ; \"\" p c\n", [&] { return ReadingsAgreeOnSubclass(sn, 1); },
       true},
      {"subclass: extra entry p", "n n a || n v b ; p p c\n", [&] { return ReadingsAgreeOnSubclass(sn, 1); }, false},
      {"subclass differs", "n n a || a n b\n", [&] { return ReadingsAgreeOnSubclass(sn, 1); }, false},
  });
}

// Reordering -------------------------------------------------------------------------------

TEST_F(ReadingQueriesTest, MoveToFront) {
  // Readings 2 and 3 both have subclass v, so "first match only" shows that only reading 2 moves.
  // The form case of 29 characters against a 30-character argument finds no equal form.
  const char* three = "n n a || v v b || v p c\n";
  RunEdits({
      {"class found", three, [&] { MoveReadingWithClassToFront(sn, 1, 'p'); }, "v p c || n n a || v v b\n"},
      {"first match only", three, [&] { MoveReadingWithSubclassToFront(sn, 1, 'v'); }, "v v b || n n a || v p c\n"},
      {"already in front", three, [&] { MoveReadingWithClassToFront(sn, 1, 'n'); }, three},
      {"none", three, [&] { MoveReadingWithClassToFront(sn, 1, 'x'); }, three},
      {"form", three, [&] { MoveReadingWithFormToFront(sn, 1, "b"); }, "v v b || n n a || v p c\n"},
      {"last reading", three, [&] { MoveReadingWithFormToFront(sn, 1, "c"); }, "v p c || n n a || v v b\n"},
      {"form longer than any stored one", "n n a || n n 12345678901234567890123456789\n",
       [&] { MoveReadingWithFormToFront(sn, 1, "12345678901234567890123456789X"); },
       "n n a || n n 12345678901234567890123456789\n"},
      {"two-letter class never matches one character", "n n a || v vv b\n",
       [&] { MoveReadingWithClassToFront(sn, 1, 'v'); }, "n n a || v vv b\n"},
  });
}

// Filters -------------------------------------------------------------------------------------

TEST_F(ReadingQueriesTest, Filters) {
  // In "keep class nobody has", every reading fails the test, yet the expected text shows the last
  // one left. In "delete by subclass character", nn starts with n and is deleted along with n.
  RunEdits({
      {"keep class", "n n a || v v b || n n c\n", [&] { KeepReadingsOfClass(sn, 1, "n"); }, "n n a || n n c\n"},
      {"keep class nobody has: last stays", "n n a || v v b || a a c\n", [&] { KeepReadingsOfClass(sn, 1, "p"); },
       "a a c\n"},
      {"keep class cuts the code", "n n a || v v b\n", [&] { KeepReadingsOfClass(sn, 1, "vx"); }, "v v b\n"},
      {"keep subclass spares idioms", "n n a || sem=^ v v b || v n c\n", [&] { KeepReadingsOfSubclass(sn, 1, "n"); },
       "n n a || sem=^ v v b\n"},
      {"delete having subclass", "n n a || a a b ; n n c || a a d\n", [&] { DeleteReadingsHavingSubclass(sn, 1, "n"); },
       "a a d\n"},
      {"delete having subclass: source entries only", "ec=1 a a b ; n n c || n n a\n",
       [&] { DeleteReadingsHavingSubclass(sn, 1, "n"); }, "ec=1 a a b ; n n c\n"},
      {"delete by subclass character", "n n a || nn n b || a a c\n",
       [&] { DeleteReadingsWithSubclassChar(sn, 1, 'n'); }, "a a c\n"},
      {"delete by class character", "n ** a || a a b || a () c\n", [&] { DeleteReadingsWithClassChar(sn, 1, '('); },
       "n ** a || a a b\n"},
      {"empty code begins with nothing", "\"\" \"\" a || a a b\n", [&] { DeleteReadingsWithClassChar(sn, 1, '\0'); },
       "\"\" \"\" a || a a b\n"},
      {"keep semcode", "n n a || sem=o n n b || sem=o n n c\n", [&] { KeepReadingsWithSemCode(sn, 1, "o"); },
       "sem=o n n b || sem=o n n c\n"},
      {"keep auxiliaries", "v v a vk=h || v v b || v v c vk=w\n", [&] { KeepAuxiliaryReadings(sn, 1, 1); },
       "v v a vk=h || v v c vk=w\n"},
      {"word past the sentence untouched", "n n a || v v b\n", [&] { KeepReadingsOfClass(sn, 2, "v"); },
       "n n a || v v b\n"},
  });
}

TEST_F(ReadingQueriesTest, ArticleFilters) {
  auto prefer = [&] { PreferArticleReadings(sn, 1, sn.WordTable[1].FirstReading); };
  auto drop = [&] { DeleteArticleReadings(sn, 1, sn.WordTable[1].FirstReading); };
  // Preferring keeps the sem=^ reading among the articles. Deleting articles from a list that
  // holds nothing else leaves the last one.
  RunEdits({
      {"prefer without article", "n n a || a a b\n", prefer, "n n a || a a b\n"},
      {"prefer with article", "n n a || t t b || sem=^ v v c || t t d\n", prefer, "t t b || sem=^ v v c || t t d\n"},
      {"delete articles", "t t a || n n b || t t c\n", drop, "n n b\n"},
      {"delete articles keeps the last", "t t a || t t b\n", drop, "t t b\n"},
  });
  Build("n n a || t t b\n");
  // The second reading is handed in as head, which is not the word's first reading, so CheckHead
  // must throw.
  EXPECT_THROW(PreferArticleReadings(sn, 1, sn.WordTable[1].FirstReading->Next), InternalError);
}

// Example: in "extra 11 entry goes", the second reading has one extra entry of class 11, not p,
// and is deleted. The third reading agrees with the first on class n and stays.
TEST_F(ReadingQueriesTest, PruneReadingsAgainstFirst) {
  RunEdits({
      {"equal classes stay", "n n a ; p p b || n n x ; p p y\n", [&] { PruneReadingsAgainstFirst(sn, 1); },
       "n n a ; p p b || n n x ; p p y\n"},
      {"different class goes", "n n a || v v b || n n c\n", [&] { PruneReadingsAgainstFirst(sn, 1); },
       "n n a || n n c\n"},
      {"extra p entry stays", "n n a || n n x ; \"\" p y\n", [&] { PruneReadingsAgainstFirst(sn, 1); },
       "n n a || n n x ; \"\" p y\n"},
      {"extra 11 entry goes", "n n a || n n x ; \"\" 11 y || n n z\n", [&] { PruneReadingsAgainstFirst(sn, 1); },
       "n n a || n n z\n"},
      {"first reading with extra non-p: all others go", "n n a ; d d b || n n x\n",
       [&] { PruneReadingsAgainstFirst(sn, 1); }, "n n a ; d d b\n"},
  });
}

}  // namespace
}  // namespace mireld
