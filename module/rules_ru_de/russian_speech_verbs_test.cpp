/*
 * Tests SayForReportedSpeech on whole sentences: each case gives a description, an input sentence
 * and the sentence expected after the pass. The verb's base=говор is the key under which the pass
 * finds its speech_clause_senses row, whose German is sag.
 */
#include "module/rules_ru_de/russian_speech_verbs.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class SpeechVerbTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, &SayForReportedSpeech);
  }
};

TEST_F(SpeechVerbTest, WhatIsSaidMakesItSagen) {
  // The first case also loses the verb's k2 field, since the pass writes an empty InflKey2 on
  // every reading. мне before the comma is no preposition, so the scan reaches the comma. The
  // colon is accepted before the next word is read. The object что is found by a scan that starts
  // at the clause's first word, before the verb.
  Run({
      {"a clause with что after the comma; the vowel change of sprechen goes",
       "src=он n n er\nsrc=говорит base=говор v v sprech k2=\\x04\\x30 f=31\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=. . . .\n",
       "src=он n n er\nsrc=говорит base=говор v v sag f=31\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=. . . .\n"},
      {"a person spoken to between, an indirect question",
       "src=говорит base=говор v v sprech f=31\nsrc=мне n n ich f=30\nsrc=, , , ,\nsrc=где d d wo\nsrc=. . . .\n",
       "src=говорит base=говор v v sag f=31\nsrc=мне n n ich f=30\nsrc=, , , ,\nsrc=где d d wo\nsrc=. . . .\n"},
      {"a colon before the words said",
       "src=говорит base=говор v v sprech f=31\nsrc=: : : :\nsrc=иди v v geh f=61\nsrc=. . . .\n",
       "src=говорит base=говор v v sag f=31\nsrc=: : : :\nsrc=иди v v geh f=61\nsrc=. . . .\n"},
      {"что as its object",
       "src=что n n was f=40\nsrc=ты n n du\nsrc=говоришь base=говор v v sprech f=21\nsrc=? ? ? ?\n",
       "src=что n n was f=40\nsrc=ты n n du\nsrc=говоришь base=говор v v sag f=21\nsrc=? ? ? ?\n"},
  });
}

TEST_F(SpeechVerbTest, SpeakingKeepsItsSense) {
  // The preposition о before the comma makes the clause check fail, and что lies past the comma,
  // outside the clause the object check scans. и is no subordinator, and no ли follows it. пишет
  // has base пиш, for which the lexicon gives no rows.
  Run({
      {"alone", "src=он n n er\nsrc=говорит base=говор v v sprech f=31\nsrc=. . . .\n",
       "src=он n n er\nsrc=говорит base=говор v v sprech f=31\nsrc=. . . .\n"},
      {"about something, a clause after it",
       "src=говорили base=говор v v sprech f=02\nsrc=о p p über\nsrc=том n n das f=61\nsrc=, , , ,\n"
       "src=что 2 2 dass\nsrc=. . . .\n",
       "src=говорили base=говор v v sprech f=02\nsrc=о p p über\nsrc=том n n das f=61\nsrc=, , , ,\n"
       "src=что 2 2 dass\nsrc=. . . .\n"},
      {"a clause that is no report: a comma and и",
       "src=говорит base=говор v v sprech f=31\nsrc=громко d d laut\nsrc=, , , ,\nsrc=и c c und\n"
       "src=смеётся v v lach f=31\nsrc=. . . .\n",
       "src=говорит base=говор v v sprech f=31\nsrc=громко d d laut\nsrc=, , , ,\nsrc=и c c und\n"
       "src=смеётся v v lach f=31\nsrc=. . . .\n"},
      {"a verb the lexicon does not list", "src=пишет base=пиш v v schreib f=31\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=. . . .\n",
       "src=пишет base=пиш v v schreib f=31\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=. . . .\n"},
  });
}

}  // namespace
}  // namespace mireld
