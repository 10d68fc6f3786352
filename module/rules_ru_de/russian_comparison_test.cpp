/*
 * Checks three Russian-to-German comparison passes against tables of cases. Each case has a name,
 * the sentence before the pass and the sentence expected after it. The fixture hands the cases to
 * RunPass. Cases whose expected text equals their input fix when a pass must leave a sentence
 * unchanged.
 */
#include "module/rules_ru_de/russian_comparison.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianComparisonTest : public testkit::ContextCaseTest {
 protected:
  // Fixes the direction to Russian-to-German, so each test gives only its cases and the pass. The
  // pass is a plain function that rewrites the Sentence it is given.
  void Run(const std::vector<PassCase>& cases, void (*pass)(Sentence&)) {
    RunPass(cases, testkit::Direction::RussianToGerman, pass);
  }
};

// je/desto needs чем and тем each followed by a comparative. чем's line turns from n d was into 2
// 2 je, and тем's from n d jenem f=51 into d d desto, dropping the f value. A comma with no тем
// after it leaves чем as it is, and so does чем before a non-comparative.
TEST_F(RussianComparisonTest, JeDestoForChemTem) {
  Run(
      {
          {"чем and тем, each before a comparative: je opens a clause, desto",
           "src=чем n d was\nsrc=больше d d mehr\nsrc=я n n ich f=10\nsrc=читаю v v les f=11\nsrc=, , , ,\n"
           "src=тем n d jenem f=51\nsrc=меньше d d weniger\nsrc=понимаю v v versteh f=11\nsrc=. . . .\n",
           "src=чем 2 2 je\nsrc=больше d d mehr\nsrc=я n n ich f=10\nsrc=читаю v v les f=11\nsrc=, , , ,\n"
           "src=тем d d desto\nsrc=меньше d d weniger\nsrc=понимаю v v versteh f=11\nsrc=. . . .\n"},
          {"without verbs", "src=чем n d was\nsrc=раньше d d früher\nsrc=, , , ,\nsrc=тем n d jenem f=51\nsrc=лучше d d besser\nsrc=. . . .\n",
           "src=чем 2 2 je\nsrc=раньше d d früher\nsrc=, , , ,\nsrc=тем d d desto\nsrc=лучше d d besser\nsrc=. . . .\n"},
          {"no тем after the comma: чем stays",
           "src=чем n d was\nsrc=больше d d mehr\nsrc=, , , ,\nsrc=я n n ich f=10\nsrc=рад a a froh f=11\nsrc=. . . .\n",
           "src=чем n d was\nsrc=больше d d mehr\nsrc=, , , ,\nsrc=я n n ich f=10\nsrc=рад a a froh f=11\nsrc=. . . .\n"},
          {"чем before no comparative asks: it stays",
           "src=чем n d was\nsrc=ты n n du f=10\nsrc=занят a a beschäftigt f=11\nsrc=. . . .\n",
           "src=чем n d was\nsrc=ты n n du f=10\nsrc=занят a a beschäftigt f=11\nsrc=. . . .\n"},
      },
      &JeDestoForChemTem);
}

