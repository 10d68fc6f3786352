/*
 * Checks StatWithInstrumental on several cases. A predicate after a werden read as ста is marked
 * instrumental, and an adjective also gets the subject's gender. With es the adjective becomes an
 * adverb, while a werden read otherwise, or a prepositional phrase, leaves the sentence unchanged.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/werden_steps.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using WerdenStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(WerdenStepsTest, StatWithInstrumental) {
  // Only predicate words gain fields: in the modal case the article eine is expected unchanged
  // while berühmte and Sängerin are marked. For Wetter, Predicate skips the adverb sehr and ends
  // at schlecht, and the gender comes from the nominative noun before the verb. After the pronoun
  // sie it comes from the past verb's features instead. With es, EsBefore finds the two-letter
  // word, so dunkel is rewritten as the adverb темно. In the last sentence Predicate starts at zu,
  // finds neither noun nor adjective, and returns false.
  RunEdits({
      {"a noun after стать is instrumental",
       "src=er n n он f=11\nsrc=wurde base=werd v v ста c30=3 f=01\nsrc=Arzt n n врач c30=1 f=11,41\nsrc=. !! !! .\n",
       StatWithInstrumental,
       "src=er n n он f=11\nsrc=wurde base=werd v v ста c30=3 f=01\nsrc=Arzt n n врач c30=1 tc=5 f=11,41\n"
       "src=. !! !! .\n"},
      {"a noun group, with the infinitive after a modal",
       "src=ich n n я f=11\nsrc=will v v хо vk=m f=11\nsrc=werden base=werd wc=m v v ста c30=3 f=00\n"
       "src=eine t d *\nsrc=berühmte a a знаменит f=13\nsrc=Sängerin n n певиц c30=3 f=13\nsrc=. !! !! .\n",
       StatWithInstrumental,
       "src=ich n n я f=11\nsrc=will v v хо vk=m f=11\nsrc=werden base=werd wc=m v v ста c30=3 f=00\n"
       "src=eine t d *\nsrc=berühmte a a знаменит tc=5 f=13\nsrc=Sängerin n n певиц c30=3 tc=5 f=13\nsrc=. !! !! .\n"},
      {"an adjective takes the gender of the Russian noun of the subject, past an adverb",
       "src=Wetter n n погод c30=3 f=14\nsrc=wurde base=werd v v ста c30=3 f=04\nsrc=sehr d d очень\n"
       "src=schlecht a a плох\nsrc=. !! !! .\n",
       StatWithInstrumental,
       "src=Wetter n n погод c30=3 f=14\nsrc=wurde base=werd v v ста c30=3 f=04\nsrc=sehr d d очень\n"
       "src=schlecht a a плох tc=5 tg=3\nsrc=. !! !! .\n"},
      {"after a pronoun the gender of the past",
       "src=sie n n она f=13\nsrc=wurde base=werd v v ста c30=3 f=03\nsrc=rot a a красн\nsrc=. !! !! .\n",
       StatWithInstrumental,
       "src=sie n n она f=13\nsrc=wurde base=werd v v ста c30=3 f=03\nsrc=rot a a красн tc=5 tg=3\nsrc=. !! !! .\n"},
      {"with es the adjective says how it became",
       "src=es d d *\nsrc=wurde base=werd v v ста c30=3 f=04\nsrc=dunkel a a темн\nsrc=. !! !! .\n",
       StatWithInstrumental,
       "src=es d d *\nsrc=wurde base=werd v v ста c30=3 f=04\nsrc=dunkel d d темно\nsrc=. !! !! .\n"},
      {"werden of the passive and the future is no стать; a preposition is no predicate",
       "src=Haus n n дом c30=1 f=14\nsrc=wurde base=werd v v * f=04\nsrc=verkauft s s прода\nsrc=, ** ** ,\n"
       "src=er n n он f=11\nsrc=wurde base=werd v v ста c30=3 f=01\nsrc=zu p p к c30=3\n"
       "src=einem t d *\nsrc=Helden n n геро c30=1 f=31\nsrc=. !! !! .\n",
       StatWithInstrumental,
       "src=Haus n n дом c30=1 f=14\nsrc=wurde base=werd v v * f=04\nsrc=verkauft s s прода\nsrc=, ** ** ,\n"
       "src=er n n он f=11\nsrc=wurde base=werd v v ста c30=3 f=01\nsrc=zu p p к c30=3\n"
       "src=einem t d *\nsrc=Helden n n геро c30=1 f=31\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
