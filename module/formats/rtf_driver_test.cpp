/*
 * Tests the RTF driver end to end. Each case feeds a document through RtfDriver and a small
 * word-copying loop that writes every word back, either unchanged or changed by a transform, and
 * then compares the output text. The fixture installs a small known font catalogue, so font-table
 * rewriting gives fixed results, and it puts the previous catalogue back afterwards. The cases
 * cover header and font-table rewriting in both directions, destinations read in place or in a
 * second pass, hidden text, malformed and randomly assembled input checked for brace balance, long
 * runs of control words, markup derived from option bits, and the reset of reader state between
 * runs.
 */
#include "module/formats/rtf_driver.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/formats/font_choice.h"
#include "module/driver/format_core.h"
#include "module/formats/format_test_support.h"
#include "module/formats/rtf_reader.h"
#include "module/formats/rtf_writer.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/fonts/font_catalogue.h"
#include "platform/fonts/gdi_fonts.h"

namespace mireld {
namespace {

// Runs see a known set of fonts: Arial for German text, Arial CYR and Times
// New Roman CYR for Russian text.
class RtfDriverTest : public ::testing::Test {
 protected:
  Context cx;
  // Bound to the fixture's own context, so setting sn.Source changes the language pair used by the
  // next run.
  Sentence& sn = cx.sentence;

  // Installs the fixture catalogue and then rescans. Font lookups in the driver only see fonts
  // after ScanFonts, so the order of these two steps matters.
  void SetUp() override {
    auto fonts = std::make_shared<platform::FixtureFontCatalogue>();
    // Adds one regular face with the given glyph coverage; the map pairs a code point with a
    // count.
    auto add = [&fonts](const char* family, BYTE charSet, BYTE pitchAndFamily, std::map<char32_t, int> glyphs) {
      platform::FontFace f;
      f.family = family;
      f.style = "Regular";
      f.charSet = charSet;
      f.pitchAndFamily = pitchAndFamily;
      fonts->Add(f, std::move(glyphs));
    };
    // The Latin face is the one the extra font entry names for text left in German; the two
    // Cyrillic faces are the replacements a Russian target gets.
    add("Arial", ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, {{U'\u00D6', 4}});
    add("Arial CYR", RUSSIAN_CHARSET, VARIABLE_PITCH | FF_SWISS, {});
    add("Times New Roman CYR", RUSSIAN_CHARSET, VARIABLE_PITCH | FF_ROMAN, {});
    // Kept so TearDown can restore whatever catalogue was active before this test.
    previous_ = platform::SetFontCatalogue(fonts);
    ScanFonts();
  }
  // Scans an empty catalogue first, so fonts found in this test do not leak into the next one, and
  // only then restores the saved catalogue.
  void TearDown() override {
    platform::SetFontCatalogue(std::make_shared<platform::FixtureFontCatalogue>());
    ScanFonts();
    platform::SetFontCatalogue(previous_);
  }

  // A document through the driver and the text driver's part in miniature:
  // every word written back as it was read, or as `transform` changes it.
  std::string CopyRtf(const std::string& input, std::uint16_t options = 0, bool russian = false,
                      std::string (*transform)(const std::string&) = nullptr) {
    format_test::InputStream in(input);
    format_test::OutputStream out;
    // The direction of the run: false means German to Russian, true means Russian to German.
    sn.Source = &SourceLanguageOf(russian);
    EXPECT_EQ(RtfDriver(cx, &in, &out, options), 0);
    // Read right after the driver starts and before any character is read, so a depth left over
    // from an earlier run would show here.
    startDepth = static_cast<RtfReader&>(*cx.Format.Reader).State().GroupDepth;
    // The transform is a plain function pointer and cannot capture anything, so the context is
    // reached through this static.
    watched = &cx;
    format_test::CopyWords(cx, &out, 4, transform, 100000);
    watched = nullptr;
    // Resets the source language so the next run starts from German unless the test says
    // otherwise.
    sn.Source = &SourceLanguageOf(false);
    return out.Text();
  }

  // A transform that changes no word and keeps the markup the writer uses.
  static std::string WatchMarkup(const std::string& w) {
    // Copied at every word, so after the run it holds the markup in force at the last word.
    markupSeen = static_cast<TRtfWriter&>(*watched->Format.CurWriter).Markup;
    return w;
  }

