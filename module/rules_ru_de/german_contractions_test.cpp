/*
 * Checks ContractPrepositionWithArticle against a table of Russian sentences and their German
 * forms. Each case is built in the Russian-to-German direction and the step runs once. The
 * sentence's written forms must then equal the expected text. The cases cover each joined pair, an
 * article heading an adjective's group, a capital kept on the joined word, a two-word preposition,
 * and three pairs left apart.
 */
#include "module/rules_ru_de/german_contractions.h"

#include <gtest/gtest.h>

#include <string>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

std::string GermanWords(Sentence& sn) { return testkit::WrittenForms(sn); }

class GermanContractionsTest : public testkit::ContextTest {};

TEST_F(GermanContractionsTest, PrepositionAndArticle) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;
  } cases[] = {
      {"in dem: im", "src=играют v v spielen f=12\nsrc=в p p in\nsrc=саду n n \"dem Garten\" f=61\nsrc=. . . .\n",
       "spielen im Garten ."},
      {"zu der: zur", "src=иду v v gehe f=11\nsrc=к p p zu\nsrc=школе n n \"der Schule\" f=33\nsrc=. . . .\n",
       "gehe zur Schule ."},
      {"in das: ins", "src=иду v v gehe f=11\nsrc=в p p in\nsrc=кино n n \"das Kino\" f=43\nsrc=. . . .\n",
       "gehe ins Kino ."},
      {"the article of an adjective's group",
       "src=живу v v wohne f=11\nsrc=в p p in\nsrc=большом a a \"dem großen\" f=61\nsrc=доме n n Haus f=61\nsrc=. . . .\n",
       "wohne im großen Haus ."},
      {"a capital stays", "cap=1 src=В p p in\nsrc=парке n n \"dem Park\" f=61\nsrc=гуляют v v spazieren f=12\nsrc=. . . .\n",
       "Im Park spazieren ."},
      {"a relative pronoun keeps its preposition",
       "src=дом n n \"das Haus\" f=11\nsrc=, , , ,\nsrc=в p p in\nsrc=котором r r dem f=61\nsrc=живу v v wohne f=11\n"
       "src=. . . .\n",
       "das Haus , in dem wohne ."},
      {"an indefinite article: nothing to join",
       "src=в p p in\nsrc=доме n n \"einem Haus\" f=61\nsrc=. . . .\n", "in einem Haus ."},
      {"bis zu dem: bis zum", "src=до p p \"bis zu\"\nsrc=конца n n \"dem Ende\" f=21\nsrc=. . . .\n", "bis zum Ende ."},
      {"bis zu der: bis zur", "src=до p p \"bis zu\"\nsrc=двери n n \"der Tür\" f=23\nsrc=. . . .\n", "bis zur Tür ."},
      {"zu the dative plural: nothing to join",
       "src=к p p zu\nsrc=детям n n \"den Kindern\" f=32\nsrc=. . . .\n", "zu den Kindern ."},
  };
  // The relative pronoun case keeps in dem because the group's form is dem alone: 3 bytes, against
  // the 4 that the article and its blank need, so no contraction matches. The two zu cases differ
  // only in the article: zu der joins, zu den has no entry.
  for (const Case& c : cases) {
    // Names the failing row in the assertion's message, since all rows share one test.
    SCOPED_TRACE(c.name);
    Build(c.sentence, Direction::RussianToGerman);
    ContractPrepositionWithArticle(sn);
    EXPECT_EQ(GermanWords(sn), testkit::German(c.expected));
  }
}

}  // namespace
}  // namespace mireld
