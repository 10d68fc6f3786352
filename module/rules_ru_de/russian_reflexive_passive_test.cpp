/*
 * Tests PassiveOfThingDone on nine Russian-to-German cases, with the readings of one word split by
 * ||. Three cases expect iv=p on the -ся verb: a thing subject before the verb, the subject after
 * it, and a past plural in a clause after a comma and что. The other six expect the input back
 * unchanged. In those, the subject is marked with sem=о, is a pronoun, or the German verb is a
 * listed reflexive. The rest have a variant the dictionary set, a mismatch of person or number, or
 * an infinitive after the verb.
 */
#include "module/rules_ru_de/russian_reflexive_passive.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The fixture adds nothing to ContextCaseTest; RunPass comes from it.
class RussianReflexivePassiveTest : public testkit::ContextCaseTest {};

TEST_F(RussianReflexivePassiveTest, PassiveOfThingDone) {
  // In the first case both readings of строится get iv=p, because the pass marks every candidate
  // reading, not only the first. The eighth case joins two sentences in one input, each meant to
  // fail one check: моюсь for the person, and дома with строится for the number. The infinitive
  // case stays because завершить follows the verb directly.
  RunPass(
      {
          {"a thing as the subject before the verb: every reading the passive",
           "src=дом n n Haus f=11\nsrc=строится w w bau f=31 || src=строится w w erbau f=31\nsrc=. . . .\n",
           "src=дом n n Haus f=11\nsrc=строится w w bau iv=p f=31 || src=строится w w erbau iv=p f=31\nsrc=. . . .\n"},
          {"the subject after the verb, in a form the accusative shares",
           "src=здесь d d hier\nsrc=продаётся w w verkauf f=31\nsrc=хлеб n n Brot f=41,11\nsrc=. . . .\n",
           "src=здесь d d hier\nsrc=продаётся w w verkauf iv=p f=31\nsrc=хлеб n n Brot f=41,11\nsrc=. . . .\n"},
          {"the past plural, in a clause after a comma",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=дома n n Häuser f=12\n"
           "src=строились w w bau f=02\nsrc=. . . .\n",
           "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=дома n n Häuser f=12\n"
           "src=строились w w bau iv=p f=02\nsrc=. . . .\n"},
          {"a person keeps sich",
           "src=мальчик sem=о n n Junge f=11\nsrc=моется w w wasch f=31\nsrc=. . . .\n",
           "src=мальчик sem=о n n Junge f=11\nsrc=моется w w wasch f=31\nsrc=. . . .\n"},
          {"a subject pronoun keeps sich",
           "src=он n n er f=11\nsrc=моется w w wasch f=31\nsrc=. . . .\n",
           "src=он n n er f=11\nsrc=моется w w wasch f=31\nsrc=. . . .\n"},
          {"a German reflexive verb of the lexicon keeps sich",
           "src=город n n Stadt f=11\nsrc=развивается w w entwickel f=31\nsrc=. . . .\n",
           "src=город n n Stadt f=11\nsrc=развивается w w entwickel f=31\nsrc=. . . .\n"},
          {"a verb the dictionary has in -ся, or whose German verb takes sich, stays",
           "src=дверь n n Tür f=13\nsrc=открылась w w geh iv=a f=03\nsrc=. . . .\n"
           "src=погода n n Wetter f=13\nsrc=изменилась w w änder iv=s f=03\nsrc=. . . .\n",
           "src=дверь n n Tür f=13\nsrc=открылась w w geh iv=a f=03\nsrc=. . . .\n"
           "src=погода n n Wetter f=13\nsrc=изменилась w w änder iv=s f=03\nsrc=. . . .\n"},
          {"the first person, and a subject of another number, keep sich",
           "src=моюсь w w wasch f=11\nsrc=. . . .\nsrc=дома n n Häuser f=12\nsrc=строится w w bau f=31\nsrc=. . . .\n",
           "src=моюсь w w wasch f=11\nsrc=. . . .\nsrc=дома n n Häuser f=12\nsrc=строится w w bau f=31\nsrc=. . . .\n"},
          {"an infinitive after it is a construction of its own",
           "src=строительство n n Bau f=11\nsrc=планируется w w plan f=31\nsrc=завершить v v beend f=00\n"
           "src=. . . .\n",
           "src=строительство n n Bau f=11\nsrc=планируется w w plan f=31\nsrc=завершить v v beend f=00\n"
           "src=. . . .\n"},
      },
      testkit::Direction::RussianToGerman, &PassiveOfThingDone);
}

}  // namespace
}  // namespace mireld
