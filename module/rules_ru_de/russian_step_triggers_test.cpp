#include "module/rules_ru_de/russian_step_triggers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/rules_ru_de/function_words.h"
#include "testkit/sentence_fixture.h"

namespace mireld::ru_de {
namespace {

using namespace rules_ru::words;

std::string ran;  // the positions of the steps that ran, in order

template <char Position>
void Record(Sentence& /*sn*/) {
  ran += Position;
}

// Writes нет for не, as NotBeingIsAbsence does for the steps after it.
void NeReadsAsNet(Sentence& sn) {
  ran += '2';
  for (int w = 1; w <= sn.WordCount; ++w)
    if (GetRussianSourceWord(sn, w) == kNe.view()) FirstReadingOf(sn, w)->SourceText = kNet.view();
}

constexpr std::string_view kNetWords[] = {kNet.view()};
constexpr std::string_view kNeWords[] = {kNe.view()};
constexpr std::string_view kEstWords[] = {kEst.view()};

// One step of each kind of trigger; the test's names are their positions.
constexpr ConstructionStep kTestSteps[] = {
    {Record<'0'>},                                        // always
    {Record<'1'>, {.words = kNetWords}},                  // a word
    {NeReadsAsNet, {.words = kNeWords}, true},            // writes a word
    {Record<'3'>, {.words = kNetWords}},                  // the word it writes
    {Record<'4'>, {.words = kEstWords}},                  // a word, found with its capital
    {Record<'5'>, {.bases = lexicon::kLikingVerbs}},      // a base of a lexicon table
    {Record<'6'>, {.words = lexicon::kNeedingWords}},     // a key of a lexicon table
};

using RussianStepTriggersTest = testkit::SentenceTest;

TEST_F(RussianStepTriggersTest, ASentenceRunsTheStepsWhoseWordsItHoldsWhenTheyRun) {
  struct Case {
    const char* what;
    const char* sentence;
    const char* steps;  // positions in kTestSteps, in the order they ran
  };
  const Case cases[] = {
      {"no word of a trigger: only the step without one", "src=он n n er\nsrc=спит v v schlaf\n. . .\n", "0"},
      {"a listed word", "src=денег n n Geld\nsrc=нет d d nein\n. . .\n", "013"},
      {"a word a step writes: the steps after it find it, those before do not",
       "src=там d d dort\nsrc=не d d nicht\nsrc=было v v sei\n. . .\n", "023"},
      {"a capital at the start: the word in lower case", "cap=1 src=Есть v v ess\nsrc=хлеб n n Brot\n. . .\n", "04"},
      {"a capital whose code a step took off", "src=Есть v v ess\nsrc=хлеб n n Brot\n. . .\n", "04"},
      {"a reading's base, a key of a lexicon table",
       "src=я n n ich\nsrc=люблю base=люб v v lieb\nsrc=читать v v les\n. . .\n", "05"},
      {"a word, a key of a lexicon table", "src=мне n n ich\nsrc=нужна d d nötig\nsrc=помощь n n Hilfe\n. . .\n",
       "06"},
  };
  const StepTriggerIndex index(kTestSteps);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.sentence, testkit::Direction::RussianToGerman);
    ran.clear();
    index.Run(sn);
    EXPECT_EQ(ran, c.steps);
    ClearSentence(sn);
  }
}

// A table run as a step of another, as RussianNounConstructions is: what its
// steps write reaches the later steps of the table that runs it.
constexpr ConstructionStep kInnerSteps[] = {{NeReadsAsNet, {.words = kNeWords}, true}};
void RunInnerTable(Sentence& sn) {
  static const StepTriggerIndex inner(kInnerSteps);
  inner.Run(sn);
}
constexpr ConstructionStep kOuterSteps[] = {
    {Record<'1'>, {.words = kNetWords}},
    {RunInnerTable},
    {Record<'3'>, {.words = kNetWords}},
};

TEST_F(RussianStepTriggersTest, AWordATableRunAsAStepWritesReachesTheTableThatRunsIt) {
  Build("src=там d d dort\nsrc=не d d nicht\nsrc=было v v sei\n. . .\n", testkit::Direction::RussianToGerman);
  ran.clear();
  const StepTriggerIndex outer(kOuterSteps);
  outer.Run(sn);
  EXPECT_EQ(ran, "23");
}

}  // namespace
}  // namespace mireld::ru_de
