/*
 * Drives GermanSourceRules with ScriptedSteps, whose clause finder and pre-scan replay a global
 * script and record each clause start and previous kind. GermanSourceRules pre-scans first and may
 * then run the clause loop, both reading one shared cursor, so Script doubles the list and each
 * walk replays the same clauses. The other steps do nothing, except that ResolveVerbGroup records
 * verb words when recordsVerbGroups is set, which shows which words the clause passes visited.
 */
#include "module/rules_de_ru/german_source_rules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "module/rules_de_ru/german_rule_steps.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// One scripted finder result. The report is copied whole into the caller's report, and endFlag is
// read only by the pre-scan.
struct ScriptedClause {
  int kind;
  GermanClauseReport report;
  bool endFlag;
};

// The clause finder replaced by a script; every call is recorded.
std::vector<ScriptedClause> script;
// Shared by every test. SetUp clears the two call logs, while each test resets the script, the
// cursor and resolvedWords itself.
std::vector<std::pair<int, int>> finderCalls;  // clause start, previous kind
std::vector<std::pair<int, int>> preScanCalls;
std::size_t nextScripted = 0;

int ScriptedFind(std::int16_t start, std::int16_t previousKind, GermanClauseReport& report) {
  finderCalls.emplace_back(start, previousKind);
  // Past the script's end, the finder returns kind 0 and leaves the report at its zero defaults,
  // so nextStart 0 ends the walk.
  if (nextScripted >= script.size()) return 0;
  report = script[nextScripted].report;
  return script[nextScripted++].kind;
}

int ScriptedPreScan(std::int16_t start, std::int16_t previousKind, GermanClauseReport& report, bool& endFlag) {
  preScanCalls.emplace_back(start, previousKind);
  if (nextScripted >= script.size()) return 0;
  // Sets the flag but never clears it, keeping the contract of the standard pre-scan.
  if (script[nextScripted].endFlag) endFlag = true;
  report = script[nextScripted].report;
  return script[nextScripted++].kind;
}

std::vector<int> resolvedWords;

// The clause finder replaced by the script; the other steps find nothing
// unless a test records the verb groups.
class ScriptedSteps : public GermanRuleSteps {
 public:
  bool findsClauses = true;
  bool recordsVerbGroups = false;

  bool FindsClauses() const override { return findsClauses; }
  bool FindsAuxiliaries() const override { return false; }
  int FindClause(MorphologyContext&, std::int16_t start, std::int16_t previousKind,
                 GermanClauseReport& report) const override {
    return ScriptedFind(start, previousKind, report);
  }
  int PreScanClause(MorphologyContext&, std::int16_t start, std::int16_t previousKind, GermanClauseReport& report,
                    bool& endFlag) const override {
    return ScriptedPreScan(start, previousKind, report, endFlag);
  }
  void WordRules(Sentence&) const override {}
  void ResolveVerbGroup(Sentence&, std::uint8_t, std::int16_t verbWord, std::int16_t, std::int16_t, std::int16_t,
                        Direction, std::uint8_t& retry) const override {
    if (!recordsVerbGroups) return;
    resolvedWords.push_back(verbWord);
    retry = 0;
  }
  void ResolveWuerdeConditional(Sentence&, std::int16_t, std::int16_t, std::int16_t, TReading*&, std::int16_t,
                                std::int16_t, std::int16_t, std::int16_t) const override {}
  bool HasWerdenReading(Sentence&, std::int16_t, std::int16_t) const override { return false; }
  bool HasReflexiveVerbReading(Sentence&, std::int16_t) const override { return false; }
};

class GermanSourceRulesTest : public testkit::ContextCaseTest {
 protected:
  void SetUp() override {
    testkit::ContextCaseTest::SetUp();
    finderCalls.clear();
    preScanCalls.clear();
  }
  void GermanSourceRules() { mireld::GermanSourceRules(cx, steps_); }
  // The pre-scan and the clause loop each run through the same script.
  static void Script(std::vector<ScriptedClause> clauses) {
    // {A} becomes {A, A}: the pre-scan consumes the first copy and the clause loop the second.
    // When the pre-scan reports no end, the second copy is never read.
    std::vector<ScriptedClause> twice = clauses;
    twice.insert(twice.end(), clauses.begin(), clauses.end());
    script = std::move(twice);
    nextScripted = 0;
  }

