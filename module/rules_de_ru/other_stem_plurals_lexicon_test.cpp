/*
 * Checks the lexicon-backed table against known rows: forms by case, the counted form and the
 * singular of a plural-only noun, each noun passed through testkit's Russian before the lookup.
 */
#include "module/rules_de_ru/other_stem_plurals_lexicon.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Russian;

TEST(OtherStemPluralsLexiconTest, FormsByCaseFromTheRuleLexicon) {
  struct Case {
    const char* noun;
    int formNo;
    // An empty plural also stands for a form number outside 1 to 6 (0 and 7) and for a noun with
    // no row, such as стол or the plural годы.
    const char* plural;  // UTF-8; empty: the noun's own stem makes it
  } cases[] = {
      {"год", 2, "лет"},        {"год", 1, ""},          {"год", 3, ""},
      {"человек", 1, "люди"},   {"человек", 4, "людей"}, {"человек", 5, "людьми"},
      {"человек", 6, "людях"},  {"стол", 2, ""},         {"человек", 0, ""},
      {"человек", 7, ""},       {"годы", 2, ""},
  };
  const OtherStemPlurals& table = LexiconOtherStemPlurals();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.noun) + " " + std::to_string(c.formNo));
    EXPECT_EQ(table.PluralForm(Russian(c.noun), c.formNo), Russian(c.plural));
  }
}

TEST(OtherStemPluralsLexiconTest, CountedForm) {
  const OtherStemPlurals& table = LexiconOtherStemPlurals();
  EXPECT_EQ(table.CountedForm(Russian("человек")), Russian("человек"));
  EXPECT_EQ(table.CountedForm(Russian("год")), "");
  EXPECT_EQ(table.CountedForm(Russian("стол")), "");
}

TEST(OtherStemPluralsLexiconTest, SingularOfAPluralOnlyRow) {
  const OtherStemPlurals& table = LexiconOtherStemPlurals();
  const NounSingular children = table.SingularOf(Russian("дет"));
  EXPECT_EQ(children.stem, Russian("ребен"));
  EXPECT_EQ(children.key, Russian("м5"));
  EXPECT_EQ(children.gender, '1');
  EXPECT_TRUE(table.SingularOf(Russian("стол")).stem.empty());
  // дет has a plural-only row; стол and люд have none there, so their stems come back empty.
  EXPECT_TRUE(table.SingularOf(Russian("люд")).stem.empty());
}

}  // namespace
}  // namespace mireld
