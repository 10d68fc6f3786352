/*
 * Checks the German (Latin-1) and Russian (Windows-1251) case maps and letter classes byte by byte
 * against their alphabets. Mixed-layout bytes must follow the routine that is called, not the
 * text. The last test checks that ModuleDirectory names the build's program folder.
 */
#include "module/model/letters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/strings/literals.h"

namespace mireld {
namespace {

constexpr auto kCyrUpperLetters = platform::cp1251("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
constexpr auto kCyrLowerLetters = platform::cp1251("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
constexpr auto kGermanUpperLetters = platform::latin1("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");
constexpr auto kGermanLowerLetters = platform::latin1("abcdefghijklmnopqrstuvwxyzäöü");

// Turns a byte value 0x80-0xFF into a char, because char may be signed.
char B(int b) { return static_cast<char>(b); }

// --- Case mappings: {routine input, expected} ---

struct CaseCase {
  const char* what;
  char (*fn)(char);
  int in;
  int out;
};

TEST(LettersTest, CaseMappings) {
  // Several cases pass a letter of one layout to the other's routine: 0xE4 is д in Windows-1251
  // but becomes Ä under the German map.
  const CaseCase cases[] = {
      {"ё up", UpCaseCyr, 0xB8, 0xA8},
      {"Ё down", LoCaseCyr, 0xA8, 0xB8},
      {"а up", UpCaseCyr, 0xE0, 0xC0},
      {"я up", UpCaseCyr, 0xFF, 0xDF},
      {"Latin a stays under Cyrillic up", UpCaseCyr, 'a', 'a'},
      {"Latin A stays under Cyrillic down", LoCaseCyr, 'A', 'A'},
      {"0xB9 is no letter", UpCaseCyr, 0xB9, 0xB9},
      {"ß has no capital", UpCaseGerman, 0xDF, 0xDF},
      {"ä up", UpCaseGerman, 0xE4, 0xC4},
      {"Ü down", LoCaseGerman, 0xDC, 0xFC},
      {"д read as German ä", UpCaseGerman, 0xE4, 0xC4},
      {"é is not changed", UpCaseGerman, 0xE9, 0xE9},
      {"È is not changed", LoCaseGerman, 0xC8, 0xC8},
      {"digit", UpCaseGerman, '7', '7'},
      {"bracket after Z", LoCaseGerman, '[', '['},
      {"backquote before a", UpCaseGerman, '`', '`'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<std::uint8_t>(c.fn(B(c.in))), c.out) << c.what;
  }
}

// Every letter of each alphabet maps to its partner and back; every byte that
// is not a letter of the layout passes unchanged.
void ExpectPairs(std::string_view upper, std::string_view lower, char (*up)(char), char (*down)(char)) {
  ASSERT_EQ(upper.size(), lower.size());
  for (std::size_t i = 0; i < upper.size(); ++i) {
    EXPECT_EQ(up(lower[i]), upper[i]) << i;
    EXPECT_EQ(down(upper[i]), lower[i]) << i;
  }
  for (int b = 0; b < 256; ++b) {
    // Letters are skipped here; their pairing was checked in the loop above.
    if (upper.find(B(b)) != std::string_view::npos || lower.find(B(b)) != std::string_view::npos) continue;
    EXPECT_EQ(up(B(b)), B(b)) << b;
    EXPECT_EQ(down(B(b)), B(b)) << b;
  }
}

TEST(LettersTest, WholeAlphabetsPairUp) {
  ExpectPairs(kCyrUpperLetters.view(), kCyrLowerLetters.view(), UpCaseCyr, LoCaseCyr);
  ExpectPairs(kGermanUpperLetters.view(), kGermanLowerLetters.view(), UpCaseGerman, LoCaseGerman);
}

// --- Letter classes: the test of every byte agrees with the alphabet ---

TEST(LettersTest, ClassesMatchTheAlphabets) {
  // ß is added by hand because it has no capital, so it sits in no upper/lower pair.
  const std::string german_lower = kGermanLowerLetters.str() + B(0xDF);
  for (int b = 0; b < 256; ++b) {
    const char ch = B(b);
    EXPECT_EQ(IsCyrUpper(ch), kCyrUpperLetters.view().find(ch) != std::string_view::npos) << b;
    EXPECT_EQ(IsCyrLower(ch), kCyrLowerLetters.view().find(ch) != std::string_view::npos) << b;
    EXPECT_EQ(IsGermanUpper(ch), kGermanUpperLetters.view().find(ch) != std::string_view::npos) << b;
    EXPECT_EQ(IsGermanLower(ch), german_lower.find(ch) != std::string::npos) << b;
  }
  EXPECT_FALSE(IsGermanUpper(B(0xDF)));
  EXPECT_TRUE(IsGermanLower(B(0xDF)));
  // The same byte is Ä to the German routines, which these classes do not see.
  EXPECT_TRUE(IsCyrUpper(B(0xC4)));  // Д, though Ä in German text
}

// The tests link the model statically, so the module's file is this program.
TEST(LettersTest, ModuleDirectoryIsTheProgramsFolder) {
  const std::string dir = ModuleDirectory();
  EXPECT_EQ(dir, std::string(TAVMOR_BIN_DIR) + "/");
  // The slash is added only when missing, so the path never ends in two slashes.
  EXPECT_NE(dir.substr(dir.size() - 2), "//");
}

}  // namespace
}  // namespace mireld