  // The reader's group depth when the last run started.
  std::int32_t startDepth = -1;
  // Static because WatchMarkup is passed as a capture-less function pointer.
  static inline Context* watched = nullptr;
  static inline RtfMarkup markupSeen;

 private:
  std::shared_ptr<const platform::FontCatalogue> previous_;
};

// Upper-cases ASCII letters only; bytes of 0x80 and above stay as they are. For example, "Haus"
// becomes "HAUS", while an escaped umlaut is left alone.
std::string Upper(const std::string& w) {
  std::string s = w;
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return s;
}

struct CopyCase {
  std::string name;
  std::string input;
  std::string expected;
  std::uint16_t options = 0;
  bool russian = false;
};

TEST_F(RtfDriverTest, HeaderFontTableAndBody) {
  const std::vector<CopyCase> cases = {
      {"code page and default languages, German to Russian",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031 Haus\\par}",
       "{\\rtf1\\ansi\\ansicpg1251\\uc1 \\deff0\\deflang1049 \\deflangfe1049 HAUS\\par}"},
      {"code page and default languages, Russian to German",
       "{\\rtf1\\ansi\\ansicpg1251\\deflang1049 x}",
       "{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deflang1031 \\deflangfe1031 X}", 0, true},
      {"font table for a Russian target",
       "{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}}x}",
       "{\\rtf1{\\fonttbl {\\f0 \\fswiss \\fcharset204 Arial CYR;}{\\f1 \\froman \\fcharset2 Symbol;}"
       "{\\f2\\fswiss\\fcharset0\\fprq2 Arial;}}X}"},
      {"font table in font mode 1: no extra entry",
       "{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}x}",
       "{\\rtf1{\\fonttbl {\\f0 \\fswiss \\fcharset204 Arial CYR;}}X}", 0x0010},
      {"font table for a German target",
       "{\\rtf1{\\fonttbl{\\f3\\froman\\fcharset204 Times New Roman CYR;}}x}",
       "{\\rtf1{\\fonttbl {\\f3 \\froman \\fcharset0 Arial;}"
       "{\\f4\\froman\\fcharset204\\fprq2 Times New Roman CYR;}}X}", 0, true},
      {"font entries without a semicolon stay balanced",
       "{\\rtf1{\\fonttbl{\\f0 Arial}{\\f1 Times}}x}",
       "{\\rtf1{\\fonttbl {\\f0 \\fcharset204 Arial CYR}{\\f1 \\fcharset204 Times New Roman CYR}"
       "{\\f2\\fswiss\\fcharset0\\fprq2 Arial;}}X}"},
      {"a font without its character set gets the target's",
       "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}x}",
       "{\\rtf1{\\fonttbl {\\f0 \\fswiss \\fcharset204 Arial CYR;}{\\f1\\fswiss\\fcharset0\\fprq2 Arial;}}X}"},
      {"colour table and style sheet pass unchanged (a blank delimits the destination word)",
       "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}x}",
       "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}{\\stylesheet {\\s0 Normal;}}X}"},
      {"footnote between sentences is read in place",
       "{\\rtf1 Eins.{\\footnote note.} zwei.}",
       "{\\rtf1 EINS.{\\footnote NOTE.} ZWEI.}"},
      {"footnote inside a sentence is translated in a second pass",
       "{\\rtf1 Hallo {\\footnote Fuss.} Welt.\\par Weiter}",
       "{\\rtf1 HALLO{\\footnote FUSS.} WELT.\\par WEITER}"},
      {"hidden text is copied untranslated",
       "{\\rtf1 Das {\\v geheim \\'e4} Haus.}",
       "{\\rtf1 DAS{\\v geheim \\u228 \\'e4} HAUS.}"},
      {"hidden text up to v0", "{\\rtf1 a\\v b\\v0 c}", "{\\rtf1 A\\v b\\v0  C}"},
      {"hidden text cut off by the end", "{\\rtf1 a{\\v b", "{\\rtf1 A{\\v b"},
      {"unbalanced document", "}}x{{\\b y", "}}XY{{\\b "},
  };
  // Every case is run through the upper-casing transform; the case name is printed on failure.
  for (const CopyCase& c : cases) EXPECT_EQ(CopyRtf(c.input, c.options, c.russian, Upper), c.expected) << c.name;
}

// Twelve footnotes inside a single sentence. The writer records where each one ends, and the
// second pass must translate all twelve and put them back in order. The blank before each footnote
// does not survive.
TEST_F(RtfDriverTest, EveryDeferredDestinationOfASentenceIsTranslated) {
  std::string input = "{\\rtf1 ";
  std::string expected = "{\\rtf1 ";
  for (int i = 1; i <= 12; ++i) {
    input += "w" + std::to_string(i) + " {\\footnote f" + std::to_string(i) + "} ";
    expected += std::string(i == 1 ? "" : " ") + "W" + std::to_string(i) + "{\\footnote F" + std::to_string(i) + "}";
  }
  input += "Ende.}";
  expected += " ENDE.}";
  EXPECT_EQ(CopyRtf(input, 0, false, Upper), expected);
}

// A small document as a word processor might save it, copied through a run
// that leaves every word as it is: the formatting comes back, the header and
// font table speak of the target language, quotes and dashes are restored.
// Line ends, which RTF ignores, are not kept; blanks move next to the words.
TEST_F(RtfDriverTest, DocumentRoundTripKeepsItsFormatting) {
  // Line ends in the input are ignored by ReadText, so they are absent from the expected output.
  const std::string input =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
      "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
      "{\\*\\generator Handmade 1.0;}\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20 "
      "Das {\\b Haus} ist \\cf1 rot\\cf0 .\\par\r\n"
      "{\\i Die T\\'fcr} und \\ldblquote das Fenster\\rdblquote  \\emdash  beide.\\par\r\n"
      "{\\pict\\wmetafile8 0a1b{}2c}\\par\r\n"
      "}";
  const std::string expected =
      "{\\rtf1\\ansi\\ansicpg1251\\uc1 \\deff0\\deflang1049 \\deflangfe1049 "
      "{\\fonttbl {\\f0 \\fswiss \\fcharset204 Arial CYR;}{\\f1 \\fnil \\fcharset2 Symbol;}"
      "{\\f2\\fswiss\\fcharset0\\fprq2 Arial;}}"
      "{\\colortbl ;\\red255\\green0\\blue0;}"
      "{\\*\\generator Handmade 1.0;}\\viewkind4\\uc1\\pard\\lang1049 \\f0\\fs20 "
      "Das{\\b  Haus} ist\\cf1  rot\\cf0 .\\par"
      // Copied as if translated into Russian: the byte of ü is ь there.
      "{\\i Die T\\u1100 \\'fcr} und \\ldblquote das Fenster\\rdblquote  \\emdash  beide.\\par"
      "{\\pict\\wmetafile8 0a1b{}2c}\\par }";
  // WatchMarkup changes no word, so only header, font-table and hex-escape rewriting show up in
  // the output.
  EXPECT_EQ(CopyRtf(input, 0, false, WatchMarkup), expected);
  // Untranslated words are set in the extra font.
  EXPECT_EQ(markupSeen.FormOpen, "{\\f2\\lang1031\\langnp1031 ");
}

// Braces that RTF counts: not escaped, not inside a hex escape.
int BraceBalance(const std::string& s) {
  int balance = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\') {
      // Jumps 3 for a hex escape or 1 otherwise; the loop's own ++i then moves past the last
      // skipped byte.
      i += i + 1 < s.size() && s[i + 1] == '\'' ? 3 : 1;
    } else if (s[i] == '{') {
      ++balance;
    } else if (s[i] == '}') {
      --balance;
    }
  }
  return balance;
}

