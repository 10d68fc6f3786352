/*
 * Table-driven tests of the string helpers. Each row names an input and the expected result, and
 * SCOPED_TRACE labels a failure with its input. The cases probe the edges the helpers define:
 * ASCII-only folding, empty and too-short inputs, saturation at the 32-bit limits, and where
 * pieces, matches and placeholders start and end. Wide and narrow variants share a table by
 * narrowing each code unit to char.
 */
#include "engine/common/string_utilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(StringUtilities, MakeLowerChangesOnlyAsciiCapitals) {
  // Ä, ß and Ж lie outside A to Z and survive. @ and [ sit just before A and just after Z, so they
  // catch a range that is off by one.
  std::u16string wide = u"\u00C4BC Straße \u0416Z@[";
  MakeLowerWide(wide);
  EXPECT_EQ(wide, u"\u00C4bc straße \u0416z@[");
  // The byte 0xC4 and ` (just before a) show that the narrow version also changes nothing outside
  // A to Z.
  std::string narrow = "\xC4" "BC Z@[`";
  MakeLower(narrow);
  EXPECT_EQ(narrow, "\xC4" "bc z@[`");
}

TEST(StringUtilities, MakeLowerLettersFoldsGermanAndRussianCapitals) {
  struct Case {
    std::u16string text;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"\u00D6L \u00C4PFEL \u00DCBUNG Stra\u00DFe", u"\u00F6l \u00E4pfel \u00FCbung stra\u00DFe"},
      {u"\u041C\u041E\u0421\u041A\u0412\u0410 \u042F \u0401\u0416", u"\u043C\u043E\u0441\u043A\u0432\u0430 \u044F \u0451\u0436"},
      // Not letters: the sign of multiplication, ß, and what lies beside the alphabets.
      {u"\u00D7 \u00DF \u00BF @[ \u0430\u0450", u"\u00D7 \u00DF \u00BF @[ \u0430\u0450"},
  };
  for (const Case& c : cases) {
    std::u16string text = c.text;
    MakeLowerLetters(text);
    EXPECT_TRUE(text == c.expected) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(StringUtilities, WideToInt) {
  struct Case {
    std::u16string text;
    std::int32_t expected;
  };
  // 2147483647 is the largest int32. The rows at it and at -2147483648 must come back exact, and
  // the rows one past each limit must saturate. - 1 gives 0 because no blank may sit between the
  // sign and the digits.
  const Case cases[] = {
      {u"", 0},
      {u" 42x", 42},
      {u"-7", -7},
      {u"+15", 15},
      {u"\t\n 3", 3},
      {u"x1", 0},
      {u"- 1", 0},
      {u"00012", 12},
      {u"2147483647", 2147483647},
      {u"2147483648", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"-2147483649", -2147483647 - 1},
      {u"99999999999999999999999", 2147483647},
      {u"\uFF11", 0},  // only ASCII digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(WideToInt(c.text), c.expected);
  }
}

TEST(StringUtilities, EqualNoCase) {
  struct Case {
    std::u16string a, b;
    int n;
    bool equal;   // EqualNoCaseW
    bool equalN;  // EqualNoCaseNW with n
  };
  // Ä against ä is unequal because only A to Z fold. [ and { also differ by 0x20 but are not
  // letters. With n of 0, x and y count as equal.
  const Case cases[] = {
      {u"Hallo", u"hALLO", 5, true, true},
      {u"Hallo", u"Hallo Welt", 5, false, true},
      {u"ab", u"ab", 5, true, false},  // shorter than n
      {u"ab", u"abc", 3, false, false},
      {u"\u00C4", u"\u00E4", 1, false, false},
      {u"", u"", 0, true, true},
      {u"x", u"y", 0, false, true},
      {u"[", u"{", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.a) + " " + testing::PrintToString(c.b));
    EXPECT_EQ(EqualNoCaseW(c.a, c.b), c.equal);
    EXPECT_EQ(EqualNoCaseNW(c.a, c.b, c.n), c.equalN);
    // Narrowing keeps each unit's low byte, so the Ä row becomes the bytes 0xC4 and 0xE4 and stays
    // unequal in the narrow functions too.
    std::string a(c.a.begin(), c.a.end()), b(c.b.begin(), c.b.end());
    EXPECT_EQ(EqualNoCase(a, b), c.equal);
    EXPECT_EQ(EqualNoCaseN(a, b, c.n), c.equalN);
  }
  // A negative count is unequal even for identical strings.
  EXPECT_FALSE(EqualNoCaseNW(u"a", u"a", -1));
}

