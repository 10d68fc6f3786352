/*
 * Checks the plain-text-to-RTF path both end to end and in its parts. CopyText runs
 * TextToRtfDriver on an in-memory stream, copies the words back unchanged through the test
 * support's copier, and returns all the output. Each expectation is therefore the fixed header,
 * then the text, then the closing brace. Other tests feed paragraph items straight to a
 * TTextRtfWriter, and call TextRtfFinish with and without cancellation.
 */
#include "module/formats/text_to_rtf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/formats/format_test_support.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"

namespace mireld {
namespace {

using format_test::InputStream;
using format_test::OutputStream;

// Expected when the source is not Russian: the driver takes the code page and charset from the
// source language's target.
const std::string kHeaderToRussian =
    "{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0{\\fonttbl {\\f0\\fnil\\fcharset204 Arial;}}\\pard\\f0\\fs20 ";
const std::string kHeaderToGerman =
    "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl {\\f0\\fnil\\fcharset0 Arial;}}\\pard\\f0\\fs20 ";

// The text driver in miniature, as for RTF documents: words are written back
// unchanged with `flags`, items between words straight away.
std::string CopyText(const std::string& input, bool russian = false, std::uint16_t flags = 4) {
  Context cx;
  Sentence& sn = cx.sentence;
  InputStream in(input);
  OutputStream out;
  sn.Source = &SourceLanguageOf(russian);
  EXPECT_EQ(TextToRtfDriver(cx, &in, &out, 0), 0);
  // Flags pass through to every copied word; the umlaut case uses 5, the others 4.
  format_test::CopyWords(cx, &out, flags, nullptr, 10000);
  sn.Source = &SourceLanguageOf(false);
  return out.Text();
}

TEST(TextToRtfTest, DocumentsFromPlainText) {
  struct Case {
    std::string name;
    std::string input;
    std::string expected;
    bool russian = false;
    std::uint16_t flags = 4;
  };
  // Empty input still gives header and brace, since TextRtfFinish writes the brace whenever the
  // run is not cancelled.
  const std::vector<Case> cases = {
      {"empty text", "", kHeaderToRussian + "}"},
      {"Russian to German header", "x", kHeaderToGerman + "x}", true},
      {"words and punctuation", "Das Haus (alt) ist gross.", kHeaderToRussian + "Das Haus (alt) ist gross.}"},
      {"paragraph with blank lines and indentation",
       "Eins.\r\n\r\n\r\n    Zwei",
       kHeaderToRussian + "Eins.\\par\r\n\\par\r\n\\par\r\n    Zwei}"},
      {"bullets keep the blank after them, or none", "Eins\r\n* Zwei\r\n*Drei",
       kHeaderToRussian + "Eins\\par\r\n* Zwei\\par\r\n*Drei}"},
      {"typographic quotes stay apostrophes", "\x84Haus\x93 steht", kHeaderToRussian + "'Haus' steht}"},
      {"untranslated umlauts as Unicode",
       "B\xE4r",
       kHeaderToRussian + "{\\lang1031\\langnp1031 {\\uc1 B\\u228 \\'e4r}}}",
       false,
       5},
      {"braces in the text are escaped", "a{b}", kHeaderToRussian + "a\\{b\\}}"},
  };
  for (const Case& c : cases) EXPECT_EQ(CopyText(c.input, c.russian, c.flags), c.expected) << c.name;
}

TEST(TextToRtfTest, ParagraphItemsWriteLinesIndentAndBullets) {
  Context cx;
  OutputStream out;
  TTextRtfWriter writer(cx, &out, 0);
  // ExtraLines 2 and indent 4: the loop runs for 0, 1 and 2, giving three \par lines, then four
  // blanks.
  TTokenItem* para = NewReaderItem(kItemParagraph);
  para->SetWord(0, 2);
  para->SetWord(1, 4);
  // Indent 1 and twelve '=' bullets with no blank after them, so "x" follows with no space.
  TTokenItem* bullet = NewReaderItem(kItemParagraph);
  bullet->SetWord(1, 1);
  bullet->SetWord(2, 12);
  bullet->SetWord(3, '=');
  // This writer writes nothing for a quote item.
  TTokenItem* quote = NewReaderItem(kItemQuote);
  AppendItem(para, bullet);
  AppendItem(para, quote);
  // Remembering the bullet lets the test see that freeing it clears LastParaItem.
  RememberItem(cx.Format.LastParaItem, bullet);
  writer.WriteItems(para);
  writer.WriteWord("x", nullptr, 4);
  writer.Flush();
  EXPECT_EQ(out.Text(), "\\par\r\n\\par\r\n\\par\r\n    \\par\r\n ============x");
  EXPECT_EQ(cx.Format.LastParaItem, nullptr);
  // The constructor cleared every kind from KindSet.
  EXPECT_TRUE(writer.KindSet.none());
}

TEST(TextToRtfTest, AbandonedRunWritesNoClosingBrace) {
  OutputStream out;
  // A cancelled run writes nothing; an uncancelled one writes the single closing brace.
  TextRtfFinish(true, &out);
  EXPECT_EQ(out.Text(), "");
  TextRtfFinish(false, &out);
  EXPECT_EQ(out.Text(), "}");
}

}  // namespace
}  // namespace mireld
