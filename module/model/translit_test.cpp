/*
 * Checks TranslitWord in both directions against tables of input words and expected results, then
 * checks the 255-character cut and a call whose result is the word itself. Russian text is built
 * as Windows-1251 bytes and German text as Latin-1 bytes, so each expected string holds exactly
 * the bytes the function writes.
 */
#include "module/model/translit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/strings/literals.h"

namespace mireld {
namespace {

using platform::String255;

// One table row: the word as bytes in its source code page and the exact bytes TranslitWord should
// write for it.
struct TranslitCase {
  std::string in;
  std::string out;
};

// Streaming the input after the check names the failing row, since every row of a table runs
// through this one call.
void ExpectTranslit(bool to_latin, const TranslitCase& c) {
  String255 result;
  TranslitWord(to_latin, String255(c.in), result);
  EXPECT_EQ(result.str(), c.out) << c.in;
}

// --- Russian to Latin letters ---

TEST(TranslitTest, CyrillicToLatin) {
  // The rows cover multi-letter outputs, dropped hard and soft signs, a first capital kept alone
  // or spread over the whole group when the word is all capitals, leading non-letters, inner
  // capitals and digits copied unchanged, and words that come out empty.
  const TranslitCase cases[] = {
      {platform::cp1251("Щука").str(), "Shchuka"},
      {platform::cp1251("ЩУКА").str(), "SHCHUKA"},
      {platform::cp1251("Объект").str(), "Obekt"},
      {platform::cp1251("Джон").str(), "Jon"},
      {platform::cp1251("Кекс").str(), "Kex"},
      {platform::cp1251("Ильич").str(), "Ilitsch"},
      {platform::cp1251("Семья").str(), "Semia"},
      {platform::cp1251("ёлка").str(), "elka"},
      {platform::cp1251("бульон").str(), "bulion"},  // ьо
      {platform::cp1251("вьюга").str(), "viuga"},    // ью
      {platform::cp1251("жизнь").str(), "zhizn"},
      {platform::cp1251("чай").str(), "tschai"},
      {platform::cp1251("хлеб").str(), "khleb"},
      {platform::cp1251("цэ").str(), "tse"},
      {platform::cp1251("Ёж").str(), "Ezh"},
      {platform::cp1251("-Тест").str(), "-Test"},
      {platform::cp1251("-ТЕСТ").str(), "-TEST"},
      {platform::cp1251("ТаЗ").str(), "Ta" + platform::cp1251("З").str()},  // mixed case keeps inner capitals
      {platform::cp1251("таЗ 5!").str(), platform::cp1251("taЗ 5!").str()},  // inner capitals copied
      {platform::cp1251("Ъ").str(), ""},             // nothing left to capitalise
      {platform::cp1251("-Ь").str(), "-"},
      {"Abc", "Abc"},
      {"", ""},
  };
  for (const auto& c : cases) ExpectTranslit(true, c);
}

// --- Latin letters to Russian ---

TEST(TranslitTest, LatinToCyrillic) {
  // The rows cover letter groups read by what follows them (sch, tion, ie, ei, ja, jah), doubled
  // consonants, umlauts and ß, a final e dropped after other letters but kept when alone, and
  // non-letters and inner capitals copied.
  const TranslitCase cases[] = {
      {"Schule", platform::cp1251("Шул").str()},
      {"Station", platform::cp1251("Стацион").str()},
      {"Martin", platform::cp1251("Марцин").str()},
      {"Heine", platform::cp1251("Хайн").str()},
      {"e", platform::cp1251("е").str()},
      {"-Mann", platform::cp1251("-Манн").str()},
      {"-MANN", platform::cp1251("-МАНН").str()},
      {"BACH", platform::cp1251("БАХ").str()},
      {"Jahn", platform::cp1251("Ян").str()},       // jah with its h
      {"ja", platform::cp1251("я").str()},          // ja without
      {"gyros", platform::cp1251("джирос").str()},
      {"Maria", platform::cp1251("Марья").str()},
      {"Kiel", platform::cp1251("Кил").str()},
      {"tio", platform::cp1251("цио").str()},       // tion needs three letters after t
      {"sc", platform::cp1251("ск").str()},         // sch needs two
      {"Yukon", platform::cp1251("Ьюкон").str()},
      {"Philipp", platform::cp1251("Филипп").str()},
      {"Kaffee", platform::cp1251("Каффе").str()},
      {platform::latin1("Größe").str(), platform::cp1251("Грос").str()},
      {platform::latin1("Übel").str(), platform::cp1251("Юбел").str()},
      {platform::latin1("Ärger").str(), platform::cp1251("Эргер").str()},
      {"Xaver", platform::cp1251("Ксафер").str()},
      {"Quwz", platform::cp1251("Кувц").str()},
      {"McDonald", platform::cp1251("Мк").str() + "D" + platform::cp1251("оналд").str()},
      {"R2-D2", platform::cp1251("Р2-D2").str()},
  };
  for (const auto& c : cases) ExpectTranslit(false, c);
}

// Each щ gives the four letters shch: 63 of them make 252 characters, and the 64th is cut to shc
// at 255, so a letter group can be broken off in the middle.
TEST(TranslitTest, ResultIsCutAt255) {
  // Takes the single Windows-1251 byte of щ rather than a multi-byte string.
  const std::string shch(1, platform::cp1251("щ").data[0]);
  std::string word;
  for (int i = 0; i < 255; ++i) word += shch;
  String255 result;
  TranslitWord(true, String255(word), result);
  std::string expected;
  for (int i = 0; i < 63; ++i) expected += "shch";
  EXPECT_EQ(result.str(), expected + "shc");
}

// The same object is passed as word and result, so TranslitWord must give the right output even
// when writing result changes the word it is still reading.
TEST(TranslitTest, ResultMayAliasWord) {
  String255 s(platform::cp1251("Дом").view());
  TranslitWord(true, s, s);
  EXPECT_EQ(s.str(), "Dom");
}

}  // namespace
}  // namespace mireld
