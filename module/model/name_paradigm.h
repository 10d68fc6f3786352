// How Russian declines a name it has no dictionary entry for: the paradigm
// row of the name rows in data/sample/paradigms.txt (keys и1 to иБ, and ж1, ж2
// for the feminine names in -а), chosen from the name's ending and gender.
#pragma once

#include <cstddef>
#include <string_view>

namespace mireld {

struct NameParadigm {
  std::size_t StemLength = 0;  // the letters that stay before the endings
  std::string_view Key;        // paradigm key, Windows-1251
  char Gender = '1';           // '1' masculine, '3' feminine
};

// `name` is a Russian name in Windows-1251, small letters or capitals;
// `gender` '1' or '3'. A male name in a consonant declines like a hard
// masculine noun (Тони: undeclined; Том, Тома), one in -й or -ь softly; a
// name in -а or -я declines like a feminine noun; any other name, and a
// female name in a consonant, stays undeclined (и9).
NameParadigm ChooseNameParadigm(std::string_view name, char gender);

// The gender a name found in no dictionary most likely has: feminine when its
// Russian form ends in -а or -я (Anna, Tanja), else masculine.
char GuessNameGender(std::string_view russianName);

}  // namespace mireld
