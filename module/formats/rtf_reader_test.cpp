#include "module/formats/rtf_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/formats/format_test_support.h"
#include "module/formats/rtf_driver.h"
#include "module/formats/rtf_writer.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"

namespace mireld {
namespace {

using format_test::InputStream;
using format_test::OutputStream;

std::string Shown(std::uint8_t b) {
  if (b >= 32 && b < 128) return std::string(1, static_cast<char>(b));
  char hex[8];
  // The doubled percent prints a literal '%', so byte 0xe4 shows as "%e4".
  std::snprintf(hex, sizeof hex, "%%%02x", b);
  return hex;
}

// Items as [data] for kinds from 32 on (the kind byte is the data's first
// byte), [k:payload] for the small kinds; bytes outside ASCII as %xx.
std::string Render(TTokenItem* items) {
  std::string s;
  for (TTokenItem* i = items; i != nullptr; i = i->Next) {
    s += '[';
    // Here the kind is the data's first byte, so kRtfControl (92) shows as a backslash, giving
    // "[\b ]".
    if (i->Kind >= 32) {
      s += static_cast<char>(i->Kind);
    } else {
      s += std::to_string(i->Kind) + ":";
    }
    for (std::size_t k = 0; k < i->PayloadSize(); ++k) s += Shown(i->Payload()[k]);
    s += ']';
  }
  // The list is freed here, so each list can be rendered only once.
  FreeItemList(items);
  return s;
}

bool IsWordChar(std::uint8_t c) {
  // Bytes from 0x80 on count as word characters, so a decoded \'e4 starts a word and calls the
  // new-word hook.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' || c >= 0x80;
}

// Reads the way the text driver does: items at each ItemMark, the new-word
// hook at each word's first character. 26 shows as '#'; reading stops at the
// end of the document.
std::string ReadRtf(const std::string& input, bool ansi = false, bool russian = false) {
  Context cx;
  InputStream in(input);
  OutputStream out;
  cx.sentence.Source = &SourceLanguageOf(russian);
  EXPECT_EQ(RtfDriver(cx, &in, &out, 0), 0);
  auto& reader = static_cast<RtfReader&>(*cx.Format.Reader);
  // Set after the driver has built the reader and before the first read; the ansi cases need it to
  // turn \'93 and \'94 into quote items.
  reader.State().QuotesFromHighBytes = ansi ? 1 : 0;
  std::string s;
  bool inWord = false;
  // The guard ends the loop even if the end of the document is never flagged.
  for (int guard = 0; guard < 1000000; ++guard) {
    const std::uint8_t c = reader.ReadChar();
    if (c == ItemMark) {
      s += Render(TakePendingItems(cx.Format));
      continue;
    }
    if (c == 26) {
      s += '#';
      inWord = false;
      // A 26 also ends texts inside the document (before "[2:par ]", say), so only EndOfDocument
      // stops the reading.
      if (reader.State().EndOfDocument != 0) break;
      continue;
    }
    const bool wordChar = IsWordChar(c);
    if (wordChar && !inWord) {
      TTokenItem* items = nullptr;
      reader.NewWord(items);
      if (items != nullptr) s += "<" + Render(items) + ">";
    }
    inWord = wordChar;
    s += Shown(c);
  }
  // Items still pending after the last 26 are added to the result so that they are shown and
  // freed.
  s += Render(TakePendingItems(cx.Format));
  DisposeCurWriter(cx, false);
  return s;
}

struct ReadCase {
  std::string input;
  std::string expected;
  bool ansi = false;
  bool russian = false;
};

std::vector<ReadCase> ReadCases() {
  // 300 letters are more than kMaxRtfToken, so the control item keeps the first 255 and the other
  // 45 are read as text.
  const std::string longName(300, 'a');
  return {
      {"{\\b bold}", "[{][\\b ]bold[}]#"},
      {"\\'e4\\'E4\\'41", "%e4%e4A#"},
      {"\\'93Wort\\'94 x", "[3:%93]<[4:%93]>'Wort[3:%94]' <[4:%94]>x#", true},
      {"\\'93Wort", "%93Wort#"},
      {"\\u1076?x", "%e4x#"},
      {"\\uc0\\u1076?", "[\\uc0]%e4?#"},
      {"\\u-3913?.", "_.#"},
      {"\\u1076\\'3f x", "%e4 x#"},
      {"\\u x", "[\\uc0][\\u ]#"},
      {"\\u99999999999 ?x", "_x#"},
      {"a\\par b", "a#[2:par ]b#"},
      {"a\\pard b", "a[\\pard ]b#"},
      {"a\\line b", "a[\\line ] b#"},
      {"\\\r\nx", "#[2:%0d]x#"},
      {"{\\*\\generator Foo;}x", "[{][\\*][\\generator Foo;}]x#"},
      {"{\\pict\\bin3 }{x}q", "[{][\\pict][\\bin3 }{x}]q#"},
      {"{\\pict ab\\}c\\\\}q", "[{][\\pict ][ab\\}c\\\\}]q#"},
      {"{\\*\x01" "ab}c", "[{][\\*][0:%01ab}]c#"},
      {"\\bin2 {}z", "[\\bin2 {}]z#"},
      {"\\bin99 ab", "[\\bin99 ab]#"},
      {"x{\\footnote note}", "x[{][1:footnote ][note}]#"},
      {"x\\tc y}", "x[1:tc ][y}]#"},
      {"\\lang1031 x\\langnp1033\\lang1036 y", "[\\lang1049 ]x[\\langnp1049 ][\\lang1036 ]y#"},
      {"\\lang1049 x\\lang1031 y", "[\\lang1031 ]x[\\lang1031 ]y#", false, true},
      {"\\langfoo x", "[\\langfoo ]x#"},
      {"a\\~b\\_c\\-d\\\\e\\{f", "a b-cd\\e{f#"},
      {std::string("ab\0cd", 5), "ab#"},
      {"a\\emdash b", "a-[5:m]b#"},
      {"a\\'96b", "a-[5:%96]b#", true},
      {"it\\rquote s \\ldblquote x", "it[3:%03]'s [3:%02]<[4:%02]>'x#"},
      {"\"a\"", "[3:\"]<[4:\"]>'a[3:\"]'#"},
      {"a\r\nb", "ab#"},
      {"ab\\'4", "ab#"},
      {"ab\\'", "ab#"},
      {"ab\\", "ab#"},
      {"}}}a{{", "[}][}][}]a[{][{]#"},
      {"\\fs99999999999999999999999 x", "[\\fs99999999999999999999999 ]x#"},
      {"\\" + longName + " x", "[\\" + longName.substr(0, kMaxRtfToken) + "]" + longName.substr(kMaxRtfToken) + " x#"},
  };
}

TEST(RtfReaderTest, CharactersAndItems) {
  for (const ReadCase& c : ReadCases()) {
    EXPECT_EQ(ReadRtf(c.input, c.ansi, c.russian), c.expected) << c.input;
  }
}

TEST(RtfReaderTest, ResultsDoNotDependOnBufferBoundaries) {
  for (const ReadCase& c : ReadCases()) {
    // Padding from kInBufSize-20 to kInBufSize-1 blanks puts the input's start in the last 20
    // bytes of the first buffer, so escapes, \bin data and long control words straddle a refill;
    // each blank reads back as one character, so substr(pad) strips them.
    for (std::size_t pad = kInBufSize - 20; pad < kInBufSize; ++pad) {
      std::string got = ReadRtf(std::string(pad, ' ') + c.input, c.ansi, c.russian);
      ASSERT_GE(got.size(), pad);
      EXPECT_EQ(got.substr(pad), c.expected) << c.input << " after " << pad << " blanks";
    }
  }
}

TEST(RtfReaderTest, DeepNestingAndUcValuesAreRestoredAtEveryDepth) {
  const int depth = 100000;
  std::string input = "\\uc2";
  for (int i = 0; i < depth; ++i) input += i == 300 ? "{\\uc0" : "{";
  input += "x";
  input += std::string(depth - 301, '}');
  input += "\\u1076?";  // uc 0 here: nothing skipped
  input += std::string(301, '}');
  input += "\\u1076??y";  // uc 2 again
  std::string got = ReadRtf(input);
  EXPECT_EQ(got.substr(got.size() - 5), "%e4y#");
  EXPECT_NE(got.find("x[}]"), std::string::npos);
  EXPECT_NE(got.find("%e4?"), std::string::npos);
}

TEST(RtfReaderTest, ItemNamesNumbersAndSpecials) {
  TTokenItem* item = NewTextItem(kRtfControl, "fcharset204 ");
  EXPECT_EQ(ItemName(item), "fcharset");
  // Index 8 is just past the eight letters of "fcharset"; below, 99999 saturates to 65535.
  EXPECT_EQ(ItemNumber(item, 8), 204);
  FreeTokenItem(item);
  item = NewTextItem(kRtfControl, "f99999");
  EXPECT_EQ(ItemNumber(item, 1), 65535);
  FreeTokenItem(item);
  EXPECT_EQ(FindRtfSpecial("abc"), 0u);
  EXPECT_EQ(FindRtfSpecial("a{b"), 2u);
  EXPECT_EQ(FindRtfSpecial("ab\\"), 3u);
}

}  // namespace
}  // namespace mireld