TEST(StringUtilities, StartsWithAndUnicodePages) {
  EXPECT_TRUE(StartsWith("Bad Inputs", "Bad"));
  // Every text starts with the empty prefix.
  EXPECT_TRUE(StartsWith("Bad", ""));
  EXPECT_FALSE(StartsWith("Bad", "bad"));
  EXPECT_FALSE(StartsWith("Ba", "Bad"));
  EXPECT_TRUE(StartsWithNoCase("Bad Inputs", "bAD"));
  EXPECT_FALSE(StartsWithNoCase("Ba", "bad"));
  EXPECT_TRUE(IsUnicodeCodePage(1200));
  EXPECT_TRUE(IsUnicodeCodePage(1201));
  EXPECT_FALSE(IsUnicodeCodePage(65001));
  EXPECT_FALSE(IsUnicodeCodePage(1252));
}

TEST(StringUtilities, NormalizeLineBreaks) {
  struct Case {
    std::u16string text, expected;
  };
  // CR CR LF yields two breaks and the trailing LF a third. LF CR stays two because only CR LF
  // merges.
  const Case cases[] = {
      {u"a\r\nb\rc", u"a\nb\nc"},
      {u"\r\r\n\n", u"\n\n\n"},
      {u"\n\r", u"\n\n"},
      {u"x\r", u"x\n"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(NormalizeLineBreaks(c.text), c.expected);
  }
}

TEST(StringUtilities, SplitAndTrim) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> expected;
  };
  // In the row " , " both pieces are blank, so nothing survives and the whole text comes back
  // untrimmed.
  const Case cases[] = {
      {u" a , ,b ", {u"a", u"b"}},
      {u"  no separator ", {u"  no separator "}},
      {u"a,", {u"a"}},
      {u",a", {u",a"}},  // nothing before the last separator: the whole text
      {u" , ", {u" , "}},
      {u"x\t, y", {u"x\t", u"y"}},  // only blanks are trimmed
      {u"", {u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(SplitAndTrim(c.text, u','), c.expected);
  }
}

TEST(StringUtilities, FindNoCase) {
  struct Case {
    std::string text, pattern;
    int expected;
  };
  const Case cases[] = {
      {"hello world", "WORLD", 6}, {"Hello", "hello", 0}, {"abc", "", -1},
      {"", "a", -1},               {"ab", "abc", -1},     {"a[b", "{", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.pattern);
    EXPECT_EQ(FindNoCase(c.text, c.pattern), c.expected);
    EXPECT_EQ(FindNoCase(std::u16string(c.text.begin(), c.text.end()),
                         std::u16string(c.pattern.begin(), c.pattern.end())),
              c.expected);
  }
  // A match far into a longer text is still found at its exact index, for both an even and an odd
  // length.
  for (std::size_t length : {2000u, 2001u}) {
    std::string text(length, 'x');
    text.replace(1500, 3, "ABC");
    EXPECT_EQ(FindNoCase(text, "abc"), 1500);
  }
}

TEST(StringUtilities, FindOneOf) {
  const char* text = "key=value;rest";
  // = sits at index 3 and ; at index 9, so the pointers land one past them, at text + 4 and text +
  // 10. An empty set matches nothing.
  EXPECT_EQ(FindOneOf(text, ";="), text + 4);
  EXPECT_EQ(FindOneOf(text, ";"), text + 10);
  EXPECT_EQ(FindOneOf(text, "#"), nullptr);
  EXPECT_EQ(FindOneOf("", "a"), nullptr);
  EXPECT_EQ(FindOneOf(text, ""), nullptr);
}

TEST(StringUtilities, FormatPlaceholderMessage) {
  struct Case {
    std::string message;
    std::vector<std::string_view> arguments;
    std::string expected;
  };
  // In the row <1> with two arguments, b is ignored. In cut <, the lone < at the end is replaced
  // by ! even though no digit follows.
  const Case cases[] = {
      {"<1> to <2>", {"German", "Russian"}, "German to Russian"},
      {"<2> to <1>", {"German", "Russian"}, "Russian to German"},
      {"<3> <2> <1>", {"A", "B", "C"}, "B C A"},
      {"File <1> not found.", {"a<2>b"}, "File a<2>b not found."},  // arguments are not scanned
      {"no placeholders", {}, "no placeholders"},
      {"<1> and <2>", {"x"}, "x and <2>"},  // a missing argument leaves its placeholder
      {"cut <", {"!"}, "cut !"},
      {"<1>", {"a", "b"}, "a"},
  };
  EXPECT_EQ(FormatPlaceholderMessage("<1>-<2>", {"a", "b"}), "a-b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(FormatPlaceholderMessage(c.message, c.arguments), c.expected);
  }
}

}  // namespace
}  // namespace engine
