/*
 * Exercises the agreement tests, reductions and reading filters on small sentences in the test
 * kit's text form. Each line is a word, " || " separates readings, " ; " separates entries of a
 * reading, f= lists the case/gender-number pairs and c32= gives the Code32. Query cases compare a
 * returned bool, and edit cases compare the dumped sentence after the call. In the case titles,
 * digit 1 is nominative, 2 genitive, 3 dative and 4 accusative.
 */
#include "module/model/agreement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dictfile/internal_error.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class AgreementTest : public testkit::SentenceCaseTest {};

// Tests -----------------------------------------------------------------------------

TEST_F(AgreementTest, FeatureTests) {
  // A pair written after '|' lies beyond the entry's pair count and must not be found.
  // EntryFeatureEquals holds only for exactly the two given cases in that order.
  // ReadingsShareCode32 is true only when the readings mix c32 1 and 2.
  RunQueries({
      {"entry has case", "n n a f=21,41\n", [&] { return EntryHasFeature(sn.WordTable[1].FirstReading, 1, '4'); },
       true},
      {"stale pair beyond the count", "n n a f=21|41\n",
       [&] { return EntryHasFeature(sn.WordTable[1].FirstReading, 1, '4'); }, false},
      {"some reading has case", "n n a f=21 || n n b f=31\n", [&] { return ReadingsHaveFeature(sn, 1, 1, '3'); }, true},
      {"no reading has case", "n n a f=21 || n n b f=31\n", [&] { return ReadingsHaveFeature(sn, 1, 1, '4'); }, false},
      {"reading without the entry", "n n a f=21 || n n b\n", [&] { return ReadingsHaveFeature(sn, 1, 2, '2'); }, false},
      {"share a case", "n n a f=21 || n n b f=31\na a c f=13 || a a d f=33\n",
       [&] { return ReadingsShareFeature(sn, 1, 1, 2, 1); }, true},
      {"share no case", "n n a f=21\na a c f=13,43\n", [&] { return ReadingsShareFeature(sn, 1, 1, 2, 1); }, false},
      {"two pairs equal", "n n a f=31,41\n", [&] { return EntryFeatureEquals(sn, 1, 1, '3', '4'); }, true},
      {"two pairs in other order", "n n a f=41,31\n", [&] { return EntryFeatureEquals(sn, 1, 1, '3', '4'); }, false},
      {"three pairs", "n n a f=31,41,11\n", [&] { return EntryFeatureEquals(sn, 1, 1, '3', '4'); }, false},
      {"Code32 mixed", "n n a c32=2 || n n b c32=1\n", [&] { return ReadingsShareCode32(sn, 1, 1); }, true},
      {"Code32 mixed the other way", "n n a c32=1 || n n b c32=2\n", [&] { return ReadingsShareCode32(sn, 1, 1); },
       true},
      {"Code32 all plural", "n n a c32=2 || n n b c32=2\n", [&] { return ReadingsShareCode32(sn, 1, 1); }, false},
      {"Code32 one reading", "n n a c32=2\n", [&] { return ReadingsShareCode32(sn, 1, 1); }, false},
  });
}

// True only when the readings cover nominative and genitive and no other case, and each of them is
// a noun; with n = 2 a reading whose noun sits at entry 1 still counts.
TEST_F(AgreementTest, TestWordReadingFeatures) {
  RunQueries({
      {"nominative and genitive", "n n a f=11 || n n b f=21\n", [&] { return TestWordReadingFeatures(sn, 1, 1); },
       true},
      {"only nominative", "n n a f=11 || n n b f=12\n", [&] { return TestWordReadingFeatures(sn, 1, 1); }, false},
      {"a dative reading", "n n a f=11 || n n b f=21 || n n c f=31\n",
       [&] { return TestWordReadingFeatures(sn, 1, 1); }, false},
      {"noun found at another entry", "a a x ; n n a f=11 || n n b f=21 ; d d y\n",
       [&] { return TestWordReadingFeatures(sn, 1, 2); }, true},
      {"reading without noun", "n n a f=11 || v v b f=21\n", [&] { return TestWordReadingFeatures(sn, 1, 1); }, false},
  });
}

