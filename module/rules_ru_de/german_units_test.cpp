/*
 * Runs UnitAfterNumber over one table of cases. Plural units in -e, -n and -s are cut back to the
 * singular, and an adjective may stand between the number and the unit. Minuten, a noun that is no
 * unit and a unit without a number keep their plural.
 */
#include "module/rules_ru_de/german_units.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// An empty fixture; the cases come from ContextCaseTest.
class GermanUnitsTest : public testkit::ContextCaseTest {};

TEST_F(GermanUnitsTest, UnitAfterNumber) {
  // The Liter case is already singular: the full form matches a unit with nothing cut, so it is
  // left unchanged.
  RunGermanText(UnitAfterNumber, {
      {"a numeral and a unit's plural in -e: the singular",
       "src=на p p um\nsrc=пять a a fünf c30=\\x02 f=42\nsrc=процентов n n Prozente f=22\nsrc=. . . .\n",
       "um fünf Prozent ."},
      {"digits, and a dative plural in -n",
       "src=в p p in\nsrc=20 n n 20\nsrc=километрах n n Kilometern f=62\nsrc=. . . .\n", "in 20 Kilometer ."},
      {"a plural in -s", "src=стоит v v kostet\nsrc=пять a a fünf c30=\\x02 f=42\nsrc=долларов n n Dollars f=22\n"
       "src=. . . .\n",
       "kostet fünf Dollar ."},
      {"an adjective between", "src=три a a drei c30=\\x02 f=42\nsrc=полных a a volle f=22\n"
       "src=литра n n Liter f=21\nsrc=. . . .\n",
       "drei volle Liter ."},
      {"a counting word: drei Mal", "src=три a a drei c30=\\x02 f=42\nsrc=раза n n Male f=21\nsrc=. . . .\n",
       "drei Mal ."},
      {"a feminine unit keeps its plural", "src=пять a a fünf c30=\\x02 f=42\nsrc=минут n n Minuten f=22\n"
       "src=. . . .\n",
       "fünf Minuten ."},
      {"a noun that is no unit keeps its plural", "src=пять a a fünf c30=\\x02 f=42\nsrc=домов n n Häuser f=22\n"
       "src=. . . .\n",
       "fünf Häuser ."},
      {"a unit without a number keeps its plural", "src=много d d viele\nsrc=процентов n n Prozente f=22\n"
       "src=. . . .\n",
       "viele Prozente ."},
  });
}

}  // namespace
}  // namespace mireld
