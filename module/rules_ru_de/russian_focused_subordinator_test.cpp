/*
 * Checks the FocusedSubordinator pass from Russian to German: each case gives a name, the sentence
 * as reading lines and the lines expected after the pass. Where a focus particle stands right
 * before если at a clause's start, если comes first with a two-word German and the particle is
 * left as an empty * word; elsewhere the lines stay as they were.
 */
#include "module/rules_ru_de/russian_focused_subordinator.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianFocusedSubordinatorTest : public testkit::ContextCaseTest {};

TEST_F(RussianFocusedSubordinatorTest, FocusedSubordinator) {
  // The first case wants the lexicon's German (selbst wenn), not the particle's own sogar; in the
  // second the capital mark stays on the particle's line while если moves ahead of it.
  RunPass(
      {
          {"after a comma: the lexicon's other German, the particle after the conjunction",
           "src=приду v v komme f=11\nsrc=, , , ,\nsrc=даже d d sogar\nsrc=если 2 2 wenn\nsrc=он n n er f=11\n"
           "src=. . . .\n",
           "src=приду v v komme f=11\nsrc=, , , ,\nsrc=если 2 2 \"selbst wenn\"\nsrc=* d d *\nsrc=он n n er f=11\n"
           "src=. . . .\n"},
          {"opening the sentence; a particle the lexicon has no row for says its own German",
           "cap=1 src=Только d d nur\nsrc=если 2 2 wenn\nsrc=он n n er f=11\nsrc=придёт v v kommt f=31\n"
           "src=. . . .\n",
           "src=если 2 2 \"nur wenn\"\ncap=1 src=* d d *\nsrc=он n n er f=11\nsrc=придёт v v kommt f=31\n"
           "src=. . . .\n"},
          {"before a subject: nothing moves",
           "src=даже d d sogar\nsrc=он n n er f=11\nsrc=пришёл v v kam f=01\nsrc=. . . .\n",
           "src=даже d d sogar\nsrc=он n n er f=11\nsrc=пришёл v v kam f=01\nsrc=. . . .\n"},
          {"inside a clause: nothing moves",
           "src=он n n er f=11\nsrc=даже d d sogar\nsrc=если 2 2 wenn\nsrc=. . . .\n",
           "src=он n n er f=11\nsrc=даже d d sogar\nsrc=если 2 2 wenn\nsrc=. . . .\n"},
      },
      testkit::Direction::RussianToGerman, &FocusedSubordinator);
}

}  // namespace
}  // namespace mireld