  ScriptedSteps steps_;
};

constexpr const char* kInverted =
    "src=Heute d d today\n"
    "src=kommt v v comes\n"
    "src=der t t the\n"
    "src=Mann n n man\n"
    "src=. d d .\n";

// Report fields are listed in declaration order: groupFirst, groupLast, target, verbEntry,
// nextStart, skip. {3, 4, 2, ...} moves der Mann in front of kommt. A target equal to groupFirst,
// or a group ending before it starts, leaves the sentence as it was. A comma before a reporting
// verb also blocks the move.
TEST_F(GermanSourceRulesTest, SubjectGroupMovesInFrontOfTheFiniteVerb) {
  struct Case {
    const char* name;
    const char* sentence;
    GermanClauseReport report;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"inverted clause", kInverted, {3, 4, 2, 1, 0, 0},
       "src=Heute d d today\nsrc=der t t the\nsrc=Mann n n man\nsrc=kommt v v comes\nsrc=. d d .\n"},
      {"in front of nicht",
       "src=Heute d d today\nsrc=nicht d d not\nsrc=kommt v v comes\nsrc=der t t the\nsrc=Mann n n man\nsrc=. d d .\n",
       {4, 5, 3, 1, 0, 0},
       "src=Heute d d today\nsrc=der t t the\nsrc=Mann n n man\nsrc=nicht d d not\nsrc=kommt v v comes\n"
       "src=. d d .\n"},
      {"comma before bericht",
       "src=, ** ** ,\nsrc=berichtet base=bericht v v reports\nsrc=der t t the\nsrc=Mann n n man\nsrc=. d d .\n",
       {3, 4, 2, 1, 0, 0},
       "src=, ** ** ,\nsrc=berichtet base=bericht v v reports\nsrc=der t t the\nsrc=Mann n n man\nsrc=. d d .\n"},
      {"verb after the group", kInverted, {3, 4, 3, 1, 0, 0}, kInverted},
      {"group ending before it starts", kInverted, {4, 3, 2, 1, 0, 0}, kInverted},
      {"skip flag keeps the move", kInverted, {3, 4, 2, 1, 0, 1},
       "src=Heute d d today\nsrc=der t t the\nsrc=Mann n n man\nsrc=kommt v v comes\nsrc=. d d .\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case scripts one kind-4 clause with the end flag, so the clause loop runs. nextStart 0
    // then stops it after that clause.
    Script({{4, c.report, true}});
    Build(c.sentence);
    GermanSourceRules();
    EXPECT_EQ(Dump(), c.expected);
  }
}

// Kind 1 after a first clause (previous kind 0) moves nothing.
TEST_F(GermanSourceRulesTest, SubjectFirstClauseMovesNothing) {
  Script({{1, {3, 4, 2, 1, 0, 0}, true}});
  Build(kInverted);
  GermanSourceRules();
  EXPECT_EQ(Dump(), kInverted);
}

TEST_F(GermanSourceRulesTest, QuestionsAndExclamationsAreNotSplit) {
  for (const char* mark : {"?", "!"}) {
    SCOPED_TRACE(mark);
    Script({{4, {3, 4, 2, 1, 0, 0}, true}});
    // Cleared again inside the loop because both marks share one fixture.
    finderCalls.clear();
    preScanCalls.clear();
    Build(std::string("src=Heute d d today\nsrc=kommt v v comes\nsrc=der t t the\nsrc=Mann n n man\nsrc=") + mark +
          " d d " + mark + "\n");
    std::string before = Dump();
    GermanSourceRules();
    EXPECT_TRUE(finderCalls.empty());
    EXPECT_TRUE(preScanCalls.empty());
    // Neither walk ran, so the sentence is unchanged.
    EXPECT_EQ(Dump(), before);
  }
}

