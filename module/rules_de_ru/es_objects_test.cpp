/*
 * Tests EsOfAFact. es after a verb the lexicon treats as a fact verb is rewritten to d d это, or
 * to этого where nicht stands in the clause. es after another verb, and es with a nominative
 * feature, keep their rows.
 */
#include "module/rules_de_ru/es_objects.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using EsObjectsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In the participle cases habe is read as d d, so the word directly before es is the participle,
// the word the rule checks against the lexicon. The last case gives es f=14 instead of f=44 and
// expects no change.
TEST_F(EsObjectsTest, EsOfAFact) {
  RunEdits({
      {"a negated clause: этого (Ich weiß es nicht → Я не знаю этого)",
       "cap=1 src=Ich n n я f=11\nsrc=nicht d d не\nsrc=weiß base=wiss v v зна f=11\nsrc=es n n оно c30=4 f=44\n"
       "src=. !! !! .\n",
       EsOfAFact,
       "cap=1 src=Ich n n я f=11\nsrc=nicht d d не\nsrc=weiß base=wiss v v зна f=11\n"
       "src=es d d этого c30=4 f=44\nsrc=. !! !! .\n"},
      {"after a participle: это (Ich habe es vergessen → Я забыл это)",
       "cap=1 src=Ich n n я f=11\nsrc=habe base=hab d d *\nsrc=vergessen base=vergess v v заб f=01\n"
       "src=es n n оно c30=4 f=44\nsrc=. !! !! .\n",
       EsOfAFact,
       "cap=1 src=Ich n n я f=11\nsrc=habe base=hab d d *\nsrc=vergessen base=vergess v v заб f=01\n"
       "src=es d d это c30=4 f=44\nsrc=. !! !! .\n"},
      {"another verb's es is a thing: Ich habe es gekauft stays",
       "cap=1 src=Ich n n я f=11\nsrc=habe base=hab d d *\nsrc=gekauft base=kauf v v куп f=01\n"
       "src=es n n оно c30=4 f=44\nsrc=. !! !! .\n",
       EsOfAFact,
       "cap=1 src=Ich n n я f=11\nsrc=habe base=hab d d *\nsrc=gekauft base=kauf v v куп f=01\n"
       "src=es n n оно c30=4 f=44\nsrc=. !! !! .\n"},
      {"a nominative es is the subject: Weiß es das? stays",
       "cap=1 src=Weiß base=wiss v v зна f=31\nsrc=es n n оно c30=4 f=14\nsrc=das n n это f=44\nsrc=? !! !! ?\n",
       EsOfAFact,
       "cap=1 src=Weiß base=wiss v v зна f=31\nsrc=es n n оно c30=4 f=14\nsrc=das n n это f=44\nsrc=? !! !! ?\n"},
  });
}

}  // namespace
}  // namespace mireld
