/*
 * Runs NameBeforeItsNoun over seven word tables: it builds each one, marks the word at nameWord as
 * a listed name, then compares the written German forms with the expected ones. The cases cover
 * the move with an s-genitive or an apostrophe, a synthesised form already ending in s kept as it
 * is, a subject left in place, a verb of giving, a verb that only begins like one, and an unlisted
 * word.
 */
#include "module/rules_ru_de/german_possessor_names.h"

#include <gtest/gtest.h>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

class GermanPossessorNamesTest : public testkit::ContextTest {};

TEST_F(GermanPossessorNamesTest, NameBeforeItsNoun) {
  // This local struct hides the grammar's Case enum inside the test body; only its fields are used
  // here.
  struct Case {
    const char* name;
    const char* sentence;
    int nameWord;  // the word the dictionary lists as a name
    const char* expected;
  } cases[] = {
      {"an object: Marys Auto",
       "src=увидел v v sah f=01\nsrc=машину n n \"das Auto\" f=43 tc=4\ncap=1 src=Мэри n n Mary f=11,21,31 tc=1\nsrc=. . . .\n", 3,
       "sah Marys Auto ."},
      {"the synthesised genitive s stays: Toms Haus",
       "src=в p p in\nsrc=доме n n \"dem Haus\" f=61 tc=3\ncap=1 src=Тома n n Toms f=21 tc=2\nsrc=. . . .\n", 3,
       "in Toms Haus ."},
      {"a name in s: the apostrophe", "src=вижу v v sehe f=11\nsrc=дом n n \"das Haus\" f=41 tc=4\ncap=1 src=Ханса n n Hans f=21 tc=1\n"
       "src=. . . .\n", 3, "sehe Hans' Haus ."},
      {"a subject keeps the name after it",
       "src=вчера d d gestern\nsrc=машина n n \"das Auto\" f=13 tc=1\ncap=1 src=Тома n n Toms f=21 tc=2\nsrc=. . . .\n", 3,
       "gestern das Auto Toms ."},
      {"a verb of giving: the name may be its dative",
       "src=дал base=да v v gab f=01\nsrc=книгу n n \"das Buch\" f=43 tc=4\ncap=1 src=Мэри n n Mary f=21,31 tc=3\nsrc=. . . .\n", 3,
       "gab das Buch Mary ."},
      // A verb of giving by its stem: давил (дав-) is none, though it begins like дал.
      {"a verb that only begins like one: the owner",
       "src=давил base=дав v v drückte f=01\nsrc=руку n n \"die Hand\" f=43 tc=4\ncap=1 src=Мэри n n Mary f=21,31 tc=3\n"
       "src=. . . .\n",
       3, "drückte Marys Hand ."},
      {"a word not listed as a name stays",
       "src=вижу v v sehe f=11\nsrc=дом n n \"das Haus\" f=41 tc=4\ncap=1 src=Отца n n Vaters f=21 tc=2\nsrc=. . . .\n", 0,
       "sehe das Haus Vaters ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, testkit::Direction::RussianToGerman);
    // ListedName is set by hand because the rule skips any name whose first reading lacks it;
    // nameWord 0 leaves every word unlisted, as in the Отца case.
    if (c.nameWord != 0) FirstReadingOf(sn, c.nameWord)->ListedName = true;
    NameBeforeItsNoun(sn);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::German(c.expected));
  }
}

}  // namespace
}  // namespace mireld
