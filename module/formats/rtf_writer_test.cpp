/*
 * Checks TRtfWriter by replaying tables of WriteWord and WriteItems calls and comparing the exact
 * bytes it writes. It also reads the output through the testkit readers, both Unicode-aware and
 * code-page-only, and checks the text they see. Each case builds a fresh Context and writer, so
 * spacing, group and quote state never carries over from one case to the next.
 */
#include "module/formats/rtf_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/formats/format_test_support.h"
#include "module/formats/rtf_reader.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "testkit/rtf_text.h"

namespace mireld {
namespace {

using format_test::OutputStream;

using ItemSpec = std::vector<std::pair<std::uint8_t, std::string>>;

// Links the items in spec order; an empty spec gives null, so the word then has no items.
TTokenItem* MakeItems(const ItemSpec& spec) {
  TTokenItem* list = nullptr;
  for (const auto& [kind, payload] : spec) AppendItem(list, NewTextItem(kind, payload));
  return list;
}

// A word with its items and flags; an empty word with flags 0 writes only the
// items.
struct Call {
  std::string word;
  std::uint16_t flags = 4;
  ItemSpec items;
};

struct WriteCase {
  std::string name;
  std::vector<Call> calls;
  std::string expected;
  std::uint16_t options = 0;
  bool russian = false;
};

// The source language decides both the language the marks name and which code page the escapes
// use. QuoteChars are cleared because WriteWord reads them before any item sets them. Flush is
// needed before the text is read.
std::string Write(const WriteCase& c) {
  Context cx;
  cx.sentence.Source = &SourceLanguageOf(c.russian);
  cx.Format.QuoteChars[0] = cx.Format.QuoteChars[1] = 0;
  OutputStream out;
  TRtfWriter writer(cx, &out, c.options);
  for (const Call& call : c.calls) {
    if (call.word.empty() && call.flags == 0) {
      writer.WriteItems(MakeItems(call.items));
    } else {
      writer.WriteWord(call.word, MakeItems(call.items), call.flags);
    }
  }
  writer.Flush();
  return out.Text();
}

TEST(RtfWriterTest, WordsEscapesQuotesAndGroups) {
  const std::string dom = "\xE4\xEE\xEC";  // Russian word, Windows-1251
  const std::string baer = "B\xE4r";       // German word, Latin-1
  // Flags traced through WriteWord: 4 starts a form, 1 marks it untranslated (5), 2 opens a group,
  // 8 closes it, and 32 marks a Latin alternative. Options 0x0202 select field alternatives with
  // strike-through, 0x0011 asterisk markup in font mode 1, 0x0020 font mode 2, and 0x1000 raw high
  // bytes.
  const std::vector<WriteCase> cases = {
      {"spacing", {{"Das"}, {"("}, {"Haus"}, {")"}, {"."}}, "Das (Haus)."},
      {"untranslated German word in Russian output",
       {{baer, 5}},
       "{\\lang1031\\langnp1031 {\\uc1 B\\u228 \\'e4r}}"},
      {"translated Russian word", {{dom}}, "\\u1076 \\'e4\\u1086 \\'ee\\u1084 \\'ec"},
      {"translated German word", {{baer}}, "B\\u228 \\'e4r", 0, true},
      {"untranslated Russian word in German output",
       {{dom, 5}},
       "{\\lang1049\\langnp1049 {\\uc1 \\u1076 \\'e4\\u1086 \\'ee\\u1084 \\'ec}}",
       0,
       true},
      {"reserved characters", {{"a{b\\c}"}}, "a\\{b\\\\c\\}"},
      {"quote bytes restored, one blank after",
       {{"'Haus'", 4, {{kRtfQuoteWord, "\x93"}, {kRtfQuoteHere, "\x94"}}}, {"und"}},
       "\\u8220 \\'93Haus\\u8221 \\'94 und"},
      {"quote control words restored",
       {{"'Haus'", 4, {{kRtfQuoteWord, "\x02"}, {kRtfQuoteHere, "\x04"}}}},
       "\\ldblquote Haus\\rdblquote "},
      {"apostrophe without quote items stays", {{"Hans'"}}, "Hans'"},
      {"bracket alternatives",
       {{"Haus", 4 | 16}, {"", 2}, {"dom", 4}, {"zdanie", 4}, {"ist", 0}, {"Bau", 4 | 8}, {"gut"}},
       "Haus[dom|zdanie ist|Bau] gut"},
      {"field alternatives",
       {{"Haus", 4 | 16}, {"dom", 6}, {"zdanie", 4 | 8}},
       "Haus{\\field{\\fldinst  MACROBUTTON TrVar{\\v dom|zdanie} *}}",
       2},
      {"blank before Latin alternatives", {{"", 2}, {"dom", 4 | 32}, {"x", 4 | 8 | 32}}, "[ dom| x]"},
      {"control word delimited from the next word", {{"", 0, {{kRtfControl, "b"}}}, {"x"}}, "\\b x"},
      {"closing brace needs no blank", {{"", 0, {{kRtfControl, "b"}, {kRtfClose, ""}}}, {"x"}}, "\\b}x"},
      {"paragraph item: no blank after", {{"a", 4, {{kRtfParagraph, "par "}}}, {"b"}}, "a\\par b"},
      {"raw chunks and line ends unchanged",
       {{"", 0, {{'a', "b}"}, {kRtfRawChunk, "\x01q"}, {13, "\n"}}}},
       "ab}\x01q\r\n"},
      {"dash control word", {{"a"}, {"-", 4, {{kRtfDash, "m"}}}, {"b"}}, "a \\emdash  b"},
      {"dash byte", {{"a"}, {"-", 4, {{kRtfDash, "\x97"}}}}, "a \\u8212 \\'97"},
      {"strike-through untranslated", {{"Haus", 5}}, "{\\lang1031\\langnp1031 {\\strike Haus}}", 0x0202},
      {"italic with field markup", {{"Haus", 5}}, "{\\lang1031\\langnp1031 {\\i Haus}}", 0x0302},
      {"asterisk markup without language group", {{"Haus", 5}, {"", 2}, {"dom", 4 | 8}}, "Haus*{\\v dom}", 0x0011},
      {"spelled out in font mode 2", {{baer, 5}, {dom}}, "Baer \\u1076 \\'e4\\u1086 \\'ee\\u1084 \\'ec", 0x0020},
      {"high bytes raw", {{dom}}, dom, 0x1000},
  };
  // The case name is printed with each failure.
  for (const WriteCase& c : cases) EXPECT_EQ(Write(c), c.expected) << c.name;
}

// Whatever a reader makes of RTF, with Unicode or by the code page alone, it
// shows the translation's letters and quotes.
TEST(RtfWriterTest, EveryReaderShowsTheText) {
  const struct {
    std::vector<Call> calls;
    bool russian;
    const char* header;
    std::string text;
  } cases[] = {
      {{{"\xC4\xEE\xEC"}, {"\xE8"}, {"\xF1\xE0\xE4", 4, {{kRtfQuoteWord, "\xAB"}}}}, false,
       "{\\rtf1\\ansi\\ansicpg1251\\uc1 ", "Дом и сад"},
      {{{"'\xE4\xEE\xEC'", 4, {{kRtfQuoteWord, "\xAB"}, {kRtfQuoteHere, "\xBB"}}}, {"-", 4, {{kRtfDash, "\x97"}}}},
       false, "{\\rtf1\\ansi\\ansicpg1251\\uc1 ", "«дом» —"},
      {{{"Die"}, {"T\xFCr"}, {"'\xDF'", 4, {{kRtfQuoteWord, "\x84"}, {kRtfQuoteHere, "\x93"}}}}, true,
       "{\\rtf1\\ansi\\ansicpg1252\\uc1 ", "Die Tür „ß“"},
      {{{"\xC4\xE2\xE5\xF0\xFC", 5}}, true, "{\\rtf1\\ansi\\ansicpg1252\\uc1 ", "Дверь"},  // left untranslated
  };
  for (const auto& c : cases) {
    const std::string rtf = c.header + Write({"", c.calls, "", 0, c.russian}) + "}";
    EXPECT_EQ(::testkit::RtfReadersText(rtf, true), c.text) << rtf;
    // A lone untranslated Russian word goes out with Windows-1251 fallback bytes under a 1252
    // header, so only the Unicode reader can be expected to see its letters.
    if (c.calls.size() > 1 || c.calls[0].flags != 5) {
      EXPECT_EQ(::testkit::RtfReadersText(rtf, false), c.text) << rtf;
    }
  }
}

TEST(RtfWriterTest, LongUntranslatedWordsAreWrittenWhole) {
  std::string word;
  for (int i = 0; i < 100; ++i) word += "\xE4{";
  std::string expected = "{\\lang1031\\langnp1031 ";
  for (int i = 0; i < 100; ++i) expected += "{\\uc1 \\u228 \\'e4}\\{";
  expected += "}";
  EXPECT_EQ(Write({"long", {{word, 5}}, expected}), expected);
}

TEST(RtfWriterTest, UnicodeWordAndQuoteHelpers) {
  Context cx;
  OutputStream out;
  TRtfWriter writer(cx, &out, 0);
  WriteUnicodeWord(writer, "a\xE4", false);
  WriteQuote(writer, 1);
  WriteQuote(writer, 3);
  WriteQuote(writer, 0x84);
  WriteEscaped(writer, "\xFF" "b", true);
  WriteEscaped(writer, "\xFF" "b", false);
  WriteHexEscaped(writer, "\xFF" "b");
  writer.Flush();
  EXPECT_EQ(out.Text(), "{\\uc1 a\\u228 \\'e4}\\lquote \\rquote \\u8222 \\'84\\u1103 \\'ffb\\u255 \\'ffb\\'ffb");
}

}  // namespace
}  // namespace mireld
