/*
 * Tests VerbAfterQuestionGroup by comparing the whole sentence description after the pass with an
 * expected one, so the order of the source words shows what moved. Three cases move the verb:
 * after a question word alone, after a determiner with adjective and noun, and after a
 * preposition, with не going along. Four cases leave the sentence unchanged: no question word, a
 * comma, no finite verb, and a full stop instead of a question mark.
 */
#include "module/rules_ru_de/german_question_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Fixture adding one helper over testkit::ContextCaseTest.
class QuestionOrderTest : public testkit::ContextCaseTest {
 protected:
  // Runs each case in the Russian-to-German direction. The lambda drops the pass's bool result, so
  // only the word order is checked, not whether a move was reported.
  void Run(const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, [](Sentence& sn) { VerbAfterQuestionGroup(sn); });
  }
};

TEST_F(QuestionOrderTest, VerbAfterQuestionGroup) {
  // In the determiner case the group ends at языки, so the first finite verb after it, willst,
  // moves there, while выучить keeps its place before the question mark.
  Run({
      {"a question word alone",
       "cap=1 src=Кого n n wen f=40\nsrc=он n n er\nsrc=любит v v liebt f=13\nsrc=? ? ? ?\n",
       "cap=1 src=Кого n n wen f=40\nsrc=любит v v liebt f=13\nsrc=он n n er\nsrc=? ? ? ?\n"},
      {"a determiner with adjective and noun; the infinitive stays",
       "src=какие a a welche f=12\nsrc=новые a a neuen f=42\nsrc=языки n n Sprachen f=42\nsrc=ты n n du\n"
       "src=хочешь v v willst f=21\nsrc=выучить v v lernen f=00\nsrc=? ? ? ?\n",
       "src=какие a a welche f=12\nsrc=новые a a neuen f=42\nsrc=языки n n Sprachen f=42\nsrc=хочешь v v willst f=21\n"
       "src=ты n n du\nsrc=выучить v v lernen f=00\nsrc=? ? ? ?\n"},
      {"a preposition before the question word; не goes along",
       "src=о p p über\nsrc=чём n n was f=60\nsrc=ты n n du\nsrc=не d d nicht\nsrc=думаешь v v denkst f=21\n"
       "src=? ? ? ?\n",
       "src=о p p über\nsrc=чём n n was f=60\nsrc=не d d nicht\nsrc=думаешь v v denkst f=21\nsrc=ты n n du\n"
       "src=? ? ? ?\n"},
      {"no question word: unchanged",
       "src=он n n er\nsrc=любит v v liebt f=13\nsrc=её n n sie f=40\nsrc=? ? ? ?\n",
       "src=он n n er\nsrc=любит v v liebt f=13\nsrc=её n n sie f=40\nsrc=? ? ? ?\n"},
      {"two clauses: unchanged",
       "src=кого n n wen f=40\nsrc=он n n er\nsrc=любит v v liebt f=13\nsrc=, , , ,\nsrc=скажи v v sag f=26\n"
       "src=? ? ? ?\n",
       "src=кого n n wen f=40\nsrc=он n n er\nsrc=любит v v liebt f=13\nsrc=, , , ,\nsrc=скажи v v sag f=26\n"
       "src=? ? ? ?\n"},
      {"no finite verb: unchanged",
       "src=кто n n wer\nsrc=ты n n du\nsrc=? ? ? ?\n", "src=кто n n wer\nsrc=ты n n du\nsrc=? ? ? ?\n"},
      {"not a question: unchanged",
       "src=кого n n wen f=40\nsrc=он n n er\nsrc=любит v v liebt f=13\nsrc=. . . .\n",
       "src=кого n n wen f=40\nsrc=он n n er\nsrc=любит v v liebt f=13\nsrc=. . . .\n"},
  });
}

}  // namespace
}  // namespace mireld
