/*
 * Checks PerfectInfinitiveAsChto on sentences built from rows, comparing the rows after the rule
 * with those expected.
 */
#include "module/rules_de_ru/perfect_infinitives.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using PerfectInfinitivesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In the changed cases the expected order is the comma, then zu written что, then the participle,
// then the object words that stood before it, then haben or sein. The haben or sein row becomes d
// d with the form *, while the zu row keeps its class d d.
TEST_F(PerfectInfinitivesTest, PerfectInfinitiveAsChto) {
  // The participle gains an f value taken from the subject of the verb before the comma: the same
  // value for er and for ich, a different one for Frau. The last case keeps every row, since dich,
  // the word before zu, is no participle and the rule finds nothing to rewrite.
  RunEdits({
      {"zu is что opening the clause, the participle the past after it (Er behauptet, den Mann gesehen zu haben)",
       "src=er n n он f=11\nsrc=behauptet base=behaupt v v утвержда f=31\nsrc=, ** ** ,\nsrc=den t d * f=41\n"
       "src=Mann n n мужчин f=41\nsrc=gesehen base=seh v v виде pk=g\nsrc=zu d d слишком\nsrc=haben base=hab v v име\n"
       "src=. !! !! .\n",
       PerfectInfinitiveAsChto,
       "src=er n n он f=11\nsrc=behauptet base=behaupt v v утвержда f=31\nsrc=, ** ** ,\nsrc=zu d d что\n"
       "src=gesehen base=seh v v виде pk=g f=01\nsrc=den t d * f=41\nsrc=Mann n n мужчин f=41\n"
       "src=haben base=hab d d *\nsrc=. !! !! .\n"},
      {"the past in the gender of the subject before (Die Frau bestreitet, es genommen zu haben)",
       "src=Frau n n женщин c30=3 f=13\nsrc=bestreitet base=bestreit v v отрица f=31\nsrc=, ** ** ,\n"
       "src=es n n его f=44\nsrc=genommen base=nehm v v взя pk=g\nsrc=zu d d слишком\nsrc=haben base=hab v v име\n"
       "src=. !! !! .\n",
       PerfectInfinitiveAsChto,
       "src=Frau n n женщин c30=3 f=13\nsrc=bestreitet base=bestreit v v отрица f=31\nsrc=, ** ** ,\nsrc=zu d d что\n"
       "src=genommen base=nehm v v взя pk=g f=03\nsrc=es n n его f=44\nsrc=haben base=hab d d *\nsrc=. !! !! .\n"},
      {"sein too (Ich bin froh, gekommen zu sein)",
       "src=ich n n я f=11\nsrc=bin base=sei v v * f=11\nsrc=froh a a рад\nsrc=, ** ** ,\n"
       "src=gekommen base=komm v v пришё pk=g\nsrc=zu d d слишком\nsrc=sein base=sei v v быть\nsrc=. !! !! .\n",
       PerfectInfinitiveAsChto,
       "src=ich n n я f=11\nsrc=bin base=sei v v * f=11\nsrc=froh a a рад\nsrc=, ** ** ,\nsrc=zu d d что\n"
       "src=gekommen base=komm v v пришё pk=g f=01\nsrc=sein base=sei d d *\nsrc=. !! !! .\n"},
      {"no participle before zu: an infinitive of haben (Ich bin froh, dich zu haben)",
       "src=ich n n я f=11\nsrc=bin base=sei v v * f=11\nsrc=froh a a рад\nsrc=, ** ** ,\nsrc=dich n n тебя f=41\n"
       "src=zu d d *\nsrc=haben base=hab v v име\nsrc=. !! !! .\n",
       PerfectInfinitiveAsChto,
       "src=ich n n я f=11\nsrc=bin base=sei v v * f=11\nsrc=froh a a рад\nsrc=, ** ** ,\nsrc=dich n n тебя f=41\n"
       "src=zu d d *\nsrc=haben base=hab v v име\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
