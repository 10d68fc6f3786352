/*
 * Tests PredicateNounAfterByt through RunEdits. Each case gives a name, an input sentence written
 * as one row per word, the rule, and the rows expected after it, with rows the rule leaves alone
 * repeated unchanged. The six cases cover the three said forms of sein, an adverb and kein inside
 * the group, and three ways the rule declines: an unsaid present, a neuter pronoun subject, and a
 * preposition after the verb.
 */
#include "module/rules_de_ru/instrumental_predicates.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using InstrumentalPredicatesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(InstrumentalPredicatesTest, PredicateNounAfterByt) {
  // In the kein case, war is word 2 and damals is an adverb, so the group starts at kein (word 4)
  // and runs to Mensch (word 6). kein gets the fixed unsaid word, and guter and Mensch get the
  // case edit. The infinitive case lists sein before Arzt, so the subject ich is found by scanning
  // back past will. In the present case both rows of ist carry forms IsSaidByt rejects, so each
  // clause stays as it is.
  RunEdits({
      {"after был the noun is instrumental: Er war Lehrer → Он был учителем",
       "src=er n n он f=11\nsrc=war base=sei v v б f=01\nsrc=Lehrer n n учител f=11\nsrc=. !! !! .\n",
       PredicateNounAfterByt,
       "src=er n n он f=11\nsrc=war base=sei v v б f=01\nsrc=Lehrer n n учител tc=5 f=11\nsrc=. !! !! .\n"},
      {"kein writes nothing, its group instrumental, past an adverb: Tom war damals kein guter Mensch",
       "src=Tom n n Том f=11\nsrc=war base=sei v v \"не б\" f=01\nsrc=damals d d тогда\n"
       "src=kein base=kein t r никак c32=3\nsrc=guter a a хорош f=11\nsrc=Mensch n n человек f=11\nsrc=. !! !! .\n",
       PredicateNounAfterByt,
       "src=Tom n n Том f=11\nsrc=war base=sei v v \"не б\" f=01\nsrc=damals d d тогда\n"
       "src=kein base=kein d d * c32=3\nsrc=guter a a хорош tc=5 f=11\nsrc=Mensch n n человек tc=5 f=11\n"
       "src=. !! !! .\n"},
      {"the infinitive быть after a modal: Ich will Arzt sein → Я хочу быть врачом",
       "src=ich n n я f=11\nsrc=will v v хо vk=m f=11\nsrc=sein base=sei v v быть f=00\n"
       "src=Arzt n n врач f=11\nsrc=. !! !! .\n",
       PredicateNounAfterByt,
       "src=ich n n я f=11\nsrc=will v v хо vk=m f=11\nsrc=sein base=sei v v быть f=00\n"
       "src=Arzt n n врач tc=5 f=11\nsrc=. !! !! .\n"},
      {"the unsaid present keeps the nominative: Er ist Lehrer, Er ist kein Lehrer",
       "src=er n n он f=11\nsrc=ist base=sei v v * f=31\nsrc=Lehrer n n учител f=11\nsrc=, ** ** ,\n"
       "src=er n n он f=11\nsrc=ist base=sei v v не f=31\nsrc=Lehrer n n учител f=11\nsrc=. !! !! .\n",
       PredicateNounAfterByt,
       "src=er n n он f=11\nsrc=ist base=sei v v * f=31\nsrc=Lehrer n n учител f=11\nsrc=, ** ** ,\n"
       "src=er n n он f=11\nsrc=ist base=sei v v не f=31\nsrc=Lehrer n n учител f=11\nsrc=. !! !! .\n"},
      {"das as the subject (это) keeps the nominative: Das war ein Fehler → Это была ошибка",
       "src=das n n это f=14\nsrc=war base=sei v v б f=01\nsrc=ein t d *\nsrc=Fehler n n ошибк f=11\n"
       "src=. !! !! .\n",
       PredicateNounAfterByt,
       "src=das n n это f=14\nsrc=war base=sei v v б f=01\nsrc=ein t d *\nsrc=Fehler n n ошибк f=11\n"
       "src=. !! !! .\n"},
      {"a group after a preposition is no predicate: Ich war in Berlin",
       "src=ich n n я f=11\nsrc=war base=sei v v б f=01\nsrc=in p p в c30=6\nsrc=Berlin n n Берлин f=31\n"
       "src=. !! !! .\n",
       PredicateNounAfterByt,
       "src=ich n n я f=11\nsrc=war base=sei v v б f=01\nsrc=in p p в c30=6\nsrc=Berlin n n Берлин f=31\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
