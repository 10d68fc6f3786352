/*
 * Checks RussianShortAdjective against a table of stems, long endings and numbers. Each UTF-8
 * literal is converted with Russian before the call and before the comparison.
 */
#include "module/morphology/short_adjectives.h"

#include <gtest/gtest.h>

#include "testkit/sentence_notation.h"

namespace mireld {
namespace {

using testkit::Russian;

TEST(ShortAdjectivesTest, FormsByNumber) {
  struct Case {
    const char* stem;
    const char* longEnding;
    int number;
    const char* expected;  // "" for none
  };
  // The last five rows expect no form: two soft stems, an active participle, a stem in the
  // suppletive list, and number 5, which no case of the switch takes.
  const Case cases[] = {
      {"здоров", "ый", 1, "здоров"},  {"здоров", "ый", 2, "здоровы"}, {"здоров", "ый", 3, "здорова"},
      {"здоров", "ый", 4, "здорово"}, {"больн", "ой", 1, "болен"},    {"больн", "ой", 3, "больна"},
      {"длинн", "ый", 1, "длинен"},   {"спокойн", "ый", 1, "спокоен"}, {"сильн", "ый", 1, "силен"},
      {"уверенн", "ый", 1, "уверен"}, {"уверенн", "ый", 3, "уверена"}, {"лёгк", "ий", 1, "лёгок"},
      {"лёгк", "ий", 2, "лёгки"},     {"горьк", "ий", 1, "горек"},     {"хорош", "ий", 2, "хороши"},
      {"синн", "ий", 1, ""},          {"ранн", "ий", 4, ""},           {"уставш", "ий", 1, ""},
      {"больш", "ой", 1, ""},         {"здоров", "ый", 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    EXPECT_EQ(RussianShortAdjective(Russian(c.stem), Russian(c.longEnding), c.number), Russian(c.expected));
  }
}

}  // namespace
}  // namespace mireld
