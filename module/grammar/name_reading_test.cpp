#include "module/grammar/name_reading.h"

#include <gtest/gtest.h>

#include "module/grammar/rule_names_de_ru.h"
#include "testkit/sentence_fixture.h"
#include "testkit/sentence_notation.h"

namespace mireld {
namespace {

using testkit::Russian;

// The word of address decides; without one, the name's Russian ending.
TEST(NameReadingTest, NameGender) {
  namespace lexicon = de_ru::lexicon;
  const struct {
    const char* before;
    const char* russianName;  // UTF-8
    Gender expected;
  } rows[] = {
      {"Frau", "Ковальчук", Gender::Feminine},
      {"Herr", "Никита", Gender::Masculine},  // the address over the ending
      {"Herrn", "Анна", Gender::Feminine},    // not listed: the ending
      {"", "Анна", Gender::Feminine},
      {"", "Таня", Gender::Feminine},
      {"", "Петров", Gender::Masculine},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.russianName);
    EXPECT_EQ(grammar::NameGender(row.before, lexicon::kFeminineAddress, lexicon::kMasculineAddress,
                                  Russian(row.russianName)),
              row.expected);
  }
}

// The first member becomes the name, the other members stay as they were.
class MakeNameReadingTest : public testkit::SentenceTest {};

TEST_F(MakeNameReadingTest, FirstMemberIsTheName) {
  Build("cap=1 span=0 src=Müller d d x k1=A1 ; d d y\n");
  TReading& r = *FirstReadingOf(sn, 1);
  grammar::MakeNameReading(r, Russian("Мюллер"), Russian("и1"), Gender::Masculine);
  EXPECT_EQ(Dump(), "cap=1 src=Müller name=1 n n Мюллер c30=1 c32=1 k1=и1 ; d d y\n");
  EXPECT_TRUE(r.ListedName);
  grammar::MakeNameReading(r, "Petrow", "", Gender::Feminine);
  EXPECT_EQ(Dump(), "cap=1 src=Müller name=1 n n Petrow c30=3 c32=3 ; d d y\n");
}

}  // namespace
}  // namespace mireld
