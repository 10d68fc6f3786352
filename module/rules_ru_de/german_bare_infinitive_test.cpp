/*
 * Checks two things. First, FindPrecedingBareInfinitiveGovernor against a table of built
 * sentences, each with a start word and an expected governor (0 when none). Second, whole-sentence
 * generation through RunGermanText, where verbs of learning take a bare infinitive and other verbs
 * keep a comma and zu.
 */
#include "module/rules_ru_de/german_bare_infinitive.h"

#include <gtest/gtest.h>

#include "module/rules_ru_de/german_sentence.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanBareInfinitiveTest : public testkit::ContextCaseTest {};

TEST_F(GermanBareInfinitiveTest, GovernorOfTheInfinitive) {
  struct Case {
    const char* name;
    const char* sentence;
    // Index of the infinitive the search starts from; 300 lies past every built sentence and must
    // give 0.
    int a;
    int expected;
  } cases[] = {
      {"учиться", "src=я n n ich\nsrc=учусь base=уч w w lerne\nv v schwimmen\n", 3, 2},
      {"научиться in the perfect", "src=научился base=науч w w \"hat gelernt\"\nv v schwimmen\n", 2, 1},
      {"учить with its object between", "src=учит base=уч v v lehrt\nn n Kind\nv v schwimmen\n", 3, 1},
      {"modal", "v v könn vk=m\nv v schwimm\n", 2, 1},
      {"a verb whose stem merely begins like уч", "src=учитывает base=учитыва v v berücksichtigt\nv v schwimmen\n",
       2, 0},
      {"ordinary verb", "src=старается base=стара w w versucht\nv v schwimmen\n", 2, 0},
      {"nearest verb is not a verb of learning",
       "src=учусь base=уч w w lerne\nv v mach\nn n Haus\nv v schwimmen\n", 4, 0},
      {"учиться before a comma", "src=учусь base=уч w w lerne\nsrc=, , , ,\nv v schwimmen\n", 3, 0},
      {"past the sentence", "src=учусь base=уч w w lerne\n", 300, 0},
  };
  for (const Case& c : cases) {
    // All cases share one loop, so the trace names the failing case.
    SCOPED_TRACE(c.name);
    // Refills the fixture's sn from the case's lines before the search.
    Build(c.sentence, testkit::Direction::RussianToGerman);
    EXPECT_EQ(FindPrecedingBareInfinitiveGovernor(sn, c.a), c.expected);
  }
}

TEST_F(GermanBareInfinitiveTest, NoZuAndNoCommaAfterLernen) {
  // Expected output is German word order: an object before the bare infinitive, and in the perfect
  // the infinitive before the participle (hat kochen gelernt).
  RunGermanText(BuildGermanSentence, {
      {"the present of учиться",
       "src=я n n ich f=11\nsrc=учусь base=уч w w lerne f=11\nsrc=плавать v v schwimmen f=00\nsrc=. . . .\n",
       "ich lerne schwimmen ."},
      {"its object goes before it",
       "src=он n n er f=11\nsrc=учится base=уч w w lernt f=11\nsrc=водить v v fahren f=00\n"
       "src=машину n n \"das Auto\" f=41\nsrc=. . . .\n",
       "er lernt ein Auto fahren ."},
      {"the perfect of научиться: the infinitive before the participle",
       "src=она n n sie f=11\nsrc=научилась base=науч w w \"hat gelernt\" f=11\nsrc=готовить v v kochen f=00\nsrc=. . . .\n",
       "sie hat kochen gelernt ."},
      {"a verb not of the list keeps its zu-clause",
       "src=он n n er f=11\nsrc=старается base=стара w w versucht f=11\nsrc=плавать v v schwimmen f=00\nsrc=. . . .\n",
       "er versucht , zu schwimmen ."},
  });
}

}  // namespace
}  // namespace mireld
