/*
 * Tests PrepositionForSpanAgo: a placeholder word becomes p p vor before the stretch's group, the
 * group's words gain tc=3, and назад becomes * and writes nothing. Each case gives a description,
 * an input sentence and the expected sentence.
 */
#include "module/rules_ru_de/russian_time_phrases.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianTimePhrasesTest : public testkit::ContextCaseTest {
 protected:
  void Run(void (*step)(Sentence&), const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, step);
  }
};

TEST_F(RussianTimePhrasesTest, PrepositionForSpanAgo) {
  // Where the group opens the sentence, cap=1 moves from its first word to the inserted
  // preposition. Целый and много are taken into the group, so vor goes before them. In the fourth
  // case the pair 11 of Год becomes 41, as the pass rewrites a nominative pair as the accusative.
  // The noun is checked by its German form: Schritt is no stretch of time, and after посмотрел the
  // word before назад is no noun, so both stay.
  Run(&PrepositionForSpanAgo,
      {
          {"a counted span opening the sentence: vor before the numeral, назад silent",
           "cap=1 src=Два n a zwei c30=\\x02 f=44\nsrc=дня n n Tag f=21\nsrc=назад d d rückwärts\n"
           "src=я n n ich\nsrc=видел v v seh f=01\nsrc=его n n er f=40\n. . .\n",
           "cap=1 p p vor c30=3\nsrc=Два n a zwei c30=\\x02 tc=3 f=44\nsrc=дня n n Tag tc=3 f=21\nsrc=* d d *\nsrc=я n n ich\n"
           "src=видел v v seh f=01\nsrc=его n n er f=40\n. . .\n"},
          {"an uncounted span with an adjective, after the verb",
           "src=он n n er\nsrc=уехал v v fahr f=01\nsrc=целый a a ganz f=41\nsrc=год n n Jahr f=41\n"
           "src=назад d d rückwärts\n. . .\n",
           "src=он n n er\nsrc=уехал v v fahr f=01\np p vor c30=3\nsrc=целый a a ganz tc=3 f=41\nsrc=год n n Jahr tc=3 f=41\n"
           "src=* d d *\n. . .\n"},
          {"много before the span",
           "src=много d d viel\nsrc=лет n n Jahr f=22\nsrc=назад d d zurück\n. . .\n",
           "p p vor c30=3\nsrc=много d d viel tc=3\nsrc=лет n n Jahr tc=3 f=22\nsrc=* d d *\n. . .\n"},
          {"a noun that may be nominative opening the sentence: the accusative, no subject",
           "cap=1 src=Год n n Jahr f=11,41\nsrc=назад d d rückwärts\nsrc=она n n sie\nsrc=уехала v v fahr f=03\n. . .\n",
           "cap=1 p p vor c30=3\nsrc=Год n n Jahr tc=3 f=41,41\nsrc=* d d *\nsrc=она n n sie\nsrc=уехала v v fahr f=03\n. . .\n"},
          {"назад after no stretch of time stays: a direction",
           "src=он n n er\nsrc=посмотрел v v schau f=01\nsrc=назад d d zurück\n. . .\n",
           "src=он n n er\nsrc=посмотрел v v schau f=01\nsrc=назад d d zurück\n. . .\n"},
          {"назад after a place stays",
           "src=шаг n n Schritt f=41\nsrc=назад d d zurück\n. . .\n",
           "src=шаг n n Schritt f=41\nsrc=назад d d zurück\n. . .\n"},
      });
}

}  // namespace
}  // namespace mireld