TEST_F(RtfDriverTest, MalformedDocumentsEndCleanly) {
  const std::vector<std::string> inputs = {
      "", "{", "}", "\\", "\\'", "\\'e", "{\\rtf1{\\fonttbl", "{\\rtf1{\\fonttbl{\\f0 Arial",
      "{\\rtf1{\\fonttbl\\f0 A{\\b x;}}y", "{\\rtf1 a {\\footnote b", "{\\rtf1{\\colortbl",
      "{\\rtf1 \\bin999999999 x", "{\\rtf1 a{\\*\\x \\bin5 }}}}}", "{\\rtf1 \\u", "{\\rtf1 \\uc255\\u1 x",
      "{\\rtf1 {\\v", "{\\rtf1 {\\v {\\footnote x}", std::string(50000, '{') + "x", std::string(50000, '}') + "x",
      "{\\rtf1 a {\\footnote b {\\footnote c}} d.}", "{\\rtf1 x\\v\\v\\v", "\\par\\par",
      "{\\rtf1\\ansi\\'93\\'94\\'96}", "{\\rtf1 a{\\footnote b\\v c} d.}", "{\\rtf1\\userprops x}",
  };
  // Only requires that each run returns; the output is not checked.
  for (const std::string& input : inputs) CopyRtf(input, 0, false, Upper);

  // Documents put together at random from the pieces that interact: every run
  // ends, and no brace is lost or made up.
  const std::vector<std::string> pieces = {
      "{", "}", "\\b ", "\\footnote ", "{\\footnote ", "{\\*\\x ", "\\v ", "\\v0 ", "\\par ", "Wort ", ". ", "\\'e4",
      "\\u1076?", "\\uc0 ", "\\tc ", "\\ansi ", "{\\pict ", "\\rquote ", "\\emdash ", "\\{", "\\\\",
      "\"", "\\line ", "{\\colortbl ", ";",
  };
  // A fixed seed makes every random round repeat exactly on a failure.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    // A linear congruential step; the shift and mask give values from 0 to 32767.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int round = 0; round < 300; ++round) {
    // Even rounds start with a document header, and odd rounds start mid-body with no header.
    std::string input = round % 2 == 0 ? "{\\rtf1 " : "";
    const int n = 1 + static_cast<int>(next() % 40);
    for (int i = 0; i < n; ++i) input += pieces[next() % pieces.size()];
    const std::string output = CopyRtf(input, 0, false, Upper);
    // The output must hold exactly as many unescaped open and close braces as the input.
    EXPECT_EQ(BraceBalance(output), BraceBalance(input)) << input;
  }
}

