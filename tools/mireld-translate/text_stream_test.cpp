#include "tools/mireld-translate/text_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace translate_cli;
using namespace std::string_literals;

// Fed in chunks of any size, the decoder gives what it gives the whole input
// at once: the same text, or the same refusal.
TEST(TextDecoder, AnyChunkingGivesTheSameTextOrRefusal) {
  const struct {
    Format format;
    std::string bytes;
  } cases[] = {
      {Format::Text, "Der Mann\r\nliest.\n\nEr \xD0\xB4\xD0\xBE\xD0\xBC \xF0\x9F\x98\x80\r"},
      {Format::Text, "\xEF\xBB\xBF" "ab\rc\r\nd\x1A"},
      {Format::Text, "ab\ncd\xC3"},             // cut at the end
      {Format::Text, "a\nb\x1A" "c"},           // ^Z before the end
      {Format::Text, "ab\0c"s},
      {Format::Text, "\tx\xC3\xA4\xD0\xB4y\xE2\x80\xA6\x7F\xC2\xA0z\n"},  // one, two and three bytes
      {Format::Text, "ab\xC3("},              // a lead byte before ASCII
      {Format::Text, "ab\xC0\x80"},           // an overlong NUL
      {Format::Utf16, "\xFF\xFEH\0\r\0\n\0=\xD8\0\xDE"s},
      {Format::Utf16, "H\0\n\0\0\xDC"s},
      {Format::Utf16, "H\0a"s},                 // odd
      {Format::Utf16, "a\0=\xD8"s},             // a high surrogate at the end
  };
  for (const auto& c : cases) {
    TextDecoder whole(c.format);
    std::u16string expected;
    Refusal expected_refusal = whole.Feed(c.bytes, expected);
    if (!expected_refusal) expected_refusal = whole.Finish(expected);
    for (std::size_t size = 1; size <= 4; ++size) {
      TextDecoder parts(c.format);
      std::u16string text;
      Refusal refusal;
      for (std::size_t at = 0; at < c.bytes.size() && !refusal; at += size) {
        refusal = parts.Feed(std::string_view(c.bytes).substr(at, size), text);
      }
      if (!refusal) refusal = parts.Finish(text);
      EXPECT_EQ(refusal, expected_refusal) << c.bytes << " in chunks of " << size;
      if (!refusal) {
        EXPECT_TRUE(text == expected) << c.bytes << " in chunks of " << size;
        EXPECT_EQ(parts.crlf(), whole.crlf());
        EXPECT_EQ(parts.final_line_end(), whole.final_line_end());
      }
    }
  }
}

TEST(TextCuts, ParagraphsEndBeforeTheirBlankLines) {
  const struct {
    std::u16string text;
    std::size_t end;
  } cases[] = {
      {u"A\r\n\r\nB", 1},
      {u"A\r\n \t\r\nB\r\n\r\n\r\nC", 8},
      {u"A\r\n\r\n", 1},
      {u"A\r\nB\r\n", std::u16string::npos},  // one line end joins lines
      {u"\r\n\r\nA", std::u16string::npos},  // blank lines before the text are not a paragraph's end
      {u"", std::u16string::npos},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastParagraphEnd(c.text), c.end) << c.text.size();
  }
}

TEST(TextCuts, ALongTextIsCutAtASentenceEndElseAtWhiteSpace) {
  const struct {
    std::u16string text;
    std::size_t end, next;
  } cases[] = {
      {u"Eins. Zwei! Drei und vier", 11, 12},
      {u"Eins.\r\n  Zwei und", 5, 9},
      {u"Eins. Zwei drei. ", 5, 6},  // the blank at the end may go on
      {u"eins zwei drei", 9, 10},
      {u"abcdef", 5, 5},
      {u"abcd\xD83D\xDE00", 4, 4},  // no surrogate pair split
  };
  for (const auto& c : cases) {
    const LongCut cut = LongTextCut(c.text);
    EXPECT_EQ(cut.end, c.end) << c.text.size();
    EXPECT_EQ(cut.next, c.next) << c.text.size();
  }
}

}  // namespace
