/*
 * Checks SecondVerbAfterGoingIsItsPurpose on short sentences. Only a finite verb right after a
 * listed verb of going, in a matching person, is rewritten to the infinitive pair.
 */
#include "module/rules_ru_de/russian_go_and_do.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Holds no state of its own; RunPass comes from the shared fixture.
class RussianGoAndDoTest : public testkit::ContextCaseTest {};

// по is пойти's stem (verbs_of_going_to_do); f=11 the first person singular,
// f=00 the infinitive, f=41 an imperative.
TEST_F(RussianGoAndDoTest, SecondVerbAfterGoingIsItsPurpose) {
  // Each negative case breaks one condition. купит differs in person from пойду. и stands right
  // after пошёл, so the next word is no verb. знаю's base is not in the list.
  RunPass(
      {
          {"пойду куплю: the second verb is the infinitive",
           "src=я n n ich\nsrc=пойду base=по v v geh f=11\nsrc=куплю base=куп v v kauf f=11\nsrc=хлеб n n Brot f=41\n. . .\n",
           "src=я n n ich\nsrc=пойду base=по v v geh f=11\nsrc=куплю base=куп v v kauf f=00\nsrc=хлеб n n Brot f=41\n. . .\n"},
          {"after an imperative, the second person",
           "src=иди base=и v v geh f=41\nsrc=поешь base=пое v v ess f=21\n. . .\n",
           "src=иди base=и v v geh f=41\nsrc=поешь base=пое v v ess f=00\n. . .\n"},
          {"another person: two clauses of their own",
           "src=пойду base=по v v geh f=11\nsrc=купит base=куп v v kauf f=31\n. . .\n",
           "src=пойду base=по v v geh f=11\nsrc=купит base=куп v v kauf f=31\n. . .\n"},
          {"и between: both stay finite",
           "src=пошёл base=по v v geh f=01\nsrc=и c c und\nsrc=купил base=куп v v kauf f=01\n. . .\n",
           "src=пошёл base=по v v geh f=01\nsrc=и c c und\nsrc=купил base=куп v v kauf f=01\n. . .\n"},
          {"a verb not of going before it",
           "src=знаю base=зна v v weiß f=11\nsrc=куплю base=куп v v kauf f=11\n. . .\n",
           "src=знаю base=зна v v weiß f=11\nsrc=куплю base=куп v v kauf f=11\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &SecondVerbAfterGoingIsItsPurpose);
}

}  // namespace
}  // namespace mireld
