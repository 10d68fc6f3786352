#include "platform/strings/short_string.h"

#include <gtest/gtest.h>

using platform::ShortString;

TEST(ShortString, AssignmentAndConcatenationTruncateAtCapacity) {
  ShortString<5> s = "abcdefgh";
  EXPECT_EQ(s.view(), "abcde");
  s = "ab";
  s += "cdefg";
  EXPECT_EQ(s.view(), "abcde");
  s += 'z';
  EXPECT_EQ(s.size(), 5u);
}

TEST(ShortString, HoldsNulAndComparesUnsigned) {
  ShortString<10> a(std::string_view("a\0b", 3));
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(a[2], '\0');
  ShortString<10> high("\xE0");
  ShortString<10> low("z");
  EXPECT_TRUE(low < high);  // 0xE0 sorts after 'z' as an unsigned byte
  EXPECT_TRUE(ShortString<10>("ab") < ShortString<10>("abc"));
  // The same order where the compiler works it out.
  static_assert(ShortString<10>("z") < ShortString<10>("\xE0"));
  static_assert(ShortString<10>("ab") < ShortString<10>("abc"));
}

TEST(ShortString, PascalCopyDeleteInsertPos) {
  ShortString<10> s = "hello";
  EXPECT_EQ(s.copy(2, 3).view(), "ell");
  EXPECT_EQ(s.copy(4, 99).view(), "lo");
  EXPECT_TRUE(s.copy(0, 2).empty());
  EXPECT_TRUE(s.copy(6, 2).empty());
  EXPECT_EQ(s.pos("ll"), 3u);
  EXPECT_EQ(s.pos("x"), 0u);
  s.erase(2, 2);
  EXPECT_EQ(s.view(), "hlo");
  s.insert("0123456789", 2);  // overflow falls off the end
  EXPECT_EQ(s.view(), "h012345678");
  EXPECT_EQ(s.byte(11), 0);
}

TEST(ShortString, NullCStringIsEmpty) {
  const char* const kNull = nullptr;
  struct Case {
    const char* text;
    std::string_view expected;
  };
  const Case kCases[] = {{kNull, ""}, {"", ""}, {"abc", "abc"}};
  for (const Case& c : kCases) {
    ShortString<5> built(c.text);
    EXPECT_EQ(built.view(), c.expected);
    ShortString<5> assigned = "old";
    assigned = c.text;
    EXPECT_EQ(assigned.view(), c.expected);
    EXPECT_TRUE(assigned == c.text);
  }
}

TEST(ShortString, InsertOfItsOwnText) {
  struct Case {
    std::string_view text;
    std::size_t from, count, at;
    std::string_view expected;
  };
  const Case kCases[] = {
      {"abcdef", 1, 6, 3, "ababcdefcdef"},  // the whole string into its middle
      {"abcdef", 3, 2, 1, "cdabcdef"},      // a later part to the front
      {"abcdef", 2, 1, 2, "abbcdef"},       // a letter doubled
      {"0123456789", 1, 10, 5, "01230123456789456789"},
  };
  for (const Case& c : kCases) {
    ShortString<20> s = c.text;
    s.insert(s.view().substr(c.from - 1, c.count), c.at);
    EXPECT_EQ(s.view(), c.expected) << c.text << " at " << c.at;
  }
  ShortString<10> cut = "abcdef";
  cut.insert(cut.view(), 3);
  EXPECT_EQ(cut.view(), "ababcdefcd");
}

// Index 0 would read the length byte and an index past the length bytes that
// hold no text; where asserts are on, both stop the program, for reading
// and for writing.
TEST(ShortString, IndexOutsideTheTextFailsLoudly) {
#ifdef NDEBUG
  GTEST_SKIP() << "asserts are off in this build";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    std::string_view text;
    std::size_t index;
  };
  const Case kCases[] = {
      {"abc", 0},    // the length byte
      {"abc", 4},    // one past the text, room left
      {"abcde", 6},  // one past a full string: past the storage
      {"", 1},       // any index of the empty string
  };
  for (const Case& c : kCases) {
    const ShortString<5> s = c.text;
    ShortString<5> t = c.text;
    EXPECT_DEATH((void)s[c.index], "") << c.text << "[" << c.index << "]";
    EXPECT_DEATH(t[c.index] = 'x', "") << c.text << "[" << c.index << "]";
  }
  // The last letter and the look one ahead through byte() stay allowed.
  const ShortString<5> s = "abc";
  EXPECT_EQ(s[3], 'c');
  EXPECT_EQ(s.byte(4), 0);
#endif
}
