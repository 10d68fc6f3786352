/*
 * Checks that each translation direction agrees with its languages: Is and TargetIs, the
 * dictionary direction, the letter functions copied into it and the lookup by the russian flag. It
 * then checks that each language classifies a shared byte by its own layout and names its own code
 * page, language id and charset.
 */
#include "module/model/source_language.h"

#include <gtest/gtest.h>

#include "dictfile/dict_entry.h"

namespace mireld {
namespace {

// Each direction names its two languages once; everything else follows them.
struct DirectionCase {
  const SourceLanguage& source;
  Language from;
  Language to;
  std::uint8_t dictionaryDirection;
};

TEST(SourceLanguageTest, DirectionsAgreeWithTheirLanguages) {
  const DirectionCase cases[] = {
      {kGermanToRussian, Language::German, Language::Russian, kGermanSource},
      {kRussianToGerman, Language::Russian, Language::German, kRussianSource},
  };
  for (const DirectionCase& c : cases) {
    const SourceLanguage& s = c.source;
    EXPECT_TRUE(s.Is(c.from));
    EXPECT_FALSE(s.Is(c.to));
    EXPECT_TRUE(s.TargetIs(c.to));
    EXPECT_FALSE(s.TargetIs(c.from));
    EXPECT_EQ(s.Direction, c.dictionaryDirection);
    // Letter sets are compared by function pointer, so SourceLanguage must carry the very
    // functions its traits hold.
    EXPECT_EQ(s.Letters.IsUpper, s.Text.Letters.IsUpper);
    EXPECT_EQ(s.TargetLetters.ToLower, s.Target.Letters.ToLower);
    // SourceLanguageOf must return the constant itself, so the check compares addresses.
    EXPECT_EQ(&SourceLanguageOf(s.Is(Language::Russian)), &s);
  }
}

// 0xDF is ß in Latin-1 and Я in Windows-1251: each language reads its own.
TEST(SourceLanguageTest, LettersAreTheLanguagesOwn) {
  const char b = static_cast<char>(0xDF);
  EXPECT_TRUE(kGerman.Letters.IsLower(b));
  EXPECT_FALSE(kGerman.Letters.IsUpper(b));
  EXPECT_TRUE(kRussian.Letters.IsUpper(b));
  EXPECT_EQ(kRussian.Letters.ToLower(b), static_cast<char>(0xFF));
  EXPECT_EQ(kGermanToRussian.Text.CodePage, "1252");
  EXPECT_EQ(kRussianToGerman.Text.LanguageId, "1049");
  EXPECT_EQ(kGermanToRussian.Target.Charset, "204");
}

}  // namespace
}  // namespace mireld
