/*
 * Tests DamitVerbInPast on small sentences written one word per line. Each case gives a name, the
 * input table, the step to run and the expected table.
 */
#include "module/rules_de_ru/purpose_clauses.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using PurposeClausesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(PurposeClausesTest, DamitVerbInPast) {
  // Only the f= field of the finite verb changes: f=11 becomes f=01, and f=12 becomes f=02. A
  // subject that is plural, and a negation or an object standing between the subject and the verb,
  // do not stop the change. In the modal case the line of kaufen is left as it was. A verb already
  // at f=01 stays the same, and a clause opened by dass is not touched.
  RunEdits({
      {"the present after the subject is the past (damit ich es lese → чтобы я читал)",
       "src=, ** ** ,\nsrc=damit c c чтобы\nsrc=ich n n я f=11\nsrc=lese base=les v v чита f=11\nsrc=es n n его f=44\n"
       "src=. !! !! .\n",
       DamitVerbInPast,
       "src=, ** ** ,\nsrc=damit c c чтобы\nsrc=ich n n я f=11\nsrc=lese base=les v v чита f=01\nsrc=es n n его f=44\n"
       "src=. !! !! .\n"},
      {"a plural subject, its не and object between (damit wir den Zug nicht verpassen)",
       "src=damit c c чтобы\nsrc=wir n n мы f=12\nsrc=Zug n n поезд f=41\nsrc=nicht d d не\n"
       "src=verpassen base=verpass v v пропуска f=12\nsrc=. !! !! .\n",
       DamitVerbInPast,
       "src=damit c c чтобы\nsrc=wir n n мы f=12\nsrc=Zug n n поезд f=41\nsrc=nicht d d не\n"
       "src=verpassen base=verpass v v пропуска f=02\nsrc=. !! !! .\n"},
      {"a modal takes the past, its infinitive stays (damit ich kaufen kann → чтобы я мог купить)",
       "src=damit c c чтобы\nsrc=ich n n я f=11\nsrc=kann base=könn v v мо vk=m f=11\nsrc=kaufen base=kauf v v куп\n"
       "src=. !! !! .\n",
       DamitVerbInPast,
       "src=damit c c чтобы\nsrc=ich n n я f=11\nsrc=kann base=könn v v мо vk=m f=01\nsrc=kaufen base=kauf v v куп\n"
       "src=. !! !! .\n"},
      {"a past stays (damit er es las)",
       "src=damit c c чтобы\nsrc=er n n он f=11\nsrc=las base=les v v чита f=01\nsrc=. !! !! .\n", DamitVerbInPast,
       "src=damit c c чтобы\nsrc=er n n он f=11\nsrc=las base=les v v чита f=01\nsrc=. !! !! .\n"},
      {"dass says no purpose (dass ich es lese)",
       "src=dass c c что\nsrc=ich n n я f=11\nsrc=lese base=les v v чита f=11\nsrc=. !! !! .\n", DamitVerbInPast,
       "src=dass c c что\nsrc=ich n n я f=11\nsrc=lese base=les v v чита f=11\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
