#include "module/rules_ru_de/russian_unknown_names.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;
using testkit::Russian;

// The sentence's last word is the one the lookup meets: the step sees the
// words before it and its first reading.
class RussianUnknownNamesTest : public testkit::SentenceTest {};

TEST_F(RussianUnknownNamesTest, CapitalisedWordFoundNowhereIsAName) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* text;  // UTF-8
    bool made;
    const char* expected;
  };
  const std::vector<Case> cases = {
      // In German letters, of the gender its ending suggests.
      {"a man's name", "src=я n n ich c30=1\ncap=1 span=0 src=Петров \"\" \"\" \\xCF\\xE5\\xF2\\xF0\\xEE\\xE2\n",
       "Петров", true, "src=я n n ich c30=1\ncap=1 src=Петров name=1 n n Petrow c30=1 c32=1\n"},
      {"a woman's name", "src=я n n ich c30=1\ncap=1 span=0 src=Иванова \"\" \"\" x\n", "Иванова", true,
       "src=я n n ich c30=1\ncap=1 src=Иванова name=1 n n Iwanowa c30=3 c32=3\n"},
      // The word of address before it says the gender.
      {"after госпожа", "src=госпожа n n Frau c30=3\ncap=1 span=0 src=Ковальчук \"\" \"\" x\n", "Ковальчук", true,
       "src=госпожа n n Frau c30=3\ncap=1 src=Ковальчук name=1 n n Kowaltschuk c30=3 c32=3\n"},
      {"after господин", "src=господин n n Herr c30=1\ncap=1 span=0 src=Иванова \"\" \"\" x\n", "Иванова", true,
       "src=господин n n Herr c30=1\ncap=1 src=Иванова name=1 n n Iwanowa c30=1 c32=1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, Direction::RussianToGerman);
    TReading& r = *FirstReadingOf(sn, sn.WordCount);
    sn.WordCount = static_cast<std::int16_t>(sn.WordCount - 1);
    const bool made = RussianUnknownName(sn, r, Russian(c.text));
    sn.WordCount = static_cast<std::int16_t>(sn.WordCount + 1);
    EXPECT_EQ(made, c.made);
    EXPECT_EQ(Dump(), c.expected);
  }
}

}  // namespace
}  // namespace mireld
