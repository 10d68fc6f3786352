/*
 * Checks the code-token classifiers against tables of cases: IsCodeLikeToken over options, paths,
 * identifiers, plain words, numbers and words with a byte at or above 0x80, and SlashContinuesPath
 * over the text written before a slash. Each failing case prints the text it tested.
 */
#include "module/driver/code_tokens.h"

#include <gtest/gtest.h>

#include <string_view>

namespace mireld {
namespace {

TEST(CodeTokensTest, OptionsPathsAndIdentifiersAreCodeWordsAreNot) {
  // Traced edge cases: -Sx is one capital and one small letter, too short for a letter with its
  // value; haUs has two letters before the capital but only two from it. In 3D and 5m the digit
  // comes before any letter, so none of these counts as code.
  const struct {
    std::string_view word;
    bool code;
  } cases[] = {
      // options
      {"-b", true}, {"-I", true}, {"-9", false}, {"-name", true}, {"--build", true},
      {"--block-size=SIZE", true}, {"--", false}, {"-", false}, {"-Datei", false}, {"-5", false},
      {"--5", false}, {"-SKomprimierstrategie", true}, {"-ZArt", true}, {"-ABS", false}, {"-Sx", false},
      // paths
      {"/usr/share/tavmor", true}, {"~/bin", true}, {"./configure", true}, {"DEBIAN/control", true},
      {"/", false},
      // identifiers
      {"dpkg_deb", true}, {"SOME_NAME", true}, {"_", false}, {"getValue", true}, {"isOpen", true},
      {"innerHTML", true}, {"haUs", false}, {"HaUs", false}, {"iPhone", false}, {"utf8", true},
      {"x86_64", true}, {"H2O", true},
      // words and numbers
      {"Haus", false}, {"HAUS", false}, {"dpkg-deb", false}, {"Programmverzeichnis", false}, {"5m", false},
      {"3D", false}, {"10.5", false}, {"z.B.", false},
      // a letter outside ASCII makes a word of the language
      {"f\xFCr_x", false}, {"\xE4nderung2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCodeLikeToken(c.word), c.code) << c.word;
}

// a.b holds a dot but does not start with "/", "~/", "./" or "../", so a slash after it separates
// words.
TEST(CodeTokensTest, ASlashGoesOnInAPathOnly) {
  const struct {
    std::string_view before;
    bool path;
  } cases[] = {
      {"", true}, {"~", true}, {".", true}, {"..", true}, {"/usr", true}, {"~/bin", true}, {"./a", true},
      {"../a", true}, {"und", false}, {"DEBIAN", false}, {"a.b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SlashContinuesPath(c.before), c.path) << c.before;
}

}  // namespace
}  // namespace mireld
