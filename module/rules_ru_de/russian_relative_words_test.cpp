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

}  // namespace
}  // namespace mireld
