/*
 * Checks CommonVerbOfSharedForm on Russian-to-German sentences. Each case has a name, a sentence
 * with one word per line and readings split by ||, and the sentence the pass should leave. Where
 * the clause says a place or a person, the other verb's reading (steh, schlaf) moves to the front.
 * A number, a capitalised price word or a thing as the subject keeps the first reading.
 */
#include "module/rules_ru_de/russian_shared_forms.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianSharedFormsTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases) {
    // RunPass applies only this pass, so each expected sentence differs from its input only in the
    // order of the verb's readings.
    RunPass(cases, testkit::Direction::RussianToGerman, &CommonVerbOfSharedForm);
  }
};

TEST_F(RussianSharedFormsTest, CommonVerbOfSharedForm) {
  // The Сколько case needs LowerFirstRussianSourceWord to lower the capital before price_words is
  // searched. In the last case день follows спал, and ThingSubjectBefore walks only leftward, so
  // it cannot keep geh.
  Run({
      {"стоит with a place: stehen",
       "src=на p p auf c30=6\nsrc=столе n n Tisch f=61\nsrc=стоит v v kost f=31 || src=стоит v v steh f=31\n"
       "src=ваза n n Vase f=13\n. . .\n",
       "src=на p p auf c30=6\nsrc=столе n n Tisch f=61\nsrc=стоит v v steh f=31 || src=стоит v v kost f=31\n"
       "src=ваза n n Vase f=13\n. . .\n"},
      {"a number keeps kosten",
       "src=книга n n Buch f=13\nsrc=стоит v v kost f=31 || src=стоит v v steh f=31\nsrc=сто n a hundert c30=\\x02 f=41\n"
       "src=рублей n n Rubel f=22\n. . .\n",
       "src=книга n n Buch f=13\nsrc=стоит v v kost f=31 || src=стоит v v steh f=31\nsrc=сто n a hundert c30=\\x02 f=41\n"
       "src=рублей n n Rubel f=22\n. . .\n"},
      {"a word of price_words with its capital keeps kosten",
       "cap=1 src=Сколько d d wieviel\nsrc=это n n das f=11\nsrc=стоит v v kost f=31 || src=стоит v v steh f=31\n? ? ?\n",
       "cap=1 src=Сколько d d wieviel\nsrc=это n n das f=11\nsrc=стоит v v kost f=31 || src=стоит v v steh f=31\n? ? ?\n"},
      {"спал of a person: schlafen",
       "src=дети sem=о n n Kind f=12\nsrc=спали v v geh f=02 || src=спали v v schlaf f=02\n. . .\n",
       "src=дети sem=о n n Kind f=12\nsrc=спали v v schlaf f=02 || src=спали v v geh f=02\n. . .\n"},
      {"a thing as the subject keeps the rare verb",
       "src=температура n n Temperatur f=13\nsrc=спала v v geh f=03 || src=спала v v schlaf f=03\n. . .\n",
       "src=температура n n Temperatur f=13\nsrc=спала v v geh f=03 || src=спала v v schlaf f=03\n. . .\n"},
      {"a thing after the verb is no subject before it",
       "src=я n n ich\nsrc=спал v v geh f=01 || src=спал v v schlaf f=01\nsrc=весь a a ganz f=11,41\n"
       "src=день n n Tag f=11,41\n. . .\n",
       "src=я n n ich\nsrc=спал v v schlaf f=01 || src=спал v v geh f=01\nsrc=весь a a ganz f=11,41\n"
       "src=день n n Tag f=11,41\n. . .\n"},
  });
}

}  // namespace
}  // namespace mireld
