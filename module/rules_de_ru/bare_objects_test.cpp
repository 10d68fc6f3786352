/*
 * Tests BareObjectAfterItsVerb through RunEdits. Each case names the situation, gives a sentence
 * as a word table with one line a word (src, base, class fields, Russian stem, then codes and the
 * f= feature pairs), the step to run and the table it must leave. Only the f= lists of the object
 * group may change; every other field must come back as it was given.
 */
#include "module/rules_de_ru/bare_objects.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using BareObjectsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Six cases: two where the step removes pairs, one where a time group stands between the verb and
// the object, and three that must come back unchanged, so a change that widens the rule shows up
// as a failing stay case.
TEST_F(BareObjectsTest, BareObjectAfterItsVerb) {
  // In the first case only Suppe changes, f=13,33,43 becoming 33,43, while Mutter before the verb
  // keeps its 13. In the second, trank takes Sie across und as its subject, so Brot loses 14 and
  // both kalte and Milch lose 13. Gestern kochte Mutter Suppe stays because Mutter stands after
  // the verb, not before it.
  RunEdits({
      {"Meine Mutter kochte Suppe: the group after the verb is its object",
       "src=Meine base=mein a r мо f=13\nsrc=Mutter base=Mutter n n мат c30=3 c32=3 f=13\n"
       "src=kochte base=koch v v вар f=03\nsrc=Suppe base=Suppe n n суп c30=1 c32=3 f=13,33,43\nsrc=. !! !! .\n",
       BareObjectAfterItsVerb,
       "src=Meine base=mein a r мо f=13\nsrc=Mutter base=Mutter n n мат c30=3 c32=3 f=13\n"
       "src=kochte base=koch v v вар f=03\nsrc=Suppe base=Suppe n n суп c30=1 c32=3 f=33,43\nsrc=. !! !! .\n"},
      {"after und the verb has the subject of the verb before it; adjectives too",
       "src=Sie base=sie n n она f=13\nsrc=kaufte base=kauf v v куп f=03\nsrc=Brot base=Brot n n хлеб f=14,44\n"
       "src=und c c и\nsrc=trank base=trink v v пи f=03\nsrc=kalte base=kalt a a холодн f=13,43\n"
       "src=Milch base=Milch n n молок c30=4 c32=3 f=13,43\nsrc=. !! !! .\n",
       BareObjectAfterItsVerb,
       "src=Sie base=sie n n она f=13\nsrc=kaufte base=kauf v v куп f=03\nsrc=Brot base=Brot n n хлеб f=44\n"
       "src=und c c и\nsrc=trank base=trink v v пи f=03\nsrc=kalte base=kalt a a холодн f=43\n"
       "src=Milch base=Milch n n молок c30=4 c32=3 f=43\nsrc=. !! !! .\n"},
      {"past a group of time the group is the accusative: Sie hört den ganzen Tag Musik",
       "src=Sie base=sie n n она f=13\nsrc=hört base=hör v v слуша f=31\nsrc=den t d * f=41\n"
       "src=ganzen base=ganz a a цел f=41\nsrc=Tag base=Tag n n ден f=41\n"
       "src=Musik base=Musik n n музык c30=3 c32=3 f=13,33,43\nsrc=. !! !! .\n",
       BareObjectAfterItsVerb,
       "src=Sie base=sie n n она f=13\nsrc=hört base=hör v v слуша f=31\nsrc=den t d * f=41\n"
       "src=ganzen base=ganz a a цел f=41\nsrc=Tag base=Tag n n ден f=41\n"
       "src=Musik base=Musik n n музык c30=3 c32=3 f=43|33,43\nsrc=. !! !! .\n"},
      {"no subject before the verb: Gestern kochte Mutter Suppe stays",
       "src=Gestern base=gestern d d вчера\nsrc=kochte base=koch v v вар f=03\n"
       "src=Mutter base=Mutter n n мат c30=3 c32=3 f=13,43\nsrc=Suppe base=Suppe n n суп c30=1 c32=3 f=13,43\n"
       "src=. !! !! .\n",
       BareObjectAfterItsVerb,
       "src=Gestern base=gestern d d вчера\nsrc=kochte base=koch v v вар f=03\n"
       "src=Mutter base=Mutter n n мат c30=3 c32=3 f=13,43\nsrc=Suppe base=Suppe n n суп c30=1 c32=3 f=13,43\n"
       "src=. !! !! .\n"},
      {"a counted group is another step's: Meine Uhr geht fünf Minuten vor stays",
       "src=Uhr base=Uhr n n час c30=2 c32=3 f=13\nsrc=geht base=geh v v ид f=31\n"
       "src=fünf a a пят c30=\\x02 c32=3 f=12,42\nsrc=Minuten base=Minute n n минут c30=3 c32=3 f=12,42\n"
       "src=. !! !! .\n",
       BareObjectAfterItsVerb,
       "src=Uhr base=Uhr n n час c30=2 c32=3 f=13\nsrc=geht base=geh v v ид f=31\n"
       "src=fünf a a пят c30=\\x02 c32=3 f=12,42\nsrc=Minuten base=Minute n n минут c30=3 c32=3 f=12,42\n"
       "src=. !! !! .\n"},
      {"a copula's noun is its predicate: Er bleibt Lehrer stays",
       "src=Er base=er n n он f=11\nsrc=bleibt base=bleib v v оста f=31\n"
       "src=Lehrer base=Lehrer n n учител c30=1 c32=1 f=11,41\nsrc=. !! !! .\n",
       BareObjectAfterItsVerb,
       "src=Er base=er n n он f=11\nsrc=bleibt base=bleib v v оста f=31\n"
       "src=Lehrer base=Lehrer n n учител c30=1 c32=1 f=11,41\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