// The single clause reports nextStart 0 without the end flag. The pre-scan is called once, the
// clause loop never runs, and no group moves.
TEST_F(GermanSourceRulesTest, PreScanWithoutEndFlagRunsWholeSentenceRules) {
  Script({{4, {3, 4, 2, 1, 0, 0}, false}});
  Build(kInverted);
  GermanSourceRules();
  EXPECT_EQ(preScanCalls.size(), 1u);
  EXPECT_TRUE(finderCalls.empty());
  EXPECT_EQ(Dump(), kInverted);
}

TEST_F(GermanSourceRulesTest, ClausesFollowOneAnother) {
  // An infinitive clause reports the word before the next clause's start.
  Script({{5, {0, 0, 0, 0, 3, 0}, false}, {1, {0, 0, 0, 0, 5, 0}, false}, {4, {0, 0, 0, 0, 0, 0}, true}});
  Build("d d a\nd d b\nd d c\nd d d\nd d e\nd d f\nd d g\nsrc=. d d .\n");
  GermanSourceRules();
  const std::vector<std::pair<int, int>> expected = {{1, 0}, {4, 5}, {5, 1}};
  EXPECT_EQ(preScanCalls, expected);
  EXPECT_EQ(finderCalls, expected);
}

TEST_F(GermanSourceRulesTest, FinderThatDoesNotAdvanceStillEnds) {
  // Every clause reports nextStart 1, so the start never moves. With three words, the guard stops
  // each walk after 4 calls. The 400 entries keep the script from running out, which would end the
  // walk early for another reason.
  std::vector<ScriptedClause> stuck(400, ScriptedClause{1, {0, 0, 0, 0, 1, 0}, true});
  script = stuck;
  nextScripted = 0;
  Build("d d a\nd d b\nsrc=. d d .\n");
  GermanSourceRules();
  EXPECT_LE(preScanCalls.size(), 4u);
  EXPECT_LE(finderCalls.size(), 4u);
}

TEST_F(GermanSourceRulesTest, NoClauseFinderRunsWholeSentenceRules) {
  steps_.findsClauses = false;
  Build(kInverted);
  GermanSourceRules();
  EXPECT_EQ(Dump(), kInverted);
}

// With skip 0, the clause passes run and resolve the verb group at word 2. With skip 1, they never
// run and nothing is recorded.
TEST_F(GermanSourceRulesTest, SkipFlagSuppressesTheClausePasses) {
  steps_.recordsVerbGroups = true;
  for (std::int16_t skip : {0, 1}) {
    SCOPED_TRACE(skip);
    resolvedWords.clear();
    Script({{1, {0, 0, 0, 2, 0, skip}, true}});
    Build("n n he\nv v comes\nsrc=. d d .\n");
    GermanSourceRules();
    EXPECT_EQ(resolvedWords, skip == 0 ? std::vector<int>{2} : std::vector<int>{});
  }
}

TEST_F(GermanSourceRulesTest, EachClauseRunsTheClausePassesFromTheFirstWord) {
  steps_.recordsVerbGroups = true;
  resolvedWords.clear();
  // Doubled to four entries. The pre-scan reads the first two (start 1, then 3, with the end flag
  // set by the second), and the clause loop reads the copies.
  Script({{1, {0, 0, 0, 2, 3, 0}, false}, {1, {0, 0, 0, 1, 0, 0}, true}});
  // comes has its ending: no imperative, which would be read whole.
  Build("v v comes fc=38\nsrc=, ** ** ,\nv v goes\nsrc=. d d .\n");
  GermanSourceRules();
  // The first clause ends before word 3; the second visits word 1 again.
  EXPECT_EQ(resolvedWords, (std::vector<int>{1, 1, 3}));
}

}  // namespace
}  // namespace mireld
