/*
 * Tests for the agreement steps of target synthesis, each building a sentence from the text
 * fixture and reading back codes of word entries. Some tests call PropagatePrepositionCases or
 * PropagateTargetGender alone, so only that pass has run; the numeral and adjective tests run the
 * whole SynthesizeTargetForms driver and check its combined result. Most tests are tables of cases
 * run in a loop, each labelled with SCOPED_TRACE so a failure names its case. The last test calls
 * the entry lookup helpers and IsSubjectPronoun directly.
 */
#include "module/morphology/target_agreement.h"

#include <gtest/gtest.h>

#include <string>

#include "module/morphology/target_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

// Entry e (default 1) of the first reading of word w.
TReadingEntry* Entry(Sentence& sn, int w, int e = 1) { return EntryOf(FirstReadingOf(sn, w), e); }
// Two-character summary of an entry: its TargetCase, then its TargetGender, with '_' for a zero
// code, so an untouched entry reads "__".
std::string Codes(Sentence& sn, int w, int e = 1) {
  const TReadingEntry* x = Entry(sn, w, e);
  std::string out;
  out += x->TargetCase == 0 ? '_' : x->TargetCase;
  out += x->TargetGender == 0 ? '_' : x->TargetGender;
  return out;
}

// Gives each test the sentence sn and the context cx that Build fills.
class TargetAgreementTest : public testkit::ContextTest {};

