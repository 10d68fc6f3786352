/*
 * Checks RussianConditionalRules in the Russian-to-German direction, with alternative readings of
 * a word joined by ||. It covers the three splits of "в том случае, если" and нужно with the
 * person before or after it. Cases that must stay unchanged are included too.
 */
#include "module/rules_ru_de/russian_conditional_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianConditionalRulesTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, &RussianConditionalRules);
  }
};

// In every split, the words of "в том случае" become src=* d d *, the comma stays, and если keeps
// one reading, now falls. With no comma before если the tail check fails and nothing changes.
TEST_F(RussianConditionalRulesTest, InThatCaseIfBecomesFalls) {
  Run({
      {"one dictionary word",
       "src=\"в том случае\" d d \"in dem Fall\"\nsrc=, , , ,\nsrc=если 2 2 wenn || src=если d d ob\nv v komm\n. . .\n",
       "src=* d d *\nsrc=, , , ,\nsrc=если 2 2 falls\nv v komm\n. . .\n"},
      {"two words",
       "src=\"в том\" d d darin\nsrc=случае n n Fall\nsrc=, , , ,\nsrc=если 2 2 wenn\nv v komm\n. . .\n",
       "src=* d d *\nsrc=* d d *\nsrc=, , , ,\nsrc=если 2 2 falls\nv v komm\n. . .\n"},
      {"three words",
       "src=в p p in\nsrc=том a a dem\nsrc=случае n n Fall\nsrc=, , , ,\nsrc=если 2 2 wenn\nv v komm\n. . .\n",
       "src=* d d *\nsrc=* d d *\nsrc=* d d *\nsrc=, , , ,\nsrc=если 2 2 falls\nv v komm\n. . .\n"},
      {"no comma: left alone",
       "src=\"в том случае\" d d \"in dem Fall\"\nsrc=если 2 2 wenn\nv v komm\nn n Haus\n. . .\n",
       "src=\"в том случае\" d d \"in dem Fall\"\nsrc=если 2 2 wenn\nv v komm\nn n Haus\n. . .\n"},
  });
}

// The expected soll line has no src= because SetSollVerb clears the source text, and нужно's
// second reading is gone. mir becomes ich. A single reading of нужно, or a finite verb such as
// иду, leaves the sentence untouched.
TEST_F(RussianConditionalRulesTest, NeedWithDativePerson) {
  Run({
      {"person before нужно",
       "src=мне n n mir c32=5 f=31\nsrc=нужно d d nötig || src=нужно a a nötig\nsrc=идти v v geh f=00\n"
       "src=домой d d heim\nsrc=сейчас d d jetzt\n. . .\n",
       "src=мне n n ich c32=5 f=31\nv v soll c30=\\0 c32=0 vk=m pk=g k0=е1 k1=е0 f=\" 1\"\nsrc=идти v v geh f=00\n"
       "src=домой d d heim\nsrc=сейчас d d jetzt\n. . .\n"},
      {"noun after нужно gets the nominative, its adjective too",
       "src=нужно d d nötig || src=нужно a a nötig\nsrc=моему a a mein f=31\nsrc=брату n n Bruder c32=1 k0=01 f=31\n"
       "src=идти v v geh f=00\nsrc=домой d d heim\n. . .\n",
       "v v soll c30=\\0 c32=0 vk=m pk=g k0=е1 k1=е0 f=\" 1\"\nsrc=моему a a mein f=11\n"
       "src=брату n n Bruder c32=1 k0=01 f=11\nsrc=идти v v geh f=00\nsrc=домой d d heim\n. . .\n"},
      {"one reading: left alone",
       "src=мне n n mir f=31\nsrc=нужно d d nötig\nsrc=идти v v geh f=00\nsrc=домой d d heim\nsrc=сейчас d d jetzt\n. . .\n",
       "src=мне n n mir f=31\nsrc=нужно d d nötig\nsrc=идти v v geh f=00\nsrc=домой d d heim\nsrc=сейчас d d jetzt\n. . .\n"},
      {"a finite verb: left alone",
       "src=мне n n mir f=31\nsrc=нужно d d nötig || src=нужно a a nötig\nsrc=иду v v geh f=11\n"
       "src=домой d d heim\nsrc=сейчас d d jetzt\n. . .\n",
       "src=мне n n mir f=31\nsrc=нужно d d nötig || src=нужно a a nötig\nsrc=иду v v geh f=11\n"
       "src=домой d d heim\nsrc=сейчас d d jetzt\n. . .\n"},
  });
}

}  // namespace
}  // namespace mireld
