/*
 * Table-driven tests of the sentence searches. Each case builds a fresh sentence with the
 * fixture's Build, one line per slot, and compares the search's result with the expected slot or
 * truth value. The first test covers the verb before a slot and whether its class governs a bare
 * infinitive. The second covers the two forward walks and their exclusive upper limit. The third
 * covers the subject-pronoun search and the clause rules that end its walks. An expected slot of 0
 * means the search found nothing.
 */
#include "module/morphology/sentence_searches.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::ContextTest;
// The direction every Build in this file uses.
constexpr auto kRu = testkit::Direction::RussianToGerman;

// Adds nothing: Build and the sentence sn it fills come from ContextTest.
class SentenceSearchesTest : public testkit::ContextTest {};

// The verb a bare infinitive may follow: the nearest one of its clause,
// which a modal or werden governs by its class (lernen: the rule wing's list).
TEST_F(SentenceSearchesTest, PrecedingClauseVerbAndModal) {
  // a is the slot searched before; verb is the slot FindPrecedingClauseVerb must return and modal
  // that of FindPrecedingModalVerb, 0 for none. In "the nearest verb counts" the walk back from
  // slot 3 stops at mach in slot 2, so könn in slot 1 is never reached and modal is 0. In "past
  // the sentence" a - 1 = 4 exceeds the one-word sentence, so both are 0.
  struct Case {
    const char* name;
    const char* sentence;
    int a;
    int verb;
    int modal;
  } cases[] = {
      {"first slot has nothing before it", "v v lern\nv v mach\n", 1, 0, 0},
      {"an ordinary verb is found, governs nothing by its class", "src=я n n ich\nv v lern\nv v schwimm\n", 3, 2, 0},
      {"a reflexive verb (учиться) is found", "src=я n n ich\nsrc=учусь w w lern\nv v schwimm\n", 3, 2, 0},
      {"modal", "v v könn vk=m\nv v schwimm\n", 2, 1, 1},
      {"participle kind f", "v v geh pk=f\nv v schwimm\n", 2, 1, 1},
      {"the nearest verb counts", "v v könn vk=m\nv v mach\nn n Haus\nv v schwimm\n", 4, 2, 0},
      {"no verb before", "n n Haus\nv v schwimm\n", 2, 0, 0},
      {"modal before a comma", "v v könn vk=m\nsrc=, , , ,\nv v schwimm\n", 3, 0, 0},
      {"future auxiliary of another clause", "v v wird pk=f\nn n Regen\nsrc=, , , ,\nn n wir\nv v bleiben\n", 5, 0, 0},
      {"past the sentence", "v v lern\n", 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Build replaces the sentence for each case, so no case sees another's slots.
    Build(c.sentence, kRu);
    EXPECT_EQ(FindPrecedingClauseVerb(sn, static_cast<std::uint8_t>(c.a)).word, c.verb);
    EXPECT_EQ(FindPrecedingModalVerb(sn, static_cast<std::uint8_t>(c.a)), c.modal);
  }
}

TEST_F(SentenceSearchesTest, NextVerbAndClauseBoundary) {
  // Slots: 1 он, 2 the comma, 3 иначе, 4 и, 5 дом with a second member of subclass w, 6 the full
  // stop. Both searches start at a + 1 and stop before b.
  Build("src=он n n er\n"
        "src=\",\" , , \",\"\n"
        "src=иначе d d sonst\n"
        "src=и c c und\n"
        "src=дом n n Haus ; w w sich\n"
        "src=. . . .\n",
        kRu);
  // For {1, 6} the verb walk stops at slot 5's second member, since w counts as a verb subclass,
  // while the boundary walk stops at once at the comma in slot 2. For {6, 9}, a + 1 = 7 exceeds
  // WordCount 6, so both return 0 before walking.
  struct Case {
    int a, b, verb, boundary;
  } cases[] = {
      {1, 6, 5, 2},   // second member of slot 5 is the verb
      {2, 6, 5, 4},   // иначе merely begins with и
      {1, 2, 0, 0},   // b = a + 1: nothing looked at
      {1, 5, 0, 2},   // the limit is exclusive
      {6, 9, 0, 0},   // past the sentence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("a " + std::to_string(c.a) + " b " + std::to_string(c.b));
    EXPECT_EQ(FindNextVerbWord(sn, static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.b)), c.verb);
    EXPECT_EQ(FindClauseBoundary(sn, static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.b)), c.boundary);
  }
  // With a = 0 the boundary walk starts at slot 1, where the capitalised conjunction stands.
  Build("src=И c c und\nsrc=дом n n Haus\n", kRu);
  EXPECT_EQ(FindClauseBoundary(sn, 0, 3), 0) << "a capital И is no boundary";
}