// A preposition whose Code30 is 7 gets a single case: 3 before a noun of semantic class o, 4
// before any other noun, and the same choice from a noun before it when none follows. It keeps 7
// when the sentence has no noun at all, yet becomes 4 when it is the first word and no noun
// follows it.
TEST_F(TargetAgreementTest, PrepositionOfEitherCaseTakesItFromTheNoun) {
  struct Case {
    const char* name;
    const char* sentence;
    int w;
    const char* code30;
  } cases[] = {
      {"noun of semantic class o: dative", "p p в c30=7 c32=3\nsem=o n n дом f=31\n. . .\n", 1, "3"},
      {"other noun: accusative", "p p в c30=7 c32=3\nn n дом f=41\n. . .\n", 1, "4"},
      {"noun before it when none follows", "sem=o n n дом f=31\np p в c30=7 c32=3\n. . .\n", 2, "3"},
      {"no noun anywhere", "v v ид f=31\np p в c30=7 c32=3\n. . .\n", 2, "7"},
      {"first word without a noun", "p p в c30=7 c32=3\n. . .\n", 1, "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    PropagatePrepositionCases(sn);
    // Only the preposition's Code30 is checked here, not the case codes of its neighbours.
    EXPECT_EQ(Entry(sn, c.w)->Code30.str(), c.code30);
  }
}

// The preposition's Code30 (6) reaches words whose f code starts with 3, its Code32 value; when
// both values agree, nothing is written.
TEST_F(TargetAgreementTest, PrepositionGroupGetsTheTargetCase) {
  struct Case {
    const char* name;
    const char* sentence;
    // One character per word from word 2 to the last, the final punctuation word included.
    const char* expected;  // TargetCase of words 2.. ('_' unset)
  } cases[] = {
      {"adjectives, nouns joined by a coordinating word",
       "p p в c30=6 c32=3\na a нов f=31\na a больш f=31\nn n дом f=31\nc c и\nn n сад f=31\n. . .\n", "666_6_"},
      {"second noun without a coordinating word", "p p в c30=6 c32=3\nn n дом f=31\nn n сад f=31\n. . .\n", "6__"},
      {"word in another case", "p p в c30=6 c32=3\nn n дом f=21\n. . .\n", "__"},
      {"a noun that can only be nominative ends the group",
       "p p в c30=6 c32=3\nn n дом f=11\na a нов f=31\n. . .\n", "___"},
      {"a preposition ending the group starts the next",
       "p p в c30=6 c32=3\nn n дом f=31\np p к c30=2 c32=4\nn n сад f=41\n. . .\n", "6_2_"},
      {"same case on both sides", "p p в c30=3 c32=3\nn n дом f=31\n. . .\n", "__"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    PropagatePrepositionCases(sn);
    std::string got;
    // For the first case, words 2 to 7 are нов, больш, дом, и, сад and the full stop, giving
    // "666_6_": the coordinating word and the punctuation stay unset while the noun after и is
    // reached. Without и, as in the second case, the group ends at the first noun.
    for (int w = 2; w <= sn.WordCount; ++w) got += Codes(sn, w)[0];
    EXPECT_EQ(got, c.expected);
  }
}

// The whole driver runs because number and case come from the numeral word before the noun. Its
// source text (src=) chooses the result: spelled numerals and digit strings each set number and
// whether the noun goes into the genitive.
TEST_F(TargetAgreementTest, NumeralsDecideNumberAndGenitive) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* code30;
    const char* key1;
    char targetCase;
  } cases[] = {
      {"zwei makes a plural noun singular, then genitive",
       "src=zwei a a дв c30=\\x02\nn n стол c30=2 pi=49 k1=05 k2=01 f=12\n. . .\n", "1", "01", '2'},
      {"21 makes it singular and leaves the nominative",
       "src=21 a a двадцать c30=\\x02\nn n стол c30=2 pi=49 k1=05 k2=01 f=12\n. . .\n", "1", "01", '1'},
      {"11 leaves it plural in the genitive",
       "src=11 a a одиннадцать c30=\\x02\nn n стол c30=2 pi=49 k1=05 k2=01 f=12\n. . .\n", "2", "05", '2'},
      {"fünf makes a singular noun plural",
       "src=fünf a a пять c30=\\x02\nn n стол c30=1 k1=01 k2=05 f=11\n. . .\n", "2", "05", '2'},
      {"drei keeps a singular noun", "src=drei a a три c30=\\x02\nn n стол c30=1 k1=01 k2=05 f=11\n. . .\n", "1",
       "01", '2'},
      {"digits: 5 gives the genitive", "src=5 u u 5\nn n стол c30=2 k1=05 f=12\n. . .\n", "2", "05", '2'},
      {"digits: 21 keeps the nominative", "src=21 u u 21\nn n стол c30=2 k1=05 f=12\n. . .\n", "2", "05", '1'},
      {"digits: 11 gives the genitive", "src=11 u u 11\nn n стол c30=2 k1=05 f=12\n. . .\n", "2", "05", '2'},
      {"digits: 3 before a plural noun marked 3 keeps the nominative",
       "src=3 u u 3\nn n ноч c30=2 pi=51 k1=05 f=12\n. . .\n", "2", "05", '1'},
      {"digits: 3 before another plural noun gives the genitive", "src=3 u u 3\nn n стол c30=2 pi=49 k1=05 f=12\n. . .\n",
       "2", "05", '2'},
      {"vier before a person in the nominative: the singular's genitive (четыре женщины)",
       "src=vier a a четыре c30=\\x02\nsem=o n n женщин c30=2 pi=51 k1=05 k2=04 f=12\n. . .\n", "3", "04", '2'},
      {"vier before a person who may be the object stays plural (знаю четырёх женщин)",
       "src=vier a a четыре c30=\\x02\nsem=o n n женщин c30=2 pi=51 k1=05 k2=04 f=42\n. . .\n", "2", "05",
       '4'},
      {"vier before a thing that may be the object: the singular (вижу четыре окна)",
       "src=vier a a четыре c30=\\x02\nn n окн c30=2 pi=52 k1=05 k2=04 f=42\n. . .\n", "4", "04", '2'},
      {"viel gives the genitive", "src=viel d d много\nn n стол c30=1 k1=01 f=11\n. . .\n", "1", "01", '2'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    SynthesizeTargetForms(cx);
    // Code30 and InflKey1 hold the number and inflection key chosen for word 2, the noun;
    // TargetCase holds its case.
    EXPECT_EQ(Entry(sn, 2)->Code30.str(), c.code30);
    EXPECT_EQ(Entry(sn, 2)->InflKey1.str(), c.key1);
    EXPECT_EQ(Entry(sn, 2)->TargetCase, c.targetCase);
  }
}

// An adjective takes the gender of the noun after it when one follows, otherwise of the noun
// before it. It falls back to the noun's source gender when the noun has no target gender. After a
// verb whose base is sei, the predicate adjective takes the gender of the Russian noun, whether
// that noun is one word or two.
TEST_F(TargetAgreementTest, AdjectivesTakeTheGenderOfTheirNoun) {
  struct Case {
    const char* name;
    const char* sentence;
    int w;
    char gender;
  } cases[] = {
      {"between two nouns: the noun after it", "n n дом c30=1 f=11\na a нов f=13\nn n книг c30=3 f=13\nv v лежит f=31\n. . .\n",
       2, '3'},
      {"after the last noun: the noun before it", "n n книг c30=3 f=13\nv v был f=03\na a нов f=13\n. . .\n", 3, '3'},
      {"noun without target gender: its source gender", "a a нов f=14\nn n дом f=14\nv v ist f=31\n. . .\n", 1, '4'},
      {"a predicate after sein: the gender of a Russian noun of two words (Ladegerät: зарядное устройство)",
       "t d * c32=4\nn a зарядн c32=4 f=14 ; \" \" n устройств c30=4\nbase=sei v v * f=31\na a разбит\n. . .\n", 4, '4'},
      {"and of a noun of one word", "t d * c32=4\nn n окн c30=4 c32=4 f=14\nbase=sei v v * f=31\na a разбит\n. . .\n", 4,
       '4'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    SynthesizeTargetForms(cx);
    EXPECT_EQ(Entry(sn, c.w)->TargetGender, c.gender);
  }
}

// Where a noun's Code30 differs from its Code32, its Code30 is spread as TargetGender to the
// adjective before it and to the verb and adjective after it.
TEST_F(TargetAgreementTest, NounOfAnotherGenderInTheTargetLeadsItsGroup) {
  // German neuter Mädchen, Russian feminine девочка.
  Build("a a маленьк f=14\nn n девочк c30=3 c32=4 f=14\nbase=sei v v был f=04\na a весел f=14\n. . .\n");
  PropagateTargetGender(sn);
  // Word 2, the noun itself, is not checked.
  EXPECT_EQ(Codes(sn, 1), "_3");
  EXPECT_EQ(Codes(sn, 3), "_3");
  EXPECT_EQ(Codes(sn, 4), "_3");
  // The same gender on both sides changes nothing.
  Build("a a маленьк f=14\nn n дитя c30=4 c32=4 f=14\nv v был f=04\n. . .\n");
  PropagateTargetGender(sn);
  EXPECT_EQ(Codes(sn, 1), "__");
  EXPECT_EQ(Codes(sn, 3), "__");
}

// A past verb after a noun whose target gender differs takes that gender. A present verb gets no
// gender even when the noun's is 3, so it stays singular rather than plural.
TEST_F(TargetAgreementTest, VerbsTakeTheGenderOfTheRussianSubject) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* verb;  // Codes of word 3
  } cases[] = {
      {"a -ся past after a noun of another gender (Das Wetter hat sich geändert: погода изменилась)",
       "t d * c32=4\nn n погод c30=3 c32=4 f=14\nv w изменил c30=3 f=04\n. . .\n", "_3"},
      {"a plain past likewise (Das Mädchen kam: девочка пришла)",
       "t d * c32=4\nn n девочк c30=3 c32=4 f=14\nv v пришл c30=3 f=04\n. . .\n", "_3"},
      {"a present's singular is no masculine (Der Fahrschein kostet: карта стоит, not стоят)",
       "t d * c32=1\nn n карт c30=3 c32=1 f=11\nv v сто f=31\n. . .\n", "__"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    PropagateTargetGender(sn);
    EXPECT_EQ(Codes(sn, 3), c.verb);
  }
}

// Word 9 lies beyond the sentence, so both IsSubjectPronoun and FindSourceEntry return their
// negative result for it instead of failing.
TEST_F(TargetAgreementTest, SubjectPronounsAndLooseMatching) {
  Build("cap=1 src=Wir n n мы\nsrc=sie n n они\nsrc=Haus n n дом\n. . .\n");
  EXPECT_TRUE(IsSubjectPronoun(sn, Language::German, 1));
  EXPECT_TRUE(IsSubjectPronoun(sn, Language::German, 2));
  EXPECT_FALSE(IsSubjectPronoun(sn, Language::German, 3));
  EXPECT_FALSE(IsSubjectPronoun(sn, Language::German, 9));
  // The same check in the other direction, with Russian as the source language.
  Build("cap=1 src=Мы n n wir\nsrc=дом n n Haus\n", testkit::Direction::RussianToGerman);
  EXPECT_TRUE(IsSubjectPronoun(sn, Language::Russian, 1));
  EXPECT_FALSE(IsSubjectPronoun(sn, Language::Russian, 2));

  // Entry 2: participle source member, verb target member.
  Build("a a x ; r v сделан\nv v geh ; p p in c32=4\n. . .\n");
  // The strict lookup finds no entry here, since the participle and verb classes differ; the loose
  // lookups accept the pair and return entry 2.
  EXPECT_EQ(FindSourceEntry(sn, 1, 2), 0);
  EXPECT_EQ(FindSourceEntryLoose(sn, 1, 2), 2);
  EXPECT_EQ(FindTargetEntryLoose(sn, 1, 2), 2);
  EXPECT_EQ(FindTargetEntryLoose(sn, 1, 1), 1);
  // Word 2's verb entry is followed by the preposition in with Code32 4, which gives '4'. Word 1
  // has no such preposition, and the result is the character '0', not a zero byte.
  EXPECT_EQ(PrepositionCaseAfterVerb(sn, 2, 1), '4');
  EXPECT_EQ(PrepositionCaseAfterVerb(sn, 1, 1), '0');
  EXPECT_EQ(FindSourceEntry(sn, 9, 1), 0);
}

}  // namespace
}  // namespace mireld
