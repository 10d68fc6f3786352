/*
 * Checks SpellOutWord case by case in both modes, its cut at the 255-character limit, and
 * HasHighChars on ASCII, empty and high-byte strings.
 */
#include "module/driver/spell_out.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/strings/literals.h"

namespace mireld {
namespace {

// One input, its mode and the expected output. The input is built as Latin-1 for spelling out and
// as Windows-1251 for transliteration.
struct SpellCase {
  std::string in;
  bool transliterate;
  std::string out;
};

TEST(SpellOutTest, UmlautsAndSharpSWrittenOut) {
  const SpellCase cases[] = {
      {platform::latin1("Ärger").str(), false, "Aerger"},
      {platform::latin1("BÄR").str(), false, "BAER"},
      {platform::latin1("ÄRGER").str(), false, "AeRGER"},  // a capital umlaut first takes "e"
      {platform::latin1("Straße").str(), false, "Strasse"},
      {platform::latin1("STRAßE").str(), false, "STRASSE"},
      {platform::latin1("ß").str(), false, "ss"},
      {platform::latin1("Öl").str(), false, "Oel"},
      {platform::latin1("über").str(), false, "ueber"},
      {platform::latin1("GRÜßE").str(), false, "GRUEssE"},  // only an ASCII capital before ß raises it
      {"Haus", false, "Haus"},
      {"", false, ""},
      // The module's stored codes are not engine text and pass unchanged.
      {"\xF2\xF8", false, "\xF2\xF8"},
      {platform::cp1251("Щука").str(), true, "Shchuka"},
      {platform::cp1251("дом").str(), true, "dom"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    // Starting from junk shows that the output is replaced rather than appended to.
    platform::String255 out = "junk";
    SpellOutWord(platform::String255(c.in), out, c.transliterate);
    EXPECT_EQ(out.str(), c.out);
  }
}

TEST(SpellOutTest, LongWordsAreCutAtTheStringEnd) {
  // 200 letters plus 30 umlauts of two letters each make 260, so five are lost and 255 remain.
  std::string in(200, 'a');
  in += std::string(30, '\xE4');  // each ä becomes two letters
  platform::String255 out;
  SpellOutWord(platform::String255(in), out, false);
  EXPECT_EQ(out.size(), 255u);
  // Index 200 of str() counts from 0, so it is where the first spelled-out ä begins.
  EXPECT_EQ(out.str().substr(200, 4), "aeae");
}

TEST(SpellOutTest, HasHighChars) {
  // The tilde, 0x7E, stays below the 0x80 bound.
  EXPECT_FALSE(HasHighChars(platform::String255("plain ASCII ~")));
  EXPECT_FALSE(HasHighChars(platform::String255("")));
  EXPECT_TRUE(HasHighChars(platform::String255("ab\x80")));
  EXPECT_TRUE(HasHighChars(platform::String255(platform::latin1("für").view())));
}

}  // namespace
}  // namespace mireld
