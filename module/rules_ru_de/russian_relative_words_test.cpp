#include "module/rules_ru_de/russian_relative_words.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianRelativeWordsTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases, void (*pass)(Sentence&)) {
    RunPass(cases, testkit::Direction::RussianToGerman, pass);
  }
};

TEST_F(RussianRelativeWordsTest, WasForToChto) {
  Run(
      {
          {"after a verb: то goes, что is was",
           "src=я n n ich f=10\nsrc=получаю v v bekomme f=11\nsrc=то d d so\nsrc=, , , ,\nsrc=что 2 2 dass || "
           "src=что n d was f=40\nsrc=хотел v v wollte f=01\nsrc=. . . .\n",
           "src=я n n ich f=10\nsrc=получаю v v bekomme f=11\nsrc=* d d *\nsrc=, , , ,\nsrc=что 2 2 was\n"
           "src=хотел v v wollte f=01\nsrc=. . . .\n"},
          {"after a preposition: unchanged",
           "src=зависит v v hängt f=13\nsrc=от p p von\nsrc=того n n dem f=20\nsrc=, , , ,\nsrc=что 2 2 dass\n"
           "src=ты n n du f=10\nsrc=. . . .\n",
           "src=зависит v v hängt f=13\nsrc=от p p von\nsrc=того n n dem f=20\nsrc=, , , ,\nsrc=что 2 2 dass\n"
           "src=ты n n du f=10\nsrc=. . . .\n"},
          {"no verb before: unchanged",
           "src=это n n das\nsrc=то d d so\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=нужно d d nötig\nsrc=. . . .\n",
           "src=это n n das\nsrc=то d d so\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=нужно d d nötig\nsrc=. . . .\n"},
          {"что alone: unchanged",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=ты n n du f=10\nsrc=. . . .\n",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=ты n n du f=10\nsrc=. . . .\n"},
      },
      &WasForToChto);
}

TEST_F(RussianRelativeWordsTest, WieForKak) {
  Run(
      {
          {"opening the sentence before a verb: a subordinator, its other readings gone",
           "cap=1 src=Как d d wie || src=Как a a welch f=14\nsrc=сообщили v v meld f=02\nsrc=врачи n n Arzt f=12\n"
           "src=, , , ,\nsrc=он n n er\nsrc=здоров s s gesund f=01\nsrc=. . . .\n",
           "cap=1 src=Как 2 2 wie\nsrc=сообщили v v meld f=02\nsrc=врачи n n Arzt f=12\n"
           "src=, , , ,\nsrc=он n n er\nsrc=здоров s s gesund f=01\nsrc=. . . .\n"},
          {"after a comma",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=это n n das\nsrc=работает v v arbeit f=31\n"
           "src=. . . .\n",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=как 2 2 wie\nsrc=это n n das\nsrc=работает v v arbeit f=31\n"
           "src=. . . .\n"},
          {"no finite verb before the next comma: a comparison, unchanged",
           "src=такой a a solch f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=отец n n Vater f=11\nsrc=, , , ,\n"
           "src=работает v v arbeit f=31\nsrc=. . . .\n",
           "src=такой a a solch f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=отец n n Vater f=11\nsrc=, , , ,\n"
           "src=работает v v arbeit f=31\nsrc=. . . .\n"},
          {"an infinitive is no finite verb",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=жить v v leb f=00\nsrc=. . . .\n",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=как d d wie\nsrc=жить v v leb f=00\nsrc=. . . .\n"},
          {"a question opened by как: unchanged",
           "cap=1 src=Как d d wie\nsrc=ты n n du\nsrc=думаешь v v denk f=21\nsrc=? ? ? ?\n",
           "cap=1 src=Как d d wie\nsrc=ты n n du\nsrc=думаешь v v denk f=21\nsrc=? ? ? ?\n"},
          {"inside the clause, not after a comma: unchanged",
           "src=я n n ich\nsrc=знаю v v weiß f=11\nsrc=как d d wie\nsrc=работает v v arbeit f=31\nsrc=. . . .\n",
           "src=я n n ich\nsrc=знаю v v weiß f=11\nsrc=как d d wie\nsrc=работает v v arbeit f=31\nsrc=. . . .\n"},
      },
      &WieForKak);
}

}  // namespace
}  // namespace mireld