// TestFeaturePairs needs every pair to share the gender digit, and for a noun every reading to
// carry the first reading's Code32. PairsAgreeInNumber reads digit 2 as plural, so 13,22 fails
// while 13,21,44 and 12,22 pass.
TEST_F(AgreementTest, TestFeaturePairs) {
  RunQueries({
      {"same gender", "n n a f=11,21\n", [&] { return TestFeaturePairs(sn, 1, 1); }, true},
      {"genders differ", "n n a f=11,23\n", [&] { return TestFeaturePairs(sn, 1, 1); }, false},
      {"not a noun: other readings ignored", "a a a f=11 c32=1 || a a b c32=3\n",
       [&] { return TestFeaturePairs(sn, 1, 1); }, true},
      {"nouns with same Code32", "n n a f=11 c32=1 || n n b c32=1\n", [&] { return TestFeaturePairs(sn, 1, 1); }, true},
      {"nouns with different Code32", "n n a f=11 c32=1 || n n b c32=3\n", [&] { return TestFeaturePairs(sn, 1, 1); },
       false},
      {"pairs2: fewer than two", "n n a f=13\n", [&] { return PairsAgreeInNumber(sn, 1, 1); }, true},
      {"pairs2: all singular", "n n a f=13,21,44\n", [&] { return PairsAgreeInNumber(sn, 1, 1); }, true},
      {"pairs2: all plural", "n n a f=12,22\n", [&] { return PairsAgreeInNumber(sn, 1, 1); }, true},
      {"pairs2: mixed", "n n a f=13,22\n", [&] { return PairsAgreeInNumber(sn, 1, 1); }, false},
  });
}

