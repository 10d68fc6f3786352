/*
 * Runs IhrAfterVerbAsDative on sentences given one word per line, where ihr follows a finite verb,
 * and checks which ihr become the dative ей and which keep their subject reading.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/verb_person_steps.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using VerbPersonStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Each case gives a name, the input sentence, the step to run and the expected text. Only the ihr
// line ever differs between input and expectation, so the other lines repeat the input.
TEST_F(VerbPersonStepsTest, IhrAfterVerbAsDative) {
  // The first three cases turn ihr into class d with ей and keep its other fields: helfe cannot be
  // ihr's form, er stands before glaubt past nicht, and folgt after und shares the subject Katze
  // of sah. The last case joins three clauses whose verbs could all belong to ihr, and expects all
  // three untouched.
  RunEdits({
      {"a verb form that cannot be ihr's",
       "src=ich n n я f=11\nsrc=helfe v v помога f=11\nsrc=ihr n n в c30=2 f=12\nsrc=. !! !! .\n",
       IhrAfterVerbAsDative,
       "src=ich n n я f=11\nsrc=helfe v v помога f=11\nsrc=ihr d d ей c30=2 f=12\nsrc=. !! !! .\n"},
      {"a subject before the verb, past the nicht put before it",
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=glaubt v v вер f=31\nsrc=ihr n n в c30=2 f=12\nsrc=. !! !! .\n",
       IhrAfterVerbAsDative,
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=glaubt v v вер f=31\nsrc=ihr d d ей c30=2 f=12\nsrc=. !! !! .\n"},
      {"after und the subject is the one before",
       "src=Katze n n кош f=13\nsrc=sah v v увидел f=03\nsrc=und c c и\nsrc=folgt v v следу f=31\n"
       "src=ihr n n в c30=2 f=12\nsrc=. !! !! .\n",
       IhrAfterVerbAsDative,
       "src=Katze n n кош f=13\nsrc=sah v v увидел f=03\nsrc=und c c и\nsrc=folgt v v следу f=31\n"
       "src=ihr d d ей c30=2 f=12\nsrc=. !! !! .\n"},
      {"ihr's own verb stays: a question, das and was before it, an adverb before it",
       "src=Kommt v v прихо f=22\nsrc=ihr n n в c30=2 f=12\nsrc=? !! !! ?\n"
       "src=was n n что f=14\nsrc=macht v v дела f=31\nsrc=ihr n n в c30=2 f=12\nsrc=? !! !! ?\n"
       "src=heute d d сегодня\nsrc=seid v v * f=22\nsrc=ihr n n в c30=2 f=12\nsrc=. !! !! .\n",
       IhrAfterVerbAsDative,
       "src=Kommt v v прихо f=22\nsrc=ihr n n в c30=2 f=12\nsrc=? !! !! ?\n"
       "src=was n n что f=14\nsrc=macht v v дела f=31\nsrc=ihr n n в c30=2 f=12\nsrc=? !! !! ?\n"
       "src=heute d d сегодня\nsrc=seid v v * f=22\nsrc=ihr n n в c30=2 f=12\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
