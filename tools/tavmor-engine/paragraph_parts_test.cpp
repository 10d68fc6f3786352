#include "tools/tavmor-engine/paragraph_parts.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::host {
namespace {

TEST(PartEndTest, CutsAfterASentenceElseABlankElseACharacter) {
  struct Case {
    const char* text;
    std::size_t limit;
    const char* firstPart;
  };
  const Case cases[] = {
      // fits whole
      {"Ein Satz.", 9, "Ein Satz."},
      {"", 4, ""},
      // after the last sentence within the limit, with its blanks
      {"Eins. Zwei. Drei vier", 14, "Eins. Zwei. "},
      {"Eins!  Zwei drei", 12, "Eins!  "},
      {"Wer? Ich bin es", 12, "Wer? "},
      {"Nun\xE2\x80\xA6 weiter so", 13, "Nun\xE2\x80\xA6 "},
      {"Eins.\r\nZwei drei", 12, "Eins.\r\n"},
      // no sentence end: after the last blank
      {"ein zwei drei vier", 12, "ein zwei "},
      // a number's point is no cut without a blank after it
      {"ab 3.5 cd ef", 7, "ab 3.5 "},
      // one long word: at a character boundary, never inside a letter
      {"abcdefgh", 5, "abcde"},
      {"\xD0\xB4\xD0\xBE\xD0\xBC\xD0\xB0", 5, "\xD0\xB4\xD0\xBE"},
      {"a\xE2\x80\xA6xyz", 3, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    EXPECT_EQ(text.substr(0, PartEnd(text, c.limit)), c.firstPart);
  }
}

TEST(PartEndTest, PartsOfALongParagraphHoldAllOfItInOrder) {
  std::string paragraph;
  for (int i = 0; paragraph.size() < 3 * kLongestStreamPart; ++i) paragraph += "Der Mann liest " + std::to_string(i) + ". ";
  std::string joined;
  std::size_t parts = 0;
  for (std::string_view rest = paragraph; !rest.empty(); ++parts) {
    const std::size_t end = PartEnd(rest, kLongestStreamPart);
    ASSERT_GT(end, 0u);
    ASSERT_LE(end, kLongestStreamPart);
    EXPECT_TRUE(end == rest.size() || rest.substr(0, end).ends_with(". "));
    joined += rest.substr(0, end);
    rest.remove_prefix(end);
  }
  EXPECT_EQ(joined, paragraph);
  EXPECT_EQ(parts, 4u);
}

}  // namespace
}  // namespace engine::host
