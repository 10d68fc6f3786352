/*
 * Runs ArticleBeforePlaceName over five word tables and compares the German text with the expected
 * one: the dative after в, nach turned into in with the accusative, a masculine name, an object
 * without a preposition, and Deutschland, which keeps nach and takes no article.
 */
#include "module/rules_ru_de/german_place_names.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanPlaceNamesTest : public testkit::ContextCaseTest {};

TEST_F(GermanPlaceNamesTest, ArticleBeforePlaceName) {
  // Every name stands at word 2 or later, since the rule's loop starts at word 2.
  RunGermanText(ArticleBeforePlaceName, {
      {"where one is: the dative",
       "src=живу v v lebe f=11\nsrc=в p p in\ncap=1 src=Швейцарии n n Schweiz c30=3 f=63\nsrc=. . . .\n",
       "lebe in der Schweiz ."},
      {"where one goes: nach becomes in, the accusative",
       "src=поехали v v fuhren f=02\nsrc=в p p nach\ncap=1 src=Турцию n n Türkei c30=3 f=43\nsrc=. . . .\n",
       "fuhren in die Türkei ."},
      {"a masculine name", "src=были v v waren f=02\nsrc=на p p in\ncap=1 src=Кавказе n n Kaukasus c30=1 f=61\nsrc=. . . .\n",
       "waren in dem Kaukasus ."},
      {"an object without preposition", "src=люблю v v liebe f=11\ncap=1 src=Турцию n n Türkei c30=3 f=43\nsrc=. . . .\n",
       "liebe die Türkei ."},
      {"a name German says without article stays",
       "src=еду v v fahre f=11\nsrc=в p p nach\ncap=1 src=Германию n n Deutschland c30=4 f=43\nsrc=. . . .\n",
       "fahre nach Deutschland ."},
  });
}

}  // namespace
}  // namespace mireld
