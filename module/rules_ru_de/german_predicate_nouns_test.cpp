/*
 * Runs ProfessionWithoutArticle over eight word tables and compares the written German with the
 * expected text. Ein or eine goes after war, after a perfect of werden, and with adverbs between
 * the copula and the noun. Kein, an adjective's article, это as the subject, a noun missing from
 * the professions list and the object of a verb other than a copula all keep their articles.
 */
#include "module/rules_ru_de/german_predicate_nouns.h"

#include <gtest/gtest.h>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

class GermanPredicateNounsTest : public testkit::ContextTest {};

TEST_F(GermanPredicateNounsTest, ProfessionWithoutArticle) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;
  } cases[] = {
      {"after war: ein goes", "src=он n n er\nsrc=был v v war f=01\nsrc=врачом n n \"ein Arzt\" f=11\nsrc=. . . .\n",
       "er war Arzt ."},
      {"after a perfect of werden, a feminine noun",
       "src=она n n sie\nsrc=стала v v \"ist geworden\" f=03\nsrc=учительницей n n \"eine Lehrerin\" f=13\n"
       "src=. . . .\n",
       "sie ist geworden Lehrerin ."},
      {"a noun subject, adverbs between",
       "src=брат n n \"mein Bruder\" f=11\nv v ist f=31\nsrc=теперь d d jetzt\nsrc=студент n n \"ein Student\" f=11\n"
       "src=. . . .\n",
       "mein Bruder ist jetzt Student ."},
      {"kein stays", "src=он n n er\nv v ist f=31\nsrc=врач n n \"kein Arzt\" f=11\nsrc=. . . .\n", "er ist kein Arzt ."},
      {"an adjective keeps the article",
       "src=он n n er\nsrc=был v v war f=01\nsrc=хорошим a a \"ein guter\" f=11\nsrc=врачом n n Arzt f=11\n"
       "src=. . . .\n",
       "er war ein guter Arzt ."},
      {"это points at the person: ein stays",
       "src=это d d das\nv v ist f=31\nsrc=врач n n \"ein Arzt\" f=11\nsrc=. . . .\n", "das ist ein Arzt ."},
      {"a noun of no calling keeps ein",
       "src=он n n er\nsrc=был v v war f=01\nsrc=другом n n \"ein Freund\" f=11\nsrc=. . . .\n", "er war ein Freund ."},
      {"an object of another verb keeps ein",
       "src=он n n er\nsrc=ищет v v sucht f=31\nsrc=врача n n \"einen Arzt\" f=41\nsrc=. . . .\n", "er sucht einen Arzt ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, testkit::Direction::RussianToGerman);
    // The rule only drops the article and moves no word, so the werden case keeps ist geworden
    // before Lehrerin.
    ProfessionWithoutArticle(sn);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::German(c.expected));
  }
}

}  // namespace
}  // namespace mireld
