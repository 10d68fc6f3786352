/*
 * Checks PastVerbOfTheSubject on Russian-to-German sentences written one word per line, with the
 * readings of a word separated by "||". Three cases expect the noun reading to go: a verb right
 * after its pronoun, one after a comma behind an agreeing past, and a plural one after и. Three
 * expect no change: another gender, an object after a verb, and a present verb that breaks the
 * chain.
 */
#include "module/rules_ru_de/russian_verb_chain.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class VerbChainTest : public testkit::ContextCaseTest {
 protected:
  // Each case is a name, the input sentence and the expected sentence, and this runs only the one
  // step on it.
  void Run(const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, &PastVerbOfTheSubject);
  }
};

TEST_F(VerbChainTest, PastVerbOfTheSubject) {
  // The expected text keeps the other readings' lines unchanged; only the noun alternative
  // disappears.
  Run({
      {"right after its pronoun: the past of its gender, not the noun",
       "src=она n n sie\nsrc=села n n Dorf f=24 || src=села v v setz f=03\nsrc=за p p an\nsrc=стол n n Tisch f=41\n"
       "src=. . . .\n",
       "src=она n n sie\nsrc=села v v setz f=03\nsrc=за p p an\nsrc=стол n n Tisch f=41\nsrc=. . . .\n"},
      {"after a comma, a past of the same gender between",
       "src=она n n sie\nsrc=открыла v v öffn f=03\nsrc=окно n n Fenster f=44\nsrc=, , , ,\n"
       "src=начала n n Beginn f=24 || src=начала v v beginn f=03\nsrc=писать v v schreib f=00\nsrc=. . . .\n",
       "src=она n n sie\nsrc=открыла v v öffn f=03\nsrc=окно n n Fenster f=44\nsrc=, , , ,\n"
       "src=начала v v beginn f=03\nsrc=писать v v schreib f=00\nsrc=. . . .\n"},
      {"a plural past after и", "src=они n n sie\nsrc=сели v v setz f=02\nsrc=и c c und\n"
       "src=ели n n Fichte f=22 || src=ели v v ess f=02\nsrc=. . . .\n",
       "src=они n n sie\nsrc=сели v v setz f=02\nsrc=и c c und\nsrc=ели v v ess f=02\nsrc=. . . .\n"},
      {"another gender: unchanged",
       "src=он n n er\nsrc=села n n Dorf f=24 || src=села v v setz f=03\nsrc=. . . .\n",
       "src=он n n er\nsrc=села n n Dorf f=24 || src=села v v setz f=03\nsrc=. . . .\n"},
      {"an object after a verb: unchanged",
       "src=она n n sie\nsrc=видела v v seh f=03\nsrc=села n n Dorf f=42 || src=села v v setz f=03\nsrc=. . . .\n",
       "src=она n n sie\nsrc=видела v v seh f=03\nsrc=села n n Dorf f=42 || src=села v v setz f=03\nsrc=. . . .\n"},
      {"a present between: another chain",
       "src=она n n sie\nsrc=знает v v weiß f=31\nsrc=, , , ,\nsrc=начала n n Beginn f=24 || src=начала v v beginn f=03\n"
       "src=. . . .\n",
       "src=она n n sie\nsrc=знает v v weiß f=31\nsrc=, , , ,\nsrc=начала n n Beginn f=24 || src=начала v v beginn f=03\n"
       "src=. . . .\n"},
  });
}

}  // namespace
}  // namespace mireld
