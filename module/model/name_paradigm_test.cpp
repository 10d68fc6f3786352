/*
 * Checks the paradigm row and stem length that ChooseNameParadigm picks for names of each ending
 * and gender, and the gender GuessNameGender infers. Every literal goes through cp1251, so the
 * bytes are Windows-1251 as both functions expect.
 */
#include "module/model/name_paradigm.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/strings/literals.h"

namespace mireld {
namespace {

using platform::cp1251;

// One expectation per name. The stem counts the letters kept before the endings: Юрий keeps 2
// (Юр), while Андрей keeps 5 and drops only the final й.
struct ParadigmCase {
  std::string name;
  char gender;
  std::size_t stem;
  std::string key;
};

TEST(NameParadigmTest, RowFromEndingAndGender) {
  const ParadigmCase cases[] = {
      {cp1251("Том").str(), '1', 3, cp1251("и1").str()},        // Тома, Тому, Томом
      {cp1251("ТОНИ").str(), '1', 4, cp1251("и9").str()},       // a vowel: undeclined
      {cp1251("Отто").str(), '1', 4, cp1251("и9").str()},
      {cp1251("Юрий").str(), '1', 2, cp1251("и3").str()},       // Юрия, Юрии
      {cp1251("Андрей").str(), '1', 5, cp1251("и2").str()},
      {cp1251("Игорь").str(), '1', 4, cp1251("и4").str()},
      {cp1251("Анна").str(), '3', 3, cp1251("ж1").str()},       // Анны
      {cp1251("Ольга").str(), '3', 4, cp1251("ж2").str()},      // Ольги after г
      {cp1251("Наташа").str(), '3', 5, cp1251("иА").str()},     // Наташей after ш
      {cp1251("Мария").str(), '3', 3, cp1251("и7").str()},      // Марии
      {cp1251("Таня").str(), '3', 3, cp1251("и8").str()},
      {cp1251("Ингрид").str(), '3', 6, cp1251("и9").str()},     // a woman's name in a consonant
      {cp1251("Никита").str(), '1', 6, cp1251("и9").str()},     // no row for men in -а
      {cp1251("Я").str(), '1', 1, cp1251("и9").str()},
  };
  for (const auto& c : cases) {
    const NameParadigm p = ChooseNameParadigm(c.name, c.gender);
    EXPECT_EQ(p.StemLength, c.stem) << c.name;
    // Key is a string_view, so it is copied into a string to compare bytes. Streaming the name
    // labels the case that failed.
    EXPECT_EQ(std::string(p.Key), c.key) << c.name;
  }
}

TEST(NameParadigmTest, GenderGuessedFromTheEnding) {
  EXPECT_EQ(GuessNameGender(cp1251("Анна").str()), '3');
  EXPECT_EQ(GuessNameGender(cp1251("ТАНЯ").str()), '3');
  EXPECT_EQ(GuessNameGender(cp1251("Том").str()), '1');
  // An empty name has no -а or -я ending, so it falls to masculine.
  EXPECT_EQ(GuessNameGender(""), '1');
}

}  // namespace
}  // namespace mireld
