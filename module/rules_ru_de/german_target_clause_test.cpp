/*
 * Checks how FindTargetClause splits a word table into clauses. The fixture's Build reads one line
 * per word in the Russian-to-German direction into sn. The table-driven test compares the returned
 * kind and the anchor, verbWord and nextStart left in the clause. The other two tests check the
 * comma word inserted before an infinitive that follows the verb, and a full table that has no
 * room for it.
 */
#include "module/rules_ru_de/german_target_clause.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

class TargetClauseTest : public testkit::ContextTest {};

TEST_F(TargetClauseTest, KindsAndPositions) {
  // One expected result: start is where the search begins, kind is the return value, and anchor,
  // verb and next are the expected anchor, verbWord and nextStart, with 0 for a field left unset.
  struct Case {
    const char* name;
    const char* sentence;
    // For a relative clause or an indirect question, FindTargetClause clears the clause and skips
    // the finder, so anchor stays 0 and FirstFiniteVerb picks the verb. In the дал case the verb
    // is word 5, and the comma at 6 gives next 7.
    int start, kind, anchor, verb, next;
  };
  // In the object case, книгу is taken as the object, so ClauseOpenedByObject sets the anchor to
  // the word after it, 2. It then takes читает at 3, after the subject мальчик, and with no second
  // verb returns kClauseFronted.
  const std::vector<Case> cases = {
      {"subject then verb", "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=. . . .\n", 1, kClauseSubjectFirst, 1, 2, 0},
      {"object, subject, verb: the verb comes after the object",
       "src=книгу n n Buch f=41\nsrc=мальчик n n Junge f=11\nsrc=читает v v liest f=13\nsrc=. . . .\n", 1,
       kClauseFronted, 2, 3, 0},
      {"object, verb, subject is not recognised",
       "src=книгу n n Buch f=41\nsrc=читает v v liest f=13\nsrc=мальчик n n Junge f=11\nsrc=. . . .\n", 1,
       kClauseUnknown, 0, 0, 0},
      {"conjunction adverb fronts the clause",
       "src=поэтому c c deshalb\nsrc=я n n ich f=11\nsrc=работаю v v arbeite f=11\nsrc=. . . .\n", 1, kClauseFronted,
       2, 3, 0},
      {"other conjunction does not",
       "src=и c c und\nsrc=я n n ich f=11\nsrc=работаю v v arbeite f=11\nsrc=. . . .\n", 1, kClauseSubjectFirst, 2, 3,
       0},
      {"subordinating word", "src=что 2 2 dass\nsrc=он n n er f=11\nsrc=пришёл v v kam f=11\nsrc=. . . .\n", 1,
       kClauseSubordinate, 2, 3, 0},
      {"verb first", "src=пришёл v v kam f=11\nsrc=он n n er f=11\nsrc=. . . .\n", 1, kClauseVerbFirst, 2, 1, 0},
      {"verb first after a time adverb",
       "src=вчера sem=t d d gestern\nsrc=пришёл v v kam f=11\nsrc=он n n er f=11\nsrc=. . . .\n", 1,
       kClauseVerbFirstFronted, 3, 2, 0},
      {"opening noun and comma are skipped",
       "src=мама n n Mama f=11\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=работаю v v arbeite f=11\nsrc=. . . .\n", 1,
       kClauseSubjectFirst, 3, 4, 0},
      {"a comma before a subordinate clause ends the clause",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=пришёл v v kam f=11\nsrc=. . . .\n",
       1, kClauseSubjectFirst, 1, 2, 4},
      {"a linking adverb after a comma opens a main clause of its own",
       "src=погода n n Wetter f=11\nsrc=была v v war f=11\nsrc=плохая a a schlecht\nsrc=, , , ,\n"
       "src=поэтому d d deshalb\nsrc=мы n n wir f=11\nsrc=остались v v blieben f=11\nsrc=. . . .\n",
       1, kClauseSubjectFirst, 1, 2, 5},
      {"that clause, fronted by its adverb",
       "src=погода n n Wetter f=11\nsrc=была v v war f=11\nsrc=плохая a a schlecht\nsrc=, , , ,\n"
       "src=поэтому d d deshalb\nsrc=мы n n wir f=11\nsrc=остались v v blieben f=11\nsrc=. . . .\n",
       5, kClauseFronted, 6, 7, 0},
      {"second clause", "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=пришёл v v kam f=11\nsrc=. . . .\n",
       4, kClauseSubordinate, 5, 6, 0},
      // relative clauses: который after a comma, or a preposition and который
      {"a relative pronoun opens a subordinate clause to its comma",
       "src=книга n n \"das Buch\" f=11\nsrc=, , , ,\nbase=котор src=которую a a das f=41\nsrc=ты n n du f=11\n"
       "src=дал v v \"hast gegeben\" f=11\nsrc=, , , ,\nsrc=интересная a a interessant\nsrc=. . . .\n",
       3, kClauseSubordinate, 0, 5, 7},
      {"a preposition before the relative pronoun",
       "src=город n n \"die Stadt\" f=11\nsrc=, , , ,\nsrc=в p p in\nbase=котор src=котором a a der f=61\n"
       "src=я n n ich f=11\nsrc=живу v v lebe f=11\nsrc=. . . .\n",
       3, kClauseSubordinate, 0, 6, 0},
      // indirect questions: a question word after a comma
      {"a question word after a comma opens a subordinate clause",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=где d d wo\nsrc=он n n er f=11\n"
       "src=живёт v v wohnt f=31\nsrc=. . . .\n",
       4, kClauseSubordinate, 0, 6, 0},
      {"a preposition and a form of кто after a comma open a subordinate clause",
       "src=скажи v v sag f=27\nsrc=, , , ,\nsrc=с p p mit\nsrc=кем n n wem f=51\nsrc=ты n n du f=11\n"
       "src=говорил v v sprachst f=01\nsrc=. . . .\n",
       3, kClauseSubordinate, 0, 6, 0},
      {"a question word at the start is no subordinate clause",
       "src=где d d wo\nsrc=он n n er f=11\nsrc=живёт v v wohnt f=31\nsrc=? ? ? ?\n", 1, kClauseFronted, 2, 3, 0},
      {"no comma before: a question word",
       "base=котор src=который a a welcher f=11\nsrc=час n n Stunde f=11\nsrc=? ? ? ?\n", 1, kClauseUnknown, 1, 0, 0},
      {"start past the sentence", "src=я n n ich f=11\nsrc=. . . .\n", 3, kClauseUnknown, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // All cases share one test body, so the trace names the one that failed.
    SCOPED_TRACE(c.name);
    Build(c.sentence, Direction::RussianToGerman);
    TargetClause clause;
    // A start past WordCount, as in the last case, returns kClauseUnknown with every field 0,
    // because Run resets the clause before its bounds check.
    EXPECT_EQ(FindTargetClause(sn, c.start, clause), c.kind);
    EXPECT_EQ(clause.anchor, c.anchor);
    EXPECT_EQ(clause.verbWord, c.verb);
    EXPECT_EQ(clause.nextStart, c.next);
  }
}

// Nothing stands between решил and работать, so the comma word goes in right after the verb at
// word 3, and работать moves to word 4. The kind is still kClauseSubjectFirst.
TEST_F(TargetClauseTest, InfinitiveAfterTheVerbGetsACommaWord) {
  Build("src=я n n ich f=11\nsrc=решил v v beschloss f=11\nsrc=работать v v arbeiten f=00\nsrc=. . . .\n",
        Direction::RussianToGerman);
  TargetClause clause;
  EXPECT_EQ(FindTargetClause(sn, 1, clause), kClauseSubjectFirst);
  EXPECT_EQ(Dump(),
            "src=я n n ich f=11\nsrc=решил v v beschloss f=11\nsrc=, ec2=0 !! !! ,\nsrc=работать v v arbeiten f=00\n"
            "src=. . . .\n");
}

// Words 4 up to kMaxWords are fillers, so the table is full. The test expects no comma word:
// WordCount stays kMaxWords and работать is still word 3.
TEST_F(TargetClauseTest, FullSentenceGetsNoCommaWord) {
  std::string text = "src=я n n ich f=11\nsrc=решил v v beschloss f=11\nsrc=работать v v arbeiten f=00\n";
  for (int i = 4; i <= kMaxWords; ++i) text += "src=x d d x\n";
  Build(text, Direction::RussianToGerman);
  TargetClause clause;
  FindTargetClause(sn, 1, clause);
  EXPECT_EQ(sn.WordCount, kMaxWords);
  EXPECT_EQ(FirstReadingOf(sn, 3)->SourceText, testkit::Russian("работать"));
}

}  // namespace
}  // namespace mireld