TEST_F(SentenceSearchesTest, SubjectPronoun) {
  // kind picks the pronoun and a is the verb's slot. In "мы only after" nothing stands before slot
  // 1 and мы never gets the forward walk, so the result is false. In "вы at WordCount - 1", a + 1
  // = 2 is not below WordCount 2, so no forward walk runs. In "another subject pronoun before" the
  // backward walk meets она first and answers false without looking forward. In "когда я вошёл,
  // залаяла собака" the backward walk reaches the comma, and SubjectNounAfterVerb finds собака
  // agreeing with залаяла, so я is never reached.
  struct Case {
    const char* name;
    const char* sentence;
    int kind;
    int a;
    bool expected;
  } cases[] = {
      {"я before", "src=я n n ich\nsrc=иду v v geh\nsrc=. . . .\n", kPronounYa, 2, true},
      {"capitalised Я", "cap=1 src=Я n n ich\nsrc=иду v v geh\nsrc=. . . .\n", kPronounYa, 2, true},
      {"class 2 between", "src=я n n ich\nsrc=что 2 2 dass\nsrc=иду v v geh\nsrc=. . . .\n", kPronounYa, 3, false},
      {"class 2 between, я also after",
       "src=я n n ich\nsrc=что 2 2 dass\nsrc=иду v v geh\nsrc=я n n ich\nsrc=. . . .\n", kPronounYa, 3, true},
      {"ты after", "src=иди v v geh\nsrc=ты n n du\nsrc=. . . .\n", kPronounTy, 1, true},
      {"мы only after", "src=идем v v geh\nsrc=мы n n wir\nsrc=. . . .\n", kPronounMy, 1, false},
      {"мы before", "src=мы n n wir\nsrc=идем v v geh\n", kPronounMy, 2, true},
      {"вы at WordCount - 1: no forward search", "src=идете v v geh\nsrc=вы n n ihr\n", kPronounVy, 1, false},
      {"other pronoun", "src=ты n n du\nsrc=иду v v geh\nsrc=. . . .\n", kPronounYa, 2, false},
      {"another subject pronoun before, я after the comma",
       "src=она n n sie\nsrc=верила v v glaubte\nsrc=больше d d mehr\nsrc=, , , ,\nsrc=чем c c als\n"
       "src=я n n ich\nsrc=. . . .\n",
       kPronounYa, 2, false},
      {"another subject pronoun before, я later with no comma between",
       "src=она n n sie\nsrc=верила v v glaubte\nsrc=больше d d mehr\nsrc=чем d d als\nsrc=я n n ich\nsrc=. . . .\n",
       kPronounYa, 2, false},
      {"я after a comma only", "src=пришёл v v kam\nsrc=, , , ,\nsrc=я n n ich\nsrc=знаю v v weiß\nsrc=. . . .\n",
       kPronounYa, 1, false},
      {"я after a conjunction only",
       "src=пришёл v v kam\nsrc=и c c und\nsrc=я n n ich\nsrc=ушёл v v ging\nsrc=. . . .\n", kPronounYa, 1, false},
      {"я before a coordinated verb", "src=я n n ich\nsrc=пришёл v v kam\nsrc=и c c und\nsrc=сел v v saß\nsrc=. . . .\n",
       kPronounYa, 4, true},
      {"я in a relative clause before the verb's comma",
       "src=человек n n Mensch\nsrc=, , , ,\nsrc=которого base=котор a a welch f=21\nsrc=я n n ich\n"
       "src=видел v v sah\nsrc=, , , ,\nsrc=ушёл v v ging\nsrc=. . . .\n",
       kPronounYa, 7, false},
      {"я before a comma, the verb after it with a subject noun of its own",
       "src=я n n ich f=11\nsrc=смотрел v v sah\nsrc=телевизор n n Fernseher f=41\nsrc=, , , ,\nsrc=а c c und\n"
       "src=брат n n Bruder f=11\nsrc=читал v v las\nsrc=. . . .\n",
       kPronounYa, 7, false},
      {"я before a comma, a noun in the nominative before the comma",
       "src=я n n ich f=11\nsrc=, , , ,\nsrc=как c c wie\nsrc=врач n n Arzt f=11\nsrc=, , , ,\n"
       "src=работаю v v arbeite\nsrc=. . . .\n",
       kPronounYa, 6, true},
      {"я in an opening clause, the verb after the comma with a subject noun of its own after it",
       "src=когда 2 2 als\nsrc=я n n ich f=11\nsrc=вошёл v v trat f=01\nsrc=, , , ,\n"
       "src=залаяла v v bellte f=03\nsrc=собака n n Hund f=13\nsrc=. . . .\n",
       kPronounYa, 5, false},
      {"a present verb and a plural noun after it",
       "src=пока 2 2 während\nsrc=ты n n du f=17\nsrc=спишь v v schläfst f=21\nsrc=, , , ,\n"
       "src=приходят v v kommen f=32\nsrc=гости n n Gäste f=12\nsrc=. . . .\n",
       kPronounTy, 5, false},
      {"a noun after the verb that does not agree with it is no subject",
       "src=когда 2 2 als\nsrc=я n n ich f=11\nsrc=вошёл v v trat f=01\nsrc=, , , ,\n"
       "src=увидел v v sah f=01\nsrc=маму n n Mama f=13\nsrc=. . . .\n",
       kPronounYa, 5, true},
      {"a transitive verb's noun that may be its accusative is no subject",
       "src=когда 2 2 als\nsrc=я n n ich f=11\nsrc=вернулась v v kam f=03\nsrc=, , , ,\n"
       "src=открыла v v öffnete f=03 iv=t\nsrc=дверь n n Tür f=13,43\nsrc=. . . .\n",
       kPronounYa, 5, true},
      {"a noun after the clause's comma is another clause's",
       "src=я n n ich f=11\nsrc=, , , ,\nsrc=конечно d d natürlich\nsrc=, , , ,\n"
       "src=пришёл v v kam f=01\nsrc=, , , ,\nsrc=брат n n Bruder f=11\nsrc=. . . .\n",
       kPronounYa, 5, true},
      {"a neuter past has no person", "src=я n n ich f=11\nsrc=ждал v v wartete f=01\nsrc=, , , ,\n"
       "src=оказалось v v erwies f=04\nsrc=. . . .\n",
       kPronounYa, 4, false},
      {"я before, an adverb between commas", "src=я n n ich\nsrc=, , , ,\nsrc=конечно d d natürlich\nsrc=, , , ,\n"
       "src=пришёл v v kam\nsrc=. . . .\n",
       kPronounYa, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In "я in a relative clause" the walk crosses the comma and finds я, but InRelativeClause
    // sees которого before it. In "a transitive verb's noun" дверь may be accusative, so the comma
    // is crossed and я counts.
    Build(c.sentence, kRu);
    EXPECT_EQ(FindRussianSubjectPronoun(sn, c.kind, static_cast<std::uint8_t>(c.a)), c.expected);
  }
}

}  // namespace
}  // namespace mireld
