/*
 * Tests the sentence notation by building sentences from text and dumping them back through the
 * fixture's Build and Dump helpers, then checking either the returned text or the model fields
 * directly. The cases cover canonical texts that must survive a round trip unchanged, how fields
 * reach the model, the code page each text is converted to, how loose spelling is normalised,
 * error messages, reading lists kept outside the table, and how the dumper shows broken
 * invariants.
 */
#include "testkit/sentence_notation.h"

#include <gtest/gtest.h>

#include "testkit/sentence_fixture.h"

namespace mireld::testkit {
namespace {

class NotationTest : public SentenceTest {};

// Texts already in the dumper's canonical form: building and dumping gives
// them back unchanged.
TEST_F(NotationTest, CanonicalTextsRoundTrip) {
  // Adjacent literals in parentheses join into one multi-line text per case, so any reordering,
  // quoting or dropped default by the dumper makes the comparison fail.
  const char* cases[] = {
      // defaults left out; several readings; several members
      ("src=Das t t \"\" c32=4 || src=Das n n это\n"
       "cap=1 src=Haus base=haus n n дом c30=1 c32=4 f=11,41\n"
       "span=0 src=. \\0 \\0 .\n"),
      // reading fields and every member field
      ("rc=0 span=2 src=\"am Ende\" base=\"an Ende\" sem=* wc=d ec=1 abl=1,0,3 "
       "p p в ; n n конце c30=3 c32=2 pi=7 iv=s vk=h pk=g fc=21 k0=ab k1=c k2=de tc=6 tg=3 f=63\n"),
      // empty codes, the zero-character code, two-character codes, stale pairs
      "\"\" \\0 x ; ** () \"a b\" f=11|22,33\n",
      // a reading without entries
      "src=x\n",
      // a name of the names lists
      "cap=1 src=Anna name=1 n n Анн c30=3 c32=3 f=13\n",
      // a word with every field at its default is not a blank line
      "n n a\nspan=1\nn n b\n",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Build(text);
    EXPECT_EQ(Dump(), text);
  }
}

// Here ec=0 overrides EntryCount while EntryCount2 still counts the one member, so the two counts
// differ (0 and 1). From f=11,41 FeatureCount becomes 2, Pair(2) holds '4','1', and Pair(3) stays
// blank.
TEST_F(NotationTest, FieldsLandInTheModel) {
  Build("cap=4 src='Haus base=haus n n дом c30=1 f=11,41 || span=0 src=x ec=0 v \\0 \"\" vk=h\n"
        "\"\" n \"\"\n");
  ASSERT_EQ(sn.WordCount, 2);
  const TWordSlot& w1 = sn.WordTable[1];
  EXPECT_EQ(w1.CapCode, 4);
  EXPECT_EQ(w1.ReadingCount, 2);
  const TReading* r1 = w1.FirstReading;
  EXPECT_EQ(r1->Prev, nullptr);
  EXPECT_EQ(r1->WordSpan, 1);
  EXPECT_EQ(r1->SourceText, "'Haus");
  EXPECT_EQ(r1->SemCode, " ");
  EXPECT_EQ(r1->EntryTotal, 1);
  EXPECT_EQ(r1->Entries[0].Form, Russian("дом"));
  EXPECT_EQ(r1->Entries[0].FeatureCount, 2);
  EXPECT_EQ(r1->Entries[0].Pair(2), (FeaturePair{{'4', '1'}}));
  EXPECT_TRUE(r1->Entries[0].Pair(3).Blank());
  const TReading* r2 = r1->Next;
  ASSERT_NE(r2, nullptr);
  EXPECT_EQ(r2->Prev, r1);
  EXPECT_EQ(r2->Next, nullptr);
  EXPECT_EQ(r2->EntryCount, 0);
  EXPECT_EQ(r2->EntryCount2, 1);
  EXPECT_EQ(r2->Entries[0].ClassCode.view(), kZeroCode);
  EXPECT_EQ(r2->Entries[0].VerbKind, 'h');
  // the zero-character code and the empty string stay apart
  EXPECT_TRUE(sn.WordTable[2].FirstReading->Entries[0].SubclassCode.empty());
  EXPECT_EQ(sn.WordTable[2].FirstReading->Entries[0].ClassCode, "n");
}

// Source text takes the source language's page and forms take the target's, so swapping Direction
// swaps which side becomes Latin-1 and which becomes Windows-1251; the dump turns both back into
// the same UTF-8.
TEST_F(NotationTest, TextTakesTheCodePageOfItsLanguage) {
  Build("src=für base=Ä n n дёж\n");
  EXPECT_EQ(sn.WordTable[1].FirstReading->SourceText, std::string("f\xFCr"));
  EXPECT_EQ(sn.WordTable[1].FirstReading->BaseText, std::string("\xC4"));
  EXPECT_EQ(sn.WordTable[1].FirstReading->Entries[0].Form, std::string("\xE4\xB8\xE6"));
  EXPECT_EQ(Dump(), "src=für base=Ä n n дёж\n");

  Build("src=дом n n Haus\n", Direction::RussianToGerman);
  EXPECT_TRUE(sn.Source->Is(Language::Russian));
  EXPECT_EQ(sn.WordTable[1].FirstReading->SourceText, std::string("\xE4\xEE\xEC"));
  EXPECT_EQ(Dump(), "src=дом n n Haus\n");
  // a byte that has no character in the page is shown as an escape
  Build("n n \"\\x98x\"\n");
  EXPECT_EQ(Dump(), "n n \\x98x\n");
}

// Comments, blank lines, extra spaces, defaults given explicitly (sem=" ", span=1, f="") and tight
// separators are all accepted; the dump then drops the defaults and puts single blanks around ;
// and ||.
TEST_F(NotationTest, LooseSpellingIsNormalised) {
  Build("# comment\n\n   src=\"Haus\" sem=\" \" span=1  n  n  дом  f=\"\"  \n"
        "n n a;a a b||a a c\n");
  EXPECT_EQ(Dump(), "src=Haus n n дом\nn n a ; a a b || a a c\n");
}

TEST_F(NotationTest, MistakesAreReportedWithTheLine) {
  struct Case {
    const char* text;
    const char* message_part;
  } cases[] = {
      {"n n\n", "needs subclass, class and form"},
      {"n n x\nn n x zz=1\n", "line 2: unknown member field zz"},
      {"n n x f=1\n", "not two characters"},
      {"n n x f=11,11,11,11,11,11,11\n", "more than six"},
      {"n n x ; n n y src=a\n", "must come before"},
      {"c30=1 n n x\n", "before the member's codes"},
      {"n n 123456789012345678901234567890\n", "longer than 29"},
      {"n n x c30=12\n", "longer than 1"},
      {"n n x vk=ab\n", "more than one character"},
      {"ec=2 n n x\n", "not a number in 0..1"},
      {"n n \"x\n", "unterminated quote"},
      {"n n Ω\n", "no byte in Windows-1251"},
      {"n n x ; n n x ; n n x ; n n x ; n n x ; n n x ; n n x ; n n x ; n n x\n", "more than eight"},
  };
  // A case passes only if Build throws NotationError whose message contains the expected fragment;
  // anything accepted is reported as a failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Build(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const NotationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
    EXPECT_EQ(sn.WordCount, 0);  // a failed build leaves no half sentence
  }
}

// The list built here does not go into WordTable; its readings are still linked both ways, and a
// line carrying word fields such as cap= is rejected.
TEST_F(NotationTest, ReadingListOutsideTheTable) {
  sn.WordReadings = BuildReadingList(sn, "sem=& n n a || sem=* n n b");
  ASSERT_NE(sn.WordReadings, nullptr);
  ASSERT_NE(sn.WordReadings->Next, nullptr);
  EXPECT_EQ(sn.WordReadings->Next->Prev, sn.WordReadings);
  EXPECT_EQ(DumpReading(sn, *sn.WordReadings->Next), "sem=* n n b");
  EXPECT_THROW(BuildReadingList(sn, "cap=1 n n a"), NotationError);
}

// rc= is shown only when ReadingCount differs from the real number of readings. ReadingCount is
// put back before Prev is broken, so the second dump shows only the link marker, and the link is
// then restored.
TEST_F(NotationTest, DumperShowsBrokenInvariants) {
  Build("n n a || n n b\n");
  sn.WordTable[1].ReadingCount = 5;
  EXPECT_EQ(Dump(), "rc=5 n n a || n n b\n");
  sn.WordTable[1].ReadingCount = 2;
  TReading* second = sn.WordTable[1].FirstReading->Next;
  second->Prev = nullptr;
  EXPECT_EQ(Dump(), "n n a || <bad Prev link> n n b\n");
  second->Prev = sn.WordTable[1].FirstReading;
}

}  // namespace
}  // namespace mireld::testkit
