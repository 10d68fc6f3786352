/*
 * Checks the three degree builders against expected forms written in UTF-8 and passed through
 * Russian, with one table of stem and expected form per function.
 */
#include "module/morphology/russian_degrees.h"

#include <gtest/gtest.h>

#include "testkit/sentence_notation.h"

namespace mireld {
namespace {

using testkit::Russian;

struct Case {
  const char* stem;
  const char* form;
};

TEST(RussianDegreesTest, Comparative) {
  // Covers plain +ее, each changed ending, ё folded to е, table stems with both ё spellings, and a
  // one-letter stem whose expected result is empty.
  const Case cases[] = {
      {"быстр", "быстрее"},   {"интересн", "интереснее"}, {"нов", "новее"},      {"прост", "проще"},
      {"чист", "чище"},       {"строг", "строже"},        {"дорог", "дороже"},   {"легк", "легче"},
      {"лёгк", "легче"},      {"тих", "тише"},            {"весёл", "веселее"},  {"больш", "больше"},
      {"маленьк", "меньше"},  {"хорош", "лучше"},         {"плох", "хуже"},      {"стар", "старше"},
      {"молод", "моложе"},    {"высок", "выше"},          {"ранн", "раньше"},    {"поздн", "позже"},
      {"дешёв", "дешевле"},   {"син", "синее"},           {"лучш", "лучше"},     {"худш", "хуже"},
      {"а", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RussianComparative(Russian(c.stem)), Russian(c.form)) << c.stem;
}

TEST(RussianDegreesTest, ComparativeOfAdverb) {
  // Any adverb other than много and мало yields an empty string.
  const Case cases[] = {{"много", "больше"}, {"мало", "меньше"}, {"хорошо", ""}};
  for (const Case& c : cases) EXPECT_EQ(RussianComparativeOfAdverb(Russian(c.stem)), Russian(c.form)) << c.stem;
}

TEST(RussianDegreesTest, Adverb) {
  // ранн is the only stem not simply extended by о.
  const Case cases[] = {{"быстр", "быстро"}, {"хорош", "хорошо"}, {"поздн", "поздно"}, {"ранн", "рано"}};
  for (const Case& c : cases) EXPECT_EQ(RussianAdverb(Russian(c.stem)), Russian(c.form)) << c.stem;
}

}  // namespace
}  // namespace mireld
