/*
 * Tests the scrambler from the single mixing steps upward. The tests cover each step against
 * hand-worked strings, a known scramble with permutation-only settings, round trips over many
 * lengths and settings, short texts and a zero checksum, the checksum arithmetic, the bit
 * rotations and bounds checking in SwapChars. Step pointers let one table drive the one-argument
 * steps and, through the two wrappers, both InterleaveHalves orders.
 */
#include "engine/server/text_scrambler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Step = void (*)(std::u16string&);

void Ascending(std::u16string& text) { InterleaveHalves(text, true); }
void Descending(std::u16string& text) { InterleaveHalves(text, false); }

TEST(TextScramblerTest, MixingStepsMoveTheDocumentedUnits) {
  struct Case {
    const char* name;
    Step step;
    std::u16string input;
    std::u16string expected;
  };
  // "halves, even keeps two": with six units k is 2, so 0↔3 and 1↔4 give "decabf". "interleave
  // ascending" swaps (0,1), (1,3), (2,5) in turn, giving "bacdef", "bdcaef", "bdfaec".
  const std::vector<Case> cases = {
      {"pairs, odd", SwapAdjacentPairs, u"abcdefg", u"badcefg"},
      {"pairs, even", SwapAdjacentPairs, u"abcdef", u"badcef"},
      {"pairs, one unit", SwapAdjacentPairs, u"a", u"a"},
      {"pairs, empty", SwapAdjacentPairs, u"", u""},
      {"halves, odd keeps the middle", SwapHalves, u"abcdefg", u"efgdabc"},
      {"halves, even keeps two", SwapHalves, u"abcdef", u"decabf"},
      {"halves, two units", SwapHalves, u"ab", u"ab"},
      {"halves, empty", SwapHalves, u"", u""},
      {"interleave ascending", Ascending, u"abcdef", u"bdfaec"},
      {"interleave descending", Descending, u"abcdef", u"dafbec"},
      {"interleave, one unit", Ascending, u"a", u"a"},
  };
  for (const Case& c : cases) {
    std::u16string text = c.input;
    c.step(text);
    EXPECT_EQ(text, c.expected) << c.name;
  }
}

TEST(TextScramblerTest, KnownScrambleWithPlainSettings) {
  // "abcd": pairs -> "bacd", halves -> "cabd", interleave -> "dcba", then
  // every unit plus the checksum 394 and the checksum appended.
  const ScramblerSettings settings{65521, 0, 0};
  std::u16string text = u"abcd";
  ScrambleText(text, settings);
  EXPECT_EQ(text, (std::u16string{u'd' + 394, u'c' + 394, u'b' + 394, u'a' + 394, 394}));
  UnscrambleText(text, settings);
  EXPECT_EQ(text, u"abcd");
}

TEST(TextScramblerTest, UnscrambleUndoesScrambleForEveryLength) {
  // The second alphabet holds the extreme values and lone surrogates, which the scrambler treats
  // as ordinary numbers.
  const std::vector<char16_t> alphabets[] = {
      {u'a', u'b', u'c', u'd', u'e', u'f', u'g'},
      {0xFFFF, 0xFFFE, 0x0000, 0x0001, 0xD800, 0xDC00},
      {0x0434, 0x043E, 0x043C, 0x00FC, 0x0020},
  };
  // The defaults; a small modulus with one extra round and a shift of 0xFFFF that wraps nearly
  // every unit; and modulus 65536, whose remainders reach the top code unit.
  const ScramblerSettings settingsList[] = {kDefaultScramblerSettings, {7, 1, 0xFFFF}, {65536, 0, 1}};
  for (const ScramblerSettings& settings : settingsList) {
    for (const auto& alphabet : alphabets) {
      for (std::size_t length = 0; length <= 40; ++length) {
        std::u16string original;
        // The index formula spreads the alphabet differently at each length; lengths 0 to 40 cover
        // both parities and the one-unit case, where mixing moves nothing.
        for (std::size_t i = 0; i < length; ++i) original += alphabet[(i * 5 + length) % alphabet.size()];
        std::u16string text = original;
        ScrambleText(text, settings);
        EXPECT_EQ(text.size(), length == 0 ? 0 : length + 1);
        UnscrambleText(text, settings);
        EXPECT_EQ(text, original) << "length " << length << " modulus " << settings.checksumModulus;
      }
    }
  }
}