// With only a noun group after чем, the comma's line vanishes, a new d d als line takes its place
// and чем becomes src=* d d *. The word count stays at six. With a verb after it (думал), the
// comma stays and чем itself becomes 2 2 als. уже ends in -е like моложе but must not count as a
// comparative.
TEST_F(RussianComparisonTest, ThanForChem) {
  Run(
      {
          {"a noun group after чем: als takes the comma's place",
           "src=она n n sie f=10\nsrc=моложе d d jünger\nsrc=, , , ,\nsrc=чем n d was\nsrc=я n n ich f=10\n"
           "src=. . . .\n",
           "src=она n n sie f=10\nsrc=моложе d d jünger\nd d als\nsrc=* d d *\nsrc=я n n ich f=10\n"
           "src=. . . .\n"},
          {"a clause after чем keeps its comma; als opens it",
           "src=комната n n Zimmer f=13\nsrc=меньше d d weniger\nsrc=, , , ,\nsrc=чем n d was\nsrc=я n n ich f=10\n"
           "src=думал v v denk f=01\nsrc=. . . .\n",
           "src=комната n n Zimmer f=13\nsrc=меньше d d weniger\nsrc=, , , ,\nsrc=чем 2 2 als\nsrc=я n n ich f=10\n"
           "src=думал v v denk f=01\nsrc=. . . .\n"},
          {"no comparative before the comma: чем stays",
           "src=я n n ich f=10\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=чем n d was\nsrc=ты n n du f=10\n"
           "src=занят a a beschäftigt f=11\nsrc=. . . .\n",
           "src=я n n ich f=10\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=чем n d was\nsrc=ты n n du f=10\n"
           "src=занят a a beschäftigt f=11\nsrc=. . . .\n"},
          {"уже ends in -е but is no comparative",
           "src=он n n er f=10\nsrc=уже d d schon\nsrc=, , , ,\nsrc=чем n d was\nsrc=я n n ich f=10\nsrc=. . . .\n",
           "src=он n n er f=10\nsrc=уже d d schon\nsrc=, , , ,\nsrc=чем n d was\nsrc=я n n ich f=10\nsrc=. . . .\n"},
      },
      &ThanForChem);
}

// A line ec2=0 d d als is inserted after the comparative, and the f values of the genitive group
// change: тяжёлых and протонов go from 22 to 12, and меня from 20,40 to 10,10. After больше or in
// лучше всего nothing changes. In the его case als goes before его, which keeps f=20, and only
// брата changes, from 21 to 11.
TEST_F(RussianComparisonTest, ThanForGenitive) {
  Run(
      {
          {"a pronoun: als before it, the nominative",
           "src=брат n n Bruder f=11\nsrc=старше d d älter\nsrc=меня n n ich f=20,40\nsrc=. . . .\n",
           "src=брат n n Bruder f=11\nsrc=старше d d älter\nec2=0 d d als\nsrc=меня n n ich f=10,10\nsrc=. . . .\n"},
          {"adjective and noun",
           "src=электроны n n Elektron f=12\nsrc=легче d d leichter\nsrc=тяжёлых a a schwer f=22\n"
           "src=протонов n n Proton f=22\nsrc=. . . .\n",
           "src=электроны n n Elektron f=12\nsrc=легче d d leichter\nec2=0 d d als\nsrc=тяжёлых a a schwer f=12\n"
           "src=протонов n n Proton f=12\nsrc=. . . .\n"},
          {"an adjective alone before the full stop",
           "src=английский a a englisch f=11\nsrc=проще d d einfacher\nsrc=греческого a a griechisch f=21,24\n"
           "src=. . . .\n",
           "src=английский a a englisch f=11\nsrc=проще d d einfacher\nec2=0 d d als\n"
           "src=греческого a a griechisch f=11,14\nsrc=. . . .\n"},
          {"больше with a genitive noun is a quantity",
           "src=больше d d mehr\nsrc=денег n n Geld f=22\nsrc=. . . .\n",
           "src=больше d d mehr\nsrc=денег n n Geld f=22\nsrc=. . . .\n"},
          {"лучше всего is a superlative",
           "src=лучше d d besser\nsrc=всего n n alles f=21\nsrc=. . . .\n",
           "src=лучше d d besser\nsrc=всего n n alles f=21\nsrc=. . . .\n"},
          {"его before its noun belongs to it",
           "src=лучше d d besser\nsrc=его n n er f=20\nsrc=брата n n Bruder f=21\nsrc=. . . .\n",
           "src=лучше d d besser\nec2=0 d d als\nsrc=его n n er f=20\nsrc=брата n n Bruder f=11\nsrc=. . . .\n"},
      },
      &ThanForGenitive);
}

}  // namespace
}  // namespace mireld
