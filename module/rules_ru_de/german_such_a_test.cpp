/*
 * Tests SoEinForSolch by passing it to the fixture's RunGermanText with a list of cases, each a
 * name, a word table with one source word per line, and the German text expected back. The cases
 * cover so ein, so einen, so eine and so einem, and the strong adjective ending after a bare so
 * ein. Two cases keep solch: a plural, and one with a word between it and the noun.
 */
#include "module/rules_ru_de/german_such_a.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanSuchATest : public testkit::ContextCaseTest {};

TEST_F(GermanSuchATest, SoEinForSolch) {
  // In the last case же stands between такой and дом, so solcher has no noun right after it and
  // comes back unchanged.
  RunGermanText(SoEinForSolch, {
      {"neuter: so ein", "src=есть v v hat f=31\nsrc=такая a a solches f=43\nsrc=машина n n Auto c30=4 f=43\nsrc=. . . .\n",
       "hat so ein Auto ."},
      {"masculine accusative: so einen",
       "src=видел v v sah f=01\nsrc=такого a a solchen f=41\nsrc=человека n n Menschen c30=1 f=41\nsrc=. . . .\n",
       "sah so einen Menschen ."},
      {"feminine: so eine", "src=видел v v sah f=01\nsrc=такую a a solche f=43\nsrc=идею n n Idee c30=3 f=43\nsrc=. . . .\n",
       "sah so eine Idee ."},
      {"the dative after a preposition: so einem",
       "src=в p p in\nsrc=таком a a solchem f=61\nsrc=доме n n Haus c30=4 f=61\nsrc=. . . .\n", "in so einem Haus ."},
      {"an adjective after a bare so ein takes the strong ending",
       "src=такая a a solches f=43\nsrc=красивая a a schöne f=43\nsrc=улыбка n n Lächeln c30=4 f=43\nsrc=. . . .\n",
       "so ein schönes Lächeln ."},
      {"the plural keeps solche", "src=такие a a solche f=12\nsrc=люди n n Menschen c30=2 f=12\nsrc=. . . .\n",
       "solche Menschen ."},
      {"no noun after it: solch stays", "src=такой a a solcher f=11\nsrc=же d d doch\nsrc=дом n n Haus c30=4 f=41\n"
       "src=. . . .\n",
       "solcher doch Haus ."},
  });
}

}  // namespace
}  // namespace mireld
