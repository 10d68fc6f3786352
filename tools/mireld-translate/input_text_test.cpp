#include "tools/mireld-translate/input_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace translate_cli;

struct TextCase {
  std::string bytes;
  const char* refusal;  // part of the message; nullptr: accepted
  std::u16string text;  // what the module gets when accepted
};

template <class Reader>
void ExpectCases(std::initializer_list<TextCase> cases, Reader read) {
  for (const TextCase& c : cases) {
    TextDocument doc;
    const Refusal r = read(c.bytes, doc);
    if (c.refusal) {
      ASSERT_TRUE(r.has_value()) << c.refusal;
      EXPECT_NE(r->find(c.refusal), std::string::npos) << *r;
    } else {
      ASSERT_FALSE(r.has_value()) << *r;
      EXPECT_TRUE(doc.text == c.text) << c.bytes;
    }
  }
}

TEST(ReadUtf8Text, RefusesWhatTheModuleWouldCutOrGarble) {
  ExpectCases({
      // Accepted, line ends made CR LF, a byte-order mark dropped.
      {"Haus\n", nullptr, u"Haus\r\n"},
      {"\xEF\xBB\xBF"
       "Der Mann",
       nullptr, u"Der Mann"},
      {"a\r\nb", nullptr, u"a\r\nb"},
      {"a\rb\r", nullptr, u"a\r\nb\r\n"},  // old Mac line ends
      {"\xD0\xB4\xD0\xBE\xD0\xBC \xF0\x9F\x98\x80", nullptr, u"дом \U0001F600"},
      {"Ende\x1A", nullptr, u"Ende"},  // a final ^Z is an old end-of-file mark
      {"", nullptr, u""},
      // Binary: the module would stop reading there.
      {std::string("ab\0cd", 5), "binary input (a NUL byte at byte offset 2, line 1)", u""},
      {"a\nb\x1A"
       "c",
       "the control character ^Z at byte offset 3, line 2", u""},
      // Not UTF-8, with the offset of the first bad byte.
      {"Stra\xDF"
       "e",
       "not UTF-8 text (byte 0xDF at byte offset 4, line 1)", u""},
      {"ok\n\xC3", "byte 0xC3 at byte offset 3, line 2", u""},
      {"\xC0\xAF", "byte 0xC0 at byte offset 0", u""},          // overlong
      {"\xED\xA0\x80", "byte 0xED at byte offset 0", u""},      // a surrogate
      {"\xF4\x90\x80\x80", "byte 0xF4 at byte offset 0", u""},  // past U+10FFFF
      // UTF-16 given as text.
      {"\xFF\xFEH\0", "use --format utf16", u""},
      {std::string("\0H\0a\0l\0l\0o", 10), "big-endian UTF-16 without a byte-order mark, as it looks, not UTF-8",
       u""},
  }, ReadUtf8Text);
}

TEST(ReadUtf16Text, RefusesWhatTheModuleWouldCutOrGarble) {
  using namespace std::string_literals;
  ExpectCases({
      {"\xFF\xFEH\0a\0\n\0"s, nullptr, u"Ha\r\n"},
      {"H\0a\0"s, nullptr, u"Ha"},
      {"\xFF\xFE=\xD8\0\xDE"s, nullptr, u"\U0001F600"},
      {"\xFE\xFF\0H"s, "big-endian UTF-16", u""},
      {"\0H\0a\x04\x3C"s, "big-endian UTF-16 without a byte-order mark", u""},
      {"H\0a"s, "an odd number of bytes, 3", u""},
      {"\xFF\xFEH\0\0\0a\0"s, "a NUL character at byte offset 4, line 1", u""},
      {"\xFF\xFE\n\0\0\xDC"s, "unpaired surrogate 0xDC00 at byte offset 4, line 2", u""},
      {"\0\xD8" "a\0"s, "unpaired surrogate 0xD800 at byte offset 0", u""},
  }, [](const std::string& bytes, TextDocument& doc) { return ReadUtf16Text(bytes, doc); });
}

TEST(TextOutput, GivesBackTheInputsLineEndsAndMarks) {
  struct Case {
    std::string input;
    std::u16string translation;  // as the module writes it
    std::string output;
  } cases[] = {
      {"a\nb\n", u"x\r\ny", "x\ny\n"},  // LF input: LF output, the final line end kept
      {"a\r\nb", u"x\r\ny", "x\r\ny"},  // CR LF input keeps CR LF, no final line end added
      {"a\n", u"x\r\n", "x\n"},
      {"a\rb\r", u"x\r\ny\r\n", "x\ny\n"},  // bare CR input: Unix line ends out
      {"a", u"x", "x"},
  };
  for (const Case& c : cases) {
    TextDocument doc;
    ASSERT_FALSE(ReadUtf8Text(c.input, doc));
    EXPECT_EQ(EncodeUtf8Output(ToInputLineEnds(c.translation, doc)), c.output) << c.input;
  }
  TextDocument wide;
  ASSERT_FALSE(ReadUtf16Text(std::string("\xFF\xFEH\0", 4), wide));
  EXPECT_EQ(EncodeUtf16Output(u"д", wide.bom), std::string("\xFF\xFE\x34\x04", 4));
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800"), "a\xEF\xBF\xBD");  // a lone surrogate
}

TEST(TextOutput, Utf8OfEveryLengthAndOfLoneSurrogates) {
  const struct {
    std::u16string text;
    std::string utf8;
  } cases[] = {
      {u"", ""},
      {u"a\u007F", "a\x7F"},
      {u"\u00E4\u0434\u07FF", "\xC3\xA4\xD0\xB4\xDF\xBF"},
      {u"\u0800\u2026\uFFFF", "\xE0\xA0\x80\xE2\x80\xA6\xEF\xBF\xBF"},
      {u"\U0001F600x", "\xF0\x9F\x98\x80x"},
      {u"\xDC00" u"a", "\xEF\xBF\xBD" "a"},        // a low surrogate first
      {u"\xD800" "a", "\xEF\xBF\xBD" "a"},      // a high one before no low one
      {u"x\U0001F600\xD83D", "x\xF0\x9F\x98\x80\xEF\xBF\xBD"},  // a pair, then a high one at the end
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8) << c.utf8;
}

}  // namespace