// Formatting with no text between: the header and the items between
// sentences are gathered in one pass, however many there are.
TEST_F(RtfDriverTest, LongRunsOfControlWordsBetweenText) {
  // 200000 repetitions of each word, so a single run of items between sentences is very long.
  std::string bold;
  std::string italic;
  for (int i = 0; i < 200000; ++i) {
    bold += "\\b";
    italic += "\\i";
  }
  const std::string input = "{\\rtf1" + bold + " x.\\par" + italic + " y.}";
  // No transform, so the words come back unchanged and the whole document must match the input
  // byte for byte.
  EXPECT_EQ(CopyRtf(input), input);
}

// Checks the markup chosen for several option words: field-style alternatives and italic
// source-language forms for 0x0302, font mode 1 with no form markup for 0x0011, and raw high
// characters for 0x1003 but not for 0x0005.
TEST_F(RtfDriverTest, MarkupFromOptions) {
  sn.Source = &SourceLanguageOf(false);
  RtfMarkup m = RtfMarkupFor(cx, 0x0302);
  EXPECT_EQ(m.AltOpen, "{\\field{\\fldinst  MACROBUTTON TrVar{\\v ");
  EXPECT_EQ(m.AltClose, "} *}}");
  EXPECT_EQ(m.AltAsField, 1);
  EXPECT_EQ(m.FormOpen, "{\\lang1031\\langnp1031 {\\i ");
  EXPECT_EQ(m.FormClose, "}}");
  m = RtfMarkupFor(cx, 0x0011);
  EXPECT_EQ(m.AltOpen, "*{\\v ");
  EXPECT_EQ(m.AltAsField, 0);
  EXPECT_EQ(m.FontMode, 1);
  EXPECT_EQ(m.FormOpen, "");
  m = RtfMarkupFor(cx, 0x1003);
  EXPECT_EQ(m.AltAsField, 1);
  EXPECT_EQ(m.RawHighChars, 1);
  m = RtfMarkupFor(cx, 0x0005);
  EXPECT_EQ(m.AltOpen, "[");
  EXPECT_EQ(m.RawHighChars, 0);
}

TEST_F(RtfDriverTest, EachRunStartsItsCountersAtZero) {
  // Leaves the reader four groups deep and inside hidden text when the input ends.
  CopyRtf("{{{{\\v a");
  EXPECT_EQ(CopyRtf("{\\rtf1 x}"), "{\\rtf1 x}");
  // A fresh run must start at depth 0 whatever the previous run left behind.
  EXPECT_EQ(startDepth, 0);
}

}  // namespace
}  // namespace mireld
