/*
 * Checks GenitiveOfNegation by handing it to RunPass as one Russian-to-German step over small
 * sentences. Each case gives a label, the input words one per line, and the words as the step
 * should leave them. Three cases expect the genitive words to change. The other four expect the
 * input back unchanged: one with no не, one with a pronoun object, one whose accusative looks like
 * its genitive, and one with быть.
 */
#include "module/rules_ru_de/russian_negated_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianNegatedObjectTest : public testkit::ContextCaseTest {
 protected:
  // Fixes the direction for every list, so a case names only its sentences; the step is any rule
  // of type void(Sentence&).
  void Run(void (*step)(Sentence&), const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, step);
  }
};

TEST_F(RussianNegatedObjectTest, GenitiveOfNegation) {
  // In the adjective case, большого is expected to lose its second pair, not only to gain the same
  // extra field as смысла; дам тебе денег expects тебе to be skipped untouched.
  Run(&GenitiveOfNegation,
      {
          {"не вижу смысла: the genitive stays, German says the accusative",
           "src=я n n ich f=11\nsrc=не d d nicht\nsrc=вижу v v seh f=11\nsrc=смысла n n Sinn c30=1 f=21\n. . .\n",
           "src=я n n ich f=11\nsrc=не d d nicht\nsrc=вижу v v seh f=11\nsrc=смысла n n Sinn c30=1 tc=4 f=21\n. . .\n"},
          {"an adjective keeps its genitive pairs too",
           "src=не d d nicht\nsrc=вижу v v seh f=11\nsrc=большого a a groß f=21,41\nsrc=смысла n n Sinn c30=1 f=21\n. . .\n",
           "src=не d d nicht\nsrc=вижу v v seh f=11\nsrc=большого a a groß tc=4 f=21\nsrc=смысла n n Sinn c30=1 tc=4 f=21\n"
           ". . .\n"},
          {"a dative pronoun between",
           "src=не d d nicht\nsrc=дам v v geb f=11\nsrc=тебе n n du f=31,61\nsrc=денег n n Geld c30=4 f=22\n. . .\n",
           "src=не d d nicht\nsrc=дам v v geb f=11\nsrc=тебе n n du f=31,61\nsrc=денег n n Geld c30=4 tc=4 f=22\n. . .\n"},
          {"a person's accusative is the genitive's form: an object as it stands",
           "src=не d d nicht\nsrc=видел v v seh f=01\nsrc=брата n n Bruder c30=1 f=21,41\n. . .\n",
           "src=не d d nicht\nsrc=видел v v seh f=01\nsrc=брата n n Bruder c30=1 f=21,41\n. . .\n"},
          {"without не: nothing changes",
           "src=я n n ich f=11\nsrc=жду v v wart f=11\nsrc=ответа n n Antwort c30=3 f=21\n. . .\n",
           "src=я n n ich f=11\nsrc=жду v v wart f=11\nsrc=ответа n n Antwort c30=3 f=21\n. . .\n"},
          {"a pronoun object is no genitive of negation",
           "src=не d d nicht\nsrc=вижу v v seh f=11\nsrc=его n n er f=21,41\n. . .\n",
           "src=не d d nicht\nsrc=вижу v v seh f=11\nsrc=его n n er f=21,41\n. . .\n"},
          {"быть has no object",
           "src=не d d nicht\nsrc=было v v sei f=04\nsrc=времени n n Zeit c30=3 f=24\n. . .\n",
           "src=не d d nicht\nsrc=было v v sei f=04\nsrc=времени n n Zeit c30=3 f=24\n. . .\n"},
      });
}

}  // namespace
}  // namespace mireld
