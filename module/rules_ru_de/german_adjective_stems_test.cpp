/*
 * Runs AdjectiveStemBeforeEnding on short sentences, each given as lines of source word, class
 * fields and German form, and compares the German text it yields.
 */
#include "module/rules_ru_de/german_adjective_stems.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanAdjectiveStemsTest : public testkit::ContextCaseTest {};

TEST_F(GermanAdjectiveStemsTest, AdjectiveStemBeforeEnding) {
  // hochdeutsche stays because at most two letters are cut, so the stem lookup never sees hoch;
  // Hoches stays because it is a noun.
  RunGermanText(AdjectiveStemBeforeEnding, {
      {"an ending of one letter", "src=высокое a a hoches f=14\nsrc=здание n n Gebäude f=14\nsrc=. . . .\n",
       "hohes Gebäude ."},
      {"an ending of two letters after an article", "src=высокий a a \"einen hochen\" f=41\n"
       "src=дом n n Haus f=41\nsrc=. . . .\n",
       "einen hohen Haus ."},
      {"without an ending the form stays", "src=дом n n Haus f=11\nsrc=высокий a a hoch\nsrc=. . . .\n",
       "Haus hoch ."},
      {"a longer adjective that opens with the word stays",
       "src=верхненемецкие a a hochdeutsche f=12\nsrc=слова n n Wörter f=12\nsrc=. . . .\n",
       "hochdeutsche Wörter ."},
      {"a word of another class stays", "src=Хохе n n Hoches f=11\nsrc=. . . .\n", "Hoches ."},
  });
}

}  // namespace
}  // namespace mireld
