/*
 * Tests PoliteQuestionWithoutNe alone, Russian to German, on sentences written one word per line.
 * Three cases turn не into *: opening the sentence, or after a comma and но, and with ли becoming
 * * too. Four keep nicht: не inside its clause, a statement ending in a full stop, an infinitive
 * after не, and a verb with no бы or ли after it.
 */
#include "module/rules_ru_de/russian_polite_question.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Adds nothing to the fixture; the cases, direction and step go straight to RunPass.
class RussianPoliteQuestionTest : public testkit::ContextCaseTest {};

TEST_F(RussianPoliteQuestionTest, PoliteQuestionWithoutNe) {
  // In the third case не is the fourth word, and OpensItsClause accepts it because но, a
  // conjunction, stands just before it. бы reads * in both input and output, since the step never
  // changes it.
  RunPass(
      {
          {"не могли бы opening the question: не writes nothing",
           "cap=1 src=Не d d nicht\nsrc=могли v v könn f=02\nsrc=бы d d *\nsrc=Вы n n Sie f=22\n"
           "src=закрыть v v schließ f=00\nsrc=? ? ? ?\n",
           "cap=1 src=Не d d *\nsrc=могли v v könn f=02\nsrc=бы d d *\nsrc=Вы n n Sie f=22\n"
           "src=закрыть v v schließ f=00\nsrc=? ? ? ?\n"},
          {"не знаете ли: не and ли write nothing",
           "cap=1 src=Не d d nicht\nsrc=знаете v v wiss f=22\nsrc=ли d d ob\nsrc=Вы n n Sie f=22\nsrc=? ? ? ?\n",
           "cap=1 src=Не d d *\nsrc=знаете v v wiss f=22\nsrc=ли d d *\nsrc=Вы n n Sie f=22\nsrc=? ? ? ?\n"},
          {"after a comma and но",
           "src=извините v v entschuldig f=27\nsrc=, , , ,\nsrc=но c c aber\nsrc=не d d nicht\n"
           "src=могли v v könn f=02\nsrc=бы d d *\nsrc=вы n n ihr f=22\nsrc=помочь v v helf f=00\nsrc=? ? ? ?\n",
           "src=извините v v entschuldig f=27\nsrc=, , , ,\nsrc=но c c aber\nsrc=не d d *\n"
           "src=могли v v könn f=02\nsrc=бы d d *\nsrc=вы n n ihr f=22\nsrc=помочь v v helf f=00\nsrc=? ? ? ?\n"},
          {"не inside its clause denies: nicht stays",
           "cap=1 src=Почему d d warum\nsrc=ты n n du f=21\nsrc=не d d nicht\nsrc=мог v v könn f=01\n"
           "src=бы d d *\nsrc=прийти v v komm f=00\nsrc=? ? ? ?\n",
           "cap=1 src=Почему d d warum\nsrc=ты n n du f=21\nsrc=не d d nicht\nsrc=мог v v könn f=01\n"
           "src=бы d d *\nsrc=прийти v v komm f=00\nsrc=? ? ? ?\n"},
          {"a statement keeps nicht",
           "cap=1 src=Не d d nicht\nsrc=мог v v könn f=01\nsrc=бы d d *\nsrc=он n n er f=11\nsrc=. . . .\n",
           "cap=1 src=Не d d nicht\nsrc=мог v v könn f=01\nsrc=бы d d *\nsrc=он n n er f=11\nsrc=. . . .\n"},
          {"an infinitive after не is no finite verb: nicht stays",
           "cap=1 src=Не d d nicht\nsrc=уходить v v geh f=00\nsrc=ли d d ob\nsrc=нам n n uns f=12\nsrc=? ? ? ?\n",
           "cap=1 src=Не d d nicht\nsrc=уходить v v geh f=00\nsrc=ли d d ob\nsrc=нам n n uns f=12\nsrc=? ? ? ?\n"},
          {"no бы or ли after the verb: nicht stays",
           "cap=1 src=Не d d nicht\nsrc=хочешь v v woll f=21\nsrc=чаю n n Tee f=11\nsrc=? ? ? ?\n",
           "cap=1 src=Не d d nicht\nsrc=хочешь v v woll f=21\nsrc=чаю n n Tee f=11\nsrc=? ? ? ?\n"},
      },
      testkit::Direction::RussianToGerman, &PoliteQuestionWithoutNe);
}

}  // namespace
}  // namespace mireld
