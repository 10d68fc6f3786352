/*
 * Checks that StepTriggerIndex::Of reports, for sentences given as word tables, the steps whose
 * trigger words they hold.
 */
#include "module/rules_de_ru/step_triggers.h"

#include <gtest/gtest.h>

#include <string>

#include "module/grammar/rule_names_de_ru.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld::de_ru {
namespace {

// A step that does nothing; only its trigger matters here.
void Step(Sentence&) {}

constexpr std::string_view kAlsWords[] = {"als"};
constexpr std::string_view kNegatives[] = {"nichts"};
constexpr std::string_view kHabenBases[] = {"hab"};

// One step of each kind of trigger; the test's names are their positions.
constexpr ConstructionStep kTestSteps[] = {
    {Step},                                                     // 0: always
    {Step, {.words = kAlsWords}},                               // 1: a word
    {Step, {.bases = kHabenBases}},                             // 2: a base
    {Step, {.words = lexicon::kLikingAdverbs}},                 // 3: a table's keys
    {Step, {.bases = lexicon::kMonths}},                        // 4: a list's words, as bases
    {Step, {.words = kNegatives, .moreWords = lexicon::kNegativeAdverbs}},  // 5: two lists
};

using StepTriggersTest = testkit::SentenceTest;

TEST_F(StepTriggersTest, ASentenceRunsTheStepsWhoseWordsItHolds) {
  struct Case {
    const char* what;
    const char* sentence;
    // Digits in ascending order, as the check below builds them from the set's bits.
    const char* steps;  // positions in kTestSteps, in order
  };
  // In the hab case the text hab with base hob matches neither map, which shows that bases and
  // words are kept apart. The gern and nie cases expect those words in kLikingAdverbs and
  // kNegativeAdverbs. The last case hits four steps in one sentence.
  const Case cases[] = {
      {"no word of a trigger: only the step without one",
       "src=Tom n n Том\nsrc=schläft base=schlaf v v сп\nsrc=. d d .\n", "0"},
      {"a listed word", "src=Tom n n Том\nsrc=ist base=sei v v *\nsrc=größer a a больше\nsrc=als c c чем\nsrc=. d d .\n",
       "01"},
      {"a capital at the start: the word in lower case",
       "cap=1 src=Als c c когда\nsrc=er n n он\nsrc=kam base=komm v v пришёл\nsrc=. d d .\n", "01"},
      {"a base of a reading after the first, which a step may choose",
       "src=Tom n n Том\nsrc=hatte base=hatt a a имевш || src=hatte base=hab v v име\nsrc=. d d .\n", "02"},
      {"a base is not a word: haben's stem written as text names no word",
       "src=hab base=hob v v подним\nsrc=. d d .\n", "0"},
      {"a key of a lexicon table", "src=Ich n n я\nsrc=lese base=les v v чита\nsrc=gern d d охотно\nsrc=. d d .\n",
       "03"},
      {"a word of a lexicon list, as a base",
       "src=im p p в\nsrc=Januar base=Januar n n январ\nsrc=. d d .\n", "04"},
      {"the second list of a trigger", "src=Er n n он\nsrc=kommt base=komm v v приход\nsrc=nie d d никогда\nsrc=. d d .\n",
       "05"},
      {"several at once",
       "cap=1 src=Als c c когда\nsrc=ich n n я\nsrc=nichts n n ничего\nsrc=hatte base=hab v v име\nsrc=. d d .\n", "0125"},
  };
  // One index serves every case. Each sentence is cleared after its check so that no case sees
  // another's words.
  const StepTriggerIndex index(kTestSteps);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.sentence);
    // Of starts from the always set, so step 0 appears in every expected string.
    const StepSet run = index.Of(sn);
    std::string steps;
    // Each set bit i becomes the digit i, which holds while kTestSteps has at most ten steps.
    for (std::size_t i = 0; i < std::size(kTestSteps); ++i)
      if (run.test(i)) steps += static_cast<char>('0' + i);
    EXPECT_EQ(steps, c.steps);
    ClearSentence(sn);
  }
}

}  // namespace
}  // namespace mireld::de_ru