TEST_F(AgreementTest, WordsAgree) {
  // Word 2 is the noun and word 1 the preposition, both at entry 1; a null after means the dump
  // must equal the input.
  struct Case {
    const char* name;
    const char* sentence;  // word 1 preposition, word 2 noun
    bool expected;
    const char* after;
  } cases[] = {
      {"governed case among the noun's", "p p в c32=6\nn n x f=61,41\n", true, nullptr},
      {"case missing", "p p в c32=3\nn n x f=61,41\n", false, nullptr},
      {"7 before a noun marked o takes 3", "p p in c32=7\nsem=o n n x f=31\n", true, "p p in c32=3\nsem=o n n x f=31\n"},
      {"7 otherwise takes 4", "p p in c32=7\nn n x f=31\n", false, "p p in c32=4\nn n x f=31\n"},
      {"another preposition reading", "n n x || a a y ; p p in c32=3\nn n z f=31\n", true, nullptr},
      {"another noun reading", "p p in c32=2\nn n a f=31 || a a b ; n n c f=21\n", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    // Code32 7 is rewritten to 3 before a noun marked sem=o and to 4 otherwise, and the result
    // follows the rewritten case, so 4 against a dative-only noun gives false. The last two cases
    // find the match in a later reading or at another entry.
    EXPECT_EQ(WordsAgree(sn, 2, 1, 1, 1), c.expected);
    EXPECT_EQ(Dump(), c.after ? c.after : c.sentence);
  }
}

// Reductions ----------------------------------------------------------------------------

TEST_F(AgreementTest, Reductions) {
  // ReduceEntryFeatures touches the first reading only and keeps the last pair when none has the
  // case (41 for '5'). KeepEntryFeatures uses only the first character of the code, so "1x" keeps
  // 11 and 21. ReduceReadingFeatures may leave readings with no pairs.
  RunEdits({
      {"reduce to the case", "n n a f=21,31,41\n", [&] { ReduceEntryFeatures(sn, 1, 1, '4'); }, "n n a f=41\n"},
      {"reduce keeps the last pair", "n n a f=21,31,41\n", [&] { ReduceEntryFeatures(sn, 1, 1, '5'); }, "n n a f=41\n"},
      {"reduce: first reading only", "n n a f=21,41 || n n b f=21,41\n", [&] { ReduceEntryFeatures(sn, 1, 1, '4'); },
       "n n a f=41 || n n b f=21,41\n"},
      {"keep by gender", "n n a f=11,13,21\n", [&] { KeepEntryFeatures(sn, 1, 1, "1x"); }, "n n a f=11,21\n"},
      {"keep by gender keeps one", "n n a f=11,13\n", [&] { KeepEntryFeatures(sn, 1, 1, "4"); }, "n n a f=13\n"},
      {"every reading, down to none", "n n a f=21,41 || n n b f=31\n", [&] { ReduceReadingFeatures(sn, 1, 1, '3'); },
       "n n a || n n b f=31\n"},
      {"every reading, case nobody has", "n n a f=21 || n n b f=31\n", [&] { ReduceReadingFeatures(sn, 1, 1, '6'); },
       "n n a || n n b\n"},
  });
}

// Removing pair 2 of 11,21,31 moves 31 forward and leaves r in place. Emptying the second reading
// deletes it, and r moves to what followed it, which here is nothing.
TEST_F(AgreementTest, RemoveFeaturePair) {
  Build("n n a f=11,21,31 || n n b f=41\n");
  TReading* r = sn.WordTable[1].FirstReading;
  RemoveFeaturePair(sn, 1, r, 1, 2);
  EXPECT_EQ(Dump(), "n n a f=11,31 || n n b f=41\n");
  EXPECT_EQ(r, sn.WordTable[1].FirstReading);
  r = sn.WordTable[1].FirstReading->Next;
  RemoveFeaturePair(sn, 1, r, 1, 1);  // last pair of a reading with a sibling: the reading goes
  EXPECT_EQ(Dump(), "n n a f=11,31\n");
  EXPECT_EQ(r, nullptr);
  r = sn.WordTable[1].FirstReading;
  RemoveFeaturePair(sn, 1, r, 1, 5);  // no such pair
  RemoveFeaturePair(sn, 1, r, 1, 1);
  RemoveFeaturePair(sn, 1, r, 1, 1);  // last pair of the only reading: the reading stays
  EXPECT_EQ(Dump(), "n n a\n");
  EXPECT_EQ(r, sn.WordTable[1].FirstReading);
  // Unlike k = 5 above, k = 7 is expected to throw.
  EXPECT_THROW(RemoveFeaturePair(sn, 1, r, 1, 7), InternalError);
}

// Every preposition reading's Code32 gives the cases kept in words 2 through lastWord; a lastWord
// past the sentence stops at its end. An emptied reading goes unless it is the only one. With
// Code32 4, CompactFeaturePairs turns a genitive adjective pair into 41, but CompactFeaturePairs2
// does not, which leaves that adjective with no pairs.
TEST_F(AgreementTest, CompactFeaturePairs) {
  auto compact = [&] { CompactFeaturePairs(sn, 1, 1, 3); };
  RunEdits({
      {"pairs narrowed to the governed case",
       "p p в c32=6\na a x f=11,61,41 || a a y f=61\nn n z f=21,61\nv v q f=11,21\n", compact,
       "p p в c32=6\na a x f=61 || a a y f=61\nn n z f=61\nv v q f=11,21\n"},
      {"a reading left without pairs goes", "p p в c32=6\nn n x f=11 || n n y f=61 ; a a w f=11\nn n z\n", compact,
       "p p в c32=6\nn n y f=61 ; a a w f=11\nn n z\n"},  // entry 2 then has one pair in the only reading
      {"every case of every preposition reading", "p p в c32=6 || p p в c32=4\nn n x f=11,41,61\nn n z\n", compact,
       "p p в c32=6 || p p в c32=4\nn n x f=41,61\nn n z\n"},
      {"genitive adjective pair becomes accusative", "p p in c32=4\na a x f=21,31\nn n z f=21,41\n", compact,
       "p p in c32=4\na a x f=41\nn n z f=41\n"},
      {"a single pair of a single reading is left alone", "p p в c32=6\nn n x f=11\nn n z f=11,61\n", compact,
       "p p в c32=6\nn n x f=11\nn n z f=61\n"},
      {"governing word as last word does nothing", "p p в c32=6\nn n x f=11,21\n",
       [&] { CompactFeaturePairs(sn, 1, 1, 1); }, "p p в c32=6\nn n x f=11,21\n"},
      {"one word, no accusative exception", "p p in c32=4\na a x f=21,41\nn n z f=21,41\n",
       [&] { CompactFeaturePairs2(sn, 1, 1, 2); }, "p p in c32=4\na a x f=41\nn n z f=21,41\n"},
      {"one word, exception not applied", "p p in c32=4\na a x f=21,31\n", [&] { CompactFeaturePairs2(sn, 1, 1, 2); },
       "p p in c32=4\na a x\n"},
      {"last word past the sentence", "p p в c32=6\nn n x f=11,61\n", [&] { CompactFeaturePairs(sn, 1, 1, 50); },
       "p p в c32=6\nn n x f=61\n"},
  });
}

// Filters ---------------------------------------------------------------------------------

TEST_F(AgreementTest, ReadingFilters) {
  // FilterReadingsByCode32 with '2' keeps c32=2 readings and with '1' drops them, and readings
  // with no Code32 stay. When nothing would be left, the last reading stays.
  // FilterReadingsByAgreement keeps readings of word v whose Code32 is a case of word w, and keeps
  // all when none matches. DropReadingsByFeature keeps readings with a nominative pair, while
  // DropReadingsByFeature2 drops them.
  RunEdits({
      {"code32 plural kept", "n n a c32=2 || n n b c32=1 || n n c c32=2\n",
       [&] { FilterReadingsByCode32(sn, 1, 1, '2'); }, "n n a c32=2 || n n c c32=2\n"},
      {"code32 plural dropped", "n n a c32=2 || n n b c32=1 || n n c\n", [&] { FilterReadingsByCode32(sn, 1, 1, '1'); },
       "n n b c32=1 || n n c\n"},
      {"code32 keeps the last", "n n a c32=1 || n n b c32=3\n", [&] { FilterReadingsByCode32(sn, 1, 1, '2'); },
       "n n b c32=3\n"},
      {"agreement keeps the matching", "n n x f=31,41\np p a c32=6 || p p b c32=3 || p p c c32=4\n",
       [&] { FilterReadingsByAgreement(sn, 1, 1, 2, 1); }, "n n x f=31,41\np p b c32=3 || p p c c32=4\n"},
      {"agreement: none matches, all stay", "n n x f=31\np p a c32=6 || p p b c32=4\n",
       [&] { FilterReadingsByAgreement(sn, 1, 1, 2, 1); }, "n n x f=31\np p a c32=6 || p p b c32=4\n"},
      {"agreement within one word", "n n x f=31 c32=3 || n n y f=61 c32=4\n",
       [&] { FilterReadingsByAgreement(sn, 1, 1, 1, 1); }, "n n x c32=3 f=31\n"},
      {"drop non-nominative", "n n a f=41 || n n b f=11 || n n c\n", [&] { DropReadingsByFeature(sn, 1, 1); },
       "n n b f=11\n"},
      {"drop nominative", "n n a f=11 || n n b f=41 || n n c f=12\n", [&] { DropReadingsByFeature2(sn, 1, 1); },
       "n n b f=41\n"},
      {"drop on one reading", "n n a f=41\n", [&] { DropReadingsByFeature(sn, 1, 1); }, "n n a f=41\n"},
      {"drop keeps the last even when it fails", "n n a f=41 || n n b f=31\n", [&] { DropReadingsByFeature(sn, 1, 1); },
       "n n b f=31\n"},
  });
}

// The scan looks back over filler words to a Code32 7 preposition and then drops noun readings
// without an accusative pair. Any other word in between, another Code32 or the start of the
// sentence changes nothing.
TEST_F(AgreementTest, ScanBackForFeature) {
  auto scan = [&] { ScanBackForFeature(sn, 3, 1, 3, 1); };
  RunEdits({
      {"preposition 7 over fillers", "p p in c32=7\nd d sehr ; \\0 \\0 x\nn n a f=31 || n n b f=41 || n n c f=31,41\n",
       scan, "p p in c32=7\nd d sehr ; \\0 \\0 x\nn n b f=41 || n n c f=31,41\n"},
      {"preposition not 7", "p p in c32=3\nn n a f=31 || n n b f=41\n", [&] { ScanBackForFeature(sn, 2, 1, 2, 1); },
       "p p in c32=3\nn n a f=31 || n n b f=41\n"},
      {"another word in between", "p p in c32=7\na a alt\nn n a f=31 || n n b f=41\n", scan,
       "p p in c32=7\na a alt\nn n a f=31 || n n b f=41\n"},
      {"start of sentence", "d d sehr\nn n a f=31 || n n b f=41\n", [&] { ScanBackForFeature(sn, 2, 1, 2, 1); },
       "d d sehr\nn n a f=31 || n n b f=41\n"},
      {"no reading has 4: the last stays", "p p in c32=7\nn n a f=31 || n n b f=31\n",
       [&] { ScanBackForFeature(sn, 2, 1, 2, 1); }, "p p in c32=7\nn n b f=31\n"},
  });
}

}  // namespace
}  // namespace mireld