TEST(TextScramblerTest, ShortTextsAndTheChecksumUnit) {
  const std::uint16_t shift = kDefaultScramblerSettings.shiftAmount;
  const std::uint32_t modulus = kDefaultScramblerSettings.checksumModulus;

  std::u16string one = u"x";
  ScrambleText(one);
  // With one unit the mixing steps change nothing and the checksum is 'x' itself, so the unit
  // becomes 2·'x' and the appended checksum is 'x', each then plus the shift.
  EXPECT_EQ(one, (std::u16string{static_cast<char16_t>(2 * u'x' + shift), static_cast<char16_t>(u'x' + shift)}));

  // Units summing to the modulus give checksum 0; the unit near the top wraps.
  const std::u16string multiple{static_cast<char16_t>(modulus)};
  EXPECT_EQ(ScrambleChecksum(multiple), 0u);
  std::u16string text = multiple;
  ScrambleText(text);
  EXPECT_EQ(text, (std::u16string{static_cast<char16_t>(modulus + shift), static_cast<char16_t>(shift)}));
  UnscrambleText(text);
  EXPECT_EQ(text, multiple);

  std::u16string lone = u"q";
  // A single unit cannot be scrambled output, so it is returned as it is.
  UnscrambleText(lone);
  EXPECT_EQ(lone, u"q");
  std::u16string empty;
  UnscrambleText(empty);
  EXPECT_EQ(empty, u"");
}

TEST(TextScramblerTest, ChecksumWrapsAtThirtyTwoBitsBeforeTheModulus) {
  // 97 + 98 + 99 = 294, below 1000; 3 × 0xFFFF = 196605, which leaves 42 after taking away 3 ×
  // 65521.
  EXPECT_EQ(ScrambleChecksum(u"abc", {1000, 0, 0}), (97u + 98u + 99u) % 1000u);
  EXPECT_EQ(ScrambleChecksum(std::u16string(3, char16_t{0xFFFF})), (3u * 0xFFFFu) % 65521u);
}

TEST(TextScramblerTest, Rotations) {
  struct Case {
    std::uint32_t (*rotate)(std::uint32_t, bool, unsigned);
    std::uint32_t value;
    bool left;
    unsigned count;
    std::uint32_t expected;
  };
  // Left by 15 within 16 bits equals right by 1; a count of 0 returns the value unchanged; 0x12
  // rotated by 4 within 8 bits swaps its nibbles to 0x21.
  const Case cases[] = {
      {RotateBits16, 1, true, 15, 0x8000},
      {RotateBits16, 1, false, 1, 0x8000},
      {RotateBits16, 0x8001, true, 1, 0x0003},
      {RotateBits16, 0x1234, true, 0, 0x1234},
      {RotateBits8, 0x81, true, 1, 0x03},
      {RotateBits8, 0x01, false, 1, 0x80},
      {RotateBits8, 0x12, true, 4, 0x21},
      {RotateBits32, 0x80000001u, true, 1, 0x00000003u},
      {RotateBits32, 1, false, 1, 0x80000000u},
      {RotateBits32, 0x12345678u, true, 8, 0x34567812u},
      {RotateBits32, 0x12345678u, false, 0, 0x12345678u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rotate(c.value, c.left, c.count), c.expected) << std::hex << c.value << " by " << c.count;
  }
}

TEST(TextScramblerTest, SwapCharsRefusesIndexesOutsideTheText) {
  std::u16string text = u"ab";
  SwapChars(text, 0, 1);
  EXPECT_EQ(text, u"ba");
  // at() reports index 2 of a two-unit text as std::out_of_range instead of reaching past the end.
  EXPECT_THROW(SwapChars(text, 0, 2), std::out_of_range);
}

}  // namespace
}  // namespace engine
