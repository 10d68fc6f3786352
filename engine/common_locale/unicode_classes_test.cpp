/*
 * Tests the Unicode class predicates and the mirror lookup with spot checks around class edges,
 * plus sweeps over the whole plane that check how the functions relate rather than single values.
 */
#include "engine/common_locale/unicode_classes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ClassCase {
  int ch;
  bool expected;
};

// Runs one predicate over its cases; a failure names the predicate and the code point in hex.
void ExpectClass(bool (*test)(int), const char* name, std::initializer_list<ClassCase> cases) {
  for (const ClassCase& c : cases) {
    EXPECT_EQ(test(c.ch), c.expected) << name << " U+" << std::hex << c.ch;
  }
}

TEST(UnicodeClassesTest, Letters) {
  // 0x10041 is read by its low 16 bits as 'A', and -1 as 0xFFFF.
  ExpectClass(UniIsAlpha, "alpha",
              {{'A', true}, {'z', true}, {'@', false}, {0x00AA, false}, {0x00B5, false}, {0x00D7, false},
               {0x00FF, true}, {0x0100, true}, {0x0345, true}, {0x0640, false}, {0x0B82, true}, {0x17D7, false},
               {0x2160, true}, {0x3005, false}, {0x3007, true}, {0x4E00, true}, {0x9FA5, true}, {0x9FA6, false},
               {0xD800, false}, {0xE000, false}, {0xFFDC, true}, {0xFFDD, false}, {0x10041, true}, {-1, false}});
}

TEST(UnicodeClassesTest, Digits) {
  ExpectClass(UniIsDigit, "digit",
              {{'0', true}, {'9', true}, {'a', false}, {0x00B2, true}, {0x00B9, true}, {0x00BC, false},
               {0x0BE6, false}, {0x0BE7, true}, {0x1371, true}, {0x1372, false}, {0xFF10, true}, {0x2070, false}});
}

TEST(UnicodeClassesTest, Space) {
  ExpectClass(UniIsSpace, "space",
              {{'\t', true}, {'\r', true}, {' ', true}, {0x001C, false}, {0x0085, false}, {0x00A0, true},
               {0x200B, true}, {0x200C, false}, {0x205F, false}, {0x3000, true}, {0xFEFF, false}});
}

TEST(UnicodeClassesTest, Control) {
  ExpectClass(UniIsCntrl, "cntrl",
              {{0x0000, true}, {0x001F, true}, {' ', false}, {0x0085, true}, {0x00A0, false}, {0x200E, true},
               {0x2060, false}, {0xFEFF, true}, {0xFFFB, true}, {0xFFFC, false}});
}

TEST(UnicodeClassesTest, Punctuation) {
  ExpectClass(UniIsPunct, "punct",
              {{'$', true}, {'~', true}, {'A', false}, {0x00A0, false}, {0x00AD, true}, {0x00B2, true},
               {0x00D7, true}, {0x2044, false}, {0x2212, false}, {0x17D7, true}, {0xFF04, false}, {0xFF05, true},
               {0xFF65, true}, {0xFF66, false}});
}

TEST(UnicodeClassesTest, AlnumIsLetterOrDigitOverThePlane) {
  // All 65536 units: alnum must equal alpha or digit, and no unit may be both; ASSERT stops at the
  // first failure rather than flooding the log.
  for (int ch = 0; ch <= 0xFFFF; ++ch) {
    ASSERT_EQ(UniIsAlnum(ch), UniIsAlpha(ch) || UniIsDigit(ch)) << std::hex << ch;
    ASSERT_FALSE(UniIsAlpha(ch) && UniIsDigit(ch)) << std::hex << ch;
  }
}

TEST(UnicodeClassesTest, MirrorPartners) {
  struct Case {
    int ch;
    bool found;
    char16_t partner;
  } cases[] = {{'(', true, u')'},     {')', true, u'('},        {'<', true, u'>'},        {0x2215, true, 0x29F5},
               {0x2A2D, true, 0x2A2E}, {0x2A2E, true, 0x2A2D},   {0xFF63, true, 0xFF62},   {0x2201, false, 0},
               {'a', false, 0},        {0xFFFF, false, 0},       {0x10028, true, u')'}};
  // 0x10028 behaves as '(' by the low-16-bit rule.
  for (const Case& c : cases) {
    // Preset to '#' to check that a miss leaves it unchanged.
    char16_t partner = u'#';
    EXPECT_EQ(UniMirrorChar(c.ch, &partner), c.found) << std::hex << c.ch;
    EXPECT_EQ(partner, c.found ? c.partner : u'#') << std::hex << c.ch;
    // A null partner pointer must not change the answer.
    EXPECT_EQ(UniMirrorChar(c.ch, nullptr), c.found);
  }
}

TEST(UnicodeClassesTest, EveryMirrorPairGoesBothWays) {
  int pairs = 0;
  for (int ch = 0; ch <= 0xFFFF; ++ch) {
    char16_t partner = 0;
    if (!UniMirrorChar(ch, &partner)) continue;
    ++pairs;
    char16_t back = 0;
    // Each partner must lead back to the unit it came from.
    ASSERT_TRUE(UniMirrorChar(partner, &back)) << std::hex << ch;
    EXPECT_EQ(back, ch) << std::hex << ch;
  }
  // Pins the number of units with a partner, so a pair added to or lost from the table shows up.
  EXPECT_EQ(pairs, 318);
}

}  // namespace
}  // namespace engine
