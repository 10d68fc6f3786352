/*
 * Checks the UTF-16 format in three layers. The reader is driven by UnicodeTextDriver and rendered
 * into one comparable string by an imitation of the text driver. The writer is fed scripted word
 * calls, and its output bytes are decoded back into code units. Whole runs read words and write
 * them back untranslated into a global memory block. Bytes16 and Units convert between u""
 * literals and the little-endian bytes the streams carry. Each driver run has its own Context and
 * is followed by DisposeCurWriter before that Context ends.
 */
#include "module/formats/utf16_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "module/formats/format_test_support.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/strings/literals.h"

namespace mireld {
namespace {

std::string Bytes16(std::u16string_view s) {
  std::string b;
  for (char16_t u : s) {
    b += static_cast<char>(u & 0xFF);
    b += static_cast<char>(u >> 8);
  }
  return b;
}

// Decodes little-endian bytes back into code units. The loop needs a whole pair, so an odd last
// byte is dropped: 5 bytes give 2 units.
std::u16string Units(const std::uint8_t* p, std::size_t bytes) {
  std::u16string s;
  for (std::size_t i = 0; i + 1 < bytes; i += 2) s += static_cast<char16_t>(p[i] | (p[i + 1] << 8));
  return s;
}

using format_test::Call;
using format_test::InputStream;
using format_test::OutputStream;

// Reads like the text driver: items are taken at each ItemMark and kept
// until the end (so a later indentation item can still join its paragraph
// item); the end-of-input test follows each 26. Characters come out as they
// are, 26 as '#', 0x7F as '~', item lists as {...}.
std::string ReadAll(const std::string& input, bool fileMode = false) {
  // A fresh Context per call keeps the cases independent of each other.
  Context cx;
  InputStream in(input);
  OutputStream out;
  // record and markersOn are both off, so neither run tables nor group markers take part in
  // reading.
  EXPECT_EQ(UnicodeTextDriver(cx, &in, &out, fileMode, false, false), 0);
  std::string text = format_test::ReadLikeTextDriver(cx, false, '~');
  // The writer the driver set up is disposed before the Context goes out of scope.
  DisposeCurWriter(cx, true);
  return text;
}

struct ReadCase {
  const char* what;
  std::u16string input;
  std::string read;
};

// A run starts as if after a line break, so the first character is a blank
// (or 26 with a paragraph item) from the line-start analysis.
TEST(Utf16ReaderTest, CharactersLinesAndItems) {
  // Each expected string ends in '#', the 26 delivered at the end of input. The input can end
  // because the units ran out, a zero unit came or a 26 unit came; nothing after either unit is
  // read.
  const ReadCase cases[] = {
      // --- text and its end ---
      {"one word", u"Haus", " Haus#"},
      {"zero unit ends the input", std::u16string(u"Haus\0Rest", 9), " Haus#"},
      {"^Z ends the input", u"Haus\x1A" u"Rest", " Haus#"},
      {"empty input", u"", "#"},
      // --- line breaks ---
      {"single line break is a blank", u"ein\r\nHaus", " ein Haus#"},
      {"two empty lines: paragraph with 2 extra lines", u"A\r\n\r\n\r\nB", " A#{P2.0.0.0}B#"},
      {"line feed alone inside a line", u"a\nb", " a\nb#"},
      {"line feed at the start is consumed", u"\nab", " ab#"},
      {"indented line starts a paragraph", u"x\r\n   y", " x {P0.3.0.0}y#"},
      {"tab indentation", u"x\r\n\ty", " x {P0.7.0.0}y#"},
      {"indentation joins the unwritten paragraph item", u"x\r\n   y\r\n  z",
       " x {P0.3.0.0+I2}y z#"},
      {"trailing line break", u"Haus\r\n", " Haus#"},
      // --- bullets and list items ---
      {"bullet at a line start", u"x\r\n\u2022 eins", " x#{P0.0.1.8226} eins#"},
      {"after a rule line every line starts a paragraph", u"x\r\n=====\r\ny", " x#{P0.0.5.61} {P0.0.0.0}y#"},
      {"en dash at the line start is a bullet", u"\u2013 a", "#{P0.0.1.8211} a#"},
      {"an option at the line start is no bullet", u"--verbose a", " --verbose a#"},
      {"en dash inside a line travels escaped", u"a\u2013b", " a~2013b#"},
      {"list item 1.", u"x\r\n1. y", " x#{P0.0.0.0}1. y#"},
      {"list item a)", u"x\r\na) y", " x#{P0.0.0.0}a) y#"},
      {"list item 12.", u"x\r\n12. y", " x#{P0.0.0.0}12. y#"},
      {"no list item 123.", u"x\r\n123. y", " x 123. y#"},
      // After a bullet's paragraph, one without a bullet reads as it would
      // at the start of the text.
      {"indented line after a bullet's paragraph", u"\u2022 a\r\n\r\nx\r\n   y", "#{P0.0.1.8226} a#{P1.0.0.0}x {I3}y#"},
      {"the same at the start", u"\r\n\r\nx\r\n   y", "#{P2.0.0.0}x {I3}y#"},
      {"unindented line after a bullet's paragraph", u"\u2022 a\r\n\r\nx\r\ny", "#{P0.0.1.8226} a#{P1.0.0.0}x y#"},
      {"the same at the start", u"\r\n\r\nx\r\ny", "#{P2.0.0.0}x y#"},
      // --- characters ---
      {"typographic quotes", u"\u201EHaus\u201C", " '{Qo}Haus{Qc}'#"},
      {"straight quote", u"\"a\"", " '{Qo}a{Qc}'#"},
      {"guillemets, closing after a full stop", u"\u00ABa.\u00BB", " '{Qo}a.{Qc}'#"},
      {"a quote standing alone has no side", u"a \" b", " a '{Q} b#"},
      {"single quotes around a word", u"a 'gut' b", " a '{Qo}gut{Qc}' b#"},
      {"elisions stay apostrophes", u"Hans' Haus 's geht's", " Hans' Haus 's geht's#"},
      {"euro sign inside a word", u"5\u20AC", " 5~20AC#"},
      {"an ellipsis is three dots and an item", u"nicht\u2026 gut", " nicht.{E}.. gut#"},
      // Ellipses in a row bring their items to the run's first dot, where
      // the driver's first word of dots takes them all.
      {"two ellipses", u"a\u2026\u2026", " a.{E+E}.....#"},
      {"three ellipses", u"a\u2026\u2026\u2026 b", " a.{E+E+E}........ b#"},
      {"ellipses apart keep an item each", u"a\u2026 \u2026", " a.{E}.. .{E}..#"},
      {"U+007F is escaped itself", u"a\u007F0041", " a~007F0041#"},
      {"underscore stays", u"a_b", " a_b#"},
      {"Cyrillic letters", u"\u0434\u043E\u043C", " \xE4\xEE\xEC#"},
      {"leading byte-order mark in memory mode", u"\uFEFFab", " ~FEFFab#"},
      // --- hyphens ---
      {"word hyphenated at the line end", u"Auto-\r\nbahn", " Autobahn#"},
      {"hyphen before blanks keeps one blank", u"a -   b", " a - b#"},
      {"hyphen before a tab loses it", u"a -\tb", " a -b#"},
      {"hyphen at the end", u"a-", " a-#"},
      {"hyphen before the zero unit: the input still ends there", std::u16string(u"a-\0b", 4), " a-#"},
      {"hyphen and blank before ^Z: the input still ends there", u"a- \x1A" u"b", " a-#"},
      {"soft hyphen inside a word", u"a\u00ADb", " a-b#"},
      {"a hyphen before a blank line stays, the paragraph ends after it", u"Auto-\r\n\r\nbahn", " Auto-#{P1.0.0.0}bahn#"},
      {"a hyphen before a bullet line stays", u"Auto-\r\n\u2022 bahn", " Auto-#{P0.0.1.8226} bahn#"},
      {"a hyphen ending the text stays", u"a-\r\n", " a-#"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each literal becomes the little-endian bytes the driver reads, and SCOPED_TRACE names the
    // failing case.
    EXPECT_EQ(ReadAll(Bytes16(c.input)), c.read);
  }
}

TEST(Utf16ReaderTest, ResultsDoNotDependOnBufferBoundaries) {
  // The look-aheads (list items, hyphen and blanks) land across a refill at
  // every possible offset; the reading must not change.
  const std::u16string tails[] = {u"x\r\n12. y", u"x -  y", u"x\r\na) b", u"x\r\n123. y"};
  for (const auto& tail : tails) {
    // base is the tail read alone. It starts with the line-start blank, which substr(1) drops
    // because in the padded text a blank already precedes the tail. For pad 5100 the expectation
    // is a blank, 5100 'a', a blank, then base without its first character.
    std::string base = ReadAll(Bytes16(tail));
    // Each further unit of padding shifts the tail by two bytes, so the look-ahead falls at a
    // different byte offset in each of the 25 runs.
    for (std::size_t pad = 5100; pad < 5125; ++pad) {
      SCOPED_TRACE(pad);
      std::u16string text(pad, u'a');
      text += u" ";
      text += tail;
      EXPECT_EQ(ReadAll(Bytes16(text)), " " + std::string(pad, 'a') + " " + base.substr(1));
    }
  }
}

TEST(Utf16ReaderTest, FileModeSkipsTheByteOrderMarkAndOddBytes) {
  // With fileMode set, the FF FE mark at the front is skipped rather than read as ~FEFF, which is
  // what memory mode does with it.
  EXPECT_EQ(ReadAll("\xFF\xFE" + Bytes16(u"ab"), true), " ab#");
  // Without the mark, file mode reads from the first byte.
  EXPECT_EQ(ReadAll(Bytes16(u"ab"), true), " ab#");
  EXPECT_EQ(ReadAll(Bytes16(u"ab") + "x"), " ab#");  // a single byte at the end is ignored
}

// The mark reaches the output only when fileMode is set and the input starts with it; in memory
// mode it stays part of the text instead.
TEST(Utf16ReaderTest, ByteOrderMarkIsCopiedToTheOutputInFileModeOnly) {
  const struct {
    const char* what;
    std::string input;
    bool fileMode;
    std::string output;
  } cases[] = {
      {"file with mark", "\xFF\xFE" + Bytes16(u"a"), true, "\xFF\xFE"},
      {"file without mark", Bytes16(u"a"), true, ""},
      {"memory with mark", "\xFF\xFE" + Bytes16(u"a"), false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Context cx;
    InputStream in(c.input);
    OutputStream out;
    ASSERT_EQ(UnicodeTextDriver(cx, &in, &out, c.fileMode, false, false), 0);
    // The test reads no words and writes none, so out holds at most the copied mark.
    EXPECT_EQ(out.Text(), c.output);
    DisposeCurWriter(cx, true);
  }
}

// --- Writer ---------------------------------------------------------------

std::u16string Write(Context& cx, const std::vector<Call>& calls, bool markers = false, bool showAlternatives = false,
                     bool russianSource = false) {
  // WriteCalls plays the calls into a TUnicodeWriter on cx; the bytes it returns are decoded into
  // code units so they compare with u"" literals.
  const std::string bytes =
      format_test::WriteCalls<TUnicodeWriter>(cx, calls, markers, showAlternatives, russianSource);
  return Units(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::u16string Write(const std::vector<Call>& calls, bool markers = false, bool showAlternatives = false,
                     bool russianSource = false) {
  // Overload for tests that need not look at the Context after writing.
  Context cx;
  return Write(cx, calls, markers, showAlternatives, russianSource);
}

// Target words are given as Windows-1251 bytes and untranslated source words as Latin-1 bytes, the
// single-byte text the writer turns into UTF-16.
const std::string kDom = platform::cp1251("дом").str();
const std::string kZdanie = platform::cp1251("здание").str();
const std::string kMueller = platform::latin1("Müller").str();

// markers and showAlternatives are passed straight to Write; most cases leave both off.
struct WriteCase {
  const char* what;
  std::vector<Call> calls;
  std::u16string out;
  bool markers = false;
  bool showAlternatives = false;
};

// A quote item's first payload field: the single-byte quote and its side.
constexpr int kOpens = '"' + 0x100;
// Worked values: kOpens is 0x122 and kCloses is 0x222. The quote 0x22 sits in the low byte and the
// side, 1 or 2, in the byte above.
constexpr int kCloses = '"' + 0x200;

TEST(Utf16WriterTest, WordsSpacingGroupsAndItems) {
  // As the group cases show, with markers on a group comes out as its main form, then U+0003, then
  // one unit holding the main form's length (4 for "Haus", 8 for "ein Haus", 0 when alternatives
  // are not shown), then the alternatives joined by '|', then U+0004. Without markers the
  // alternatives stand in brackets.
  const std::u16string mk = u"\u0003";
  const std::u16string end = u"\u0004";
  // Calls give a word, its flags and its item lists. Flags 4 | 16 begin a group with its main
  // form, {"", 2 | 4} starts the alternatives, and 4 | 8 closes the last one; flags 5 mark an
  // untranslated word. The item {1, 2, 3, 2, 0x2022, 1} is written as three line ends, three
  // blanks, two U+2022 and a blank before the next word. Without its last field the bullets join
  // the word.
  const WriteCase cases[] = {
      // --- spacing ---
      {"blanks between words, none before a full stop", {{"Haus", 4}, {"ist", 4}, {".", 4}}, u"Haus ist."},
      {"brackets and slashes glue", {{"(", 4}, {"x", 4}, {")", 4}, {"a", 4}, {"/", 4}, {"b", 4}}, u"(x) a/b"},
      {"a piece of a split word joins the word before", {{"Auto", 4}, {"-Bahn", 4 | kWordJoinsBefore}}, u"Auto-Bahn"},
      {"a mark read between blanks keeps them", {{"mit", 4}, {"/", 4 | kWordStandsApart}, {"oder", 4},
       {".", 4 | kWordStandsApart}, {"dann", 4}, {".", 4}}, u"mit / oder . dann."},
      {"a word read whole keeps its blank, whatever it starts with", {{"Option", 4}, {"-b", 4}, {"-5", 4}},
       u"Option -b -5"},
      // A tab is the text's own blank: none is added beside it.
      {"a tab takes no blank beside it", {{"Haus", 4}, {"\t", 4}, {"ist", 4}}, u"Haus\tist"},
      {"a tab after a bullet", {{"!items", 0, {{1, 0, 0, 1, 0x2022}}}, {"\t", 4}, {"b", 4}}, u"\u2022\tb"},
      // --- letters ---
      {"target letters are Cyrillic", {{kDom, 4}}, u"\u0434\u043E\u043C"},
      {"untranslated words keep the source letters", {{kMueller, 5}}, u"M\u00FCller"},
      {"escape back to its code unit", {{"5\x7F" "20AC", 4}}, u"5\u20AC"},
      {"lower-case hex digits", {{"\x7F" "20ac", 4}}, u"\u20AC"},
      {"escape that is no escape", {{"\x7F" "12G4", 4}}, u"\u007F12G4"},
      {"0x7F near the end", {{"a\x7F" "00", 4}}, u"a\u007F00"},
      // --- quotes ---
      {"quotes restored from the items", {{"'Haus'", 4, {{4, '"'}, {4, '"'}}}}, u"\"Haus\""},
      {"one quote item serves both ends", {{"'a'", 4, {{4, '"'}}}}, u"\"a\""},
      {"no quote item: apostrophes stay", {{"'a'", 4}}, u"'a'"},
      {"a quote inside a word comes back", {{"a='1'", 4, {{4, '"'}, {4, kCloses, '"'}}}}, u"a=\"1\""},
      // Quotes whose side the reader saw (payload byte 1: 1 opens, 2 closes)
      // come back as the units they were, whatever the form kept of them.
      {"sided quotes around a form without apostrophes",
       {{"Haus", 4, {{4, kOpens, 0x201E}, {4, kCloses, 0x201C}}}, {".", 4}}, u"\u201EHaus\u201C."},
      {"the apostrophes that stood for them are not written twice",
       {{"'Haus'", 4, {{4, kOpens, 0x00AB}, {4, kCloses, 0x00BB}}}}, u"\u00ABHaus\u00BB"},
      {"an opening quote of a word without text waits for the next word",
       {{"sagt", 4}, {"!items", 0, {{4, kOpens, '"'}}}, {"Haus", 4}}, u"sagt \"Haus"},
      {"a closing quote of a word without text follows the word before",
       {{"Haus", 4}, {"!items", 0, {{4, kCloses, '"'}}}, {"ist", 4}}, u"Haus\" ist"},
      {"a closing quote on the sentence mark", {{"Haus", 4}, {".'", 4, {{4, kCloses, '"'}}}}, u"Haus.\""},
      // --- ellipses: dots an item says were one character ---
      {"an ellipsis item on the dots", {{"Haus", 4}, {"...", 4, {{kItemEllipsis}}}, {"und", 4}}, u"Haus \u2026 und"},
      {"the dots a word lacks are taken off the next",
       {{"Haus", 4}, {"..", 4, {{kItemEllipsis}}}, {".", 4}, {"und", 4}}, u"Haus \u2026 und"},
      {"even off a word of letters", {{"..", 4, {{kItemEllipsis}}}, {".und", 4}}, u"\u2026 und"},
      {"a full stop after the ellipsis stays", {{"a", 4}, {"..", 4, {{kItemEllipsis}}}, {"..", 4}}, u"a \u2026."},
      {"two ellipses on one word", {{"a", 4}, {"....", 4, {{kItemEllipsis}, {kItemEllipsis}}}, {"..", 4}},
       u"a \u2026\u2026"},
      {"dots without the item stay dots", {{"a", 4}, {"...", 4}, {".", 4}}, u"a ...."},
      {"an item on a word of letters changes nothing", {{"a", 4, {{kItemEllipsis}}}, {"..", 4}}, u"a .."},
      // --- groups ---
      {"alternatives with markers",
       {{"Haus", 4 | 16}, {"", 2 | 4}, {kDom, 4}, {kZdanie, 4 | 8}},
       u"Haus" + mk + u"\u0004" + u"\u0434\u043E\u043C|\u0437\u0434\u0430\u043D\u0438\u0435" + end, true, true},
      {"group length covers the main form",
       {{"ein", 4 | 16}, {"Haus", 0}, {"", 2 | 4}, {"x", 4 | 8}},
       u"ein Haus" + mk + u"\u0008" + u"x" + end, true, true},
      {"markers without alternatives shown: length 0",
       {{"Haus", 4 | 16}, {"", 2 | 4}, {"x", 4 | 8}}, u"Haus" + mk + std::u16string(1, u'\0') + u"x" + end, true, false},
      {"brackets without markers",
       {{"Haus", 4 | 16}, {"", 2 | 4}, {"a", 4}, {"b", 4}, {"c", 0}, {"d", 4 | 8}, {"!", 4}},
       u"Haus[a|b c|d]!", false, true},
      {"words before the first alternative are dropped",
       {{"x", 4}, {"", 2 | 4}, {"lost", 0}, {"y", 4 | 8}, {"z", 4}}, u"x[y] z", false, true},
      {"a group closing before any alternative ends quietly",
       {{"x", 4}, {"", 2 | 4}, {"", 8}, {"z", 4}}, u"x z", false, true},
      // --- items ---
      {"paragraph item: line ends, indentation, bullets",
       {{"a", 4, {{1, 2, 3, 2, 0x2022, 1}}}, {"b", 4}}, u"a\r\n\r\n\r\n   \u2022\u2022 b"},
      {"indented bullets read without a blank stay joined", {{"a", 4, {{1, 0, 3, 2, 0x2022}}}, {"b", 4}},
       u"a\r\n   \u2022\u2022b"},
      {"bullets at column 0 do not count as text", {{"a", 4}, {"!items", 0, {{1, 0, 0, 1, '*'}}}, {"b", 4}}, u"a\r\n*b"},
      // --- a paragraph before any text ends no line ---
      {"a list at the start", {{"!items", 0, {{1, 0, 0, 1, '*'}}}, {"b", 4}}, u"*b"},
      {"empty lines at the start", {{"!items", 0, {{1, 2, 0, 0, 0}}}, {"b", 4}}, u"\r\n\r\nb"},
      {"indentation capped at 100",
       {{"a", 4, {{1, 0, 500, 0, 0}}}, {"b", 4}}, u"a\r\n" + std::u16string(100, u' ') + u"b"},
      {"items of other kinds are released, not written", {{"a", 4, {{9}, {1, 0, 0, 0, 0}}}}, u"a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // russianSource stays off here, so target letters are written as Cyrillic.
    EXPECT_EQ(Write(c.calls, c.markers, c.showAlternatives), c.out);
  }
}

TEST(Utf16WriterTest, RussianSourceWritesGermanLetters) {
  // 0xFC is ü in German output and ь in Russian source text left untranslated.
  EXPECT_EQ(Write({{platform::latin1("für").str(), 4}}, false, false, true), u"f\u00FCr");
  // Flags 5 take the byte as untranslated source text, so with russianSource the Cyrillic code
  // page applies to it.
  EXPECT_EQ(Write({{"\xFC", 5}}, false, false, true), u"\u044C");
}

TEST(Utf16WriterTest, TargetRunsForSpacedWordsOutsideGroups) {
  Context cx;
  // The run table is set up before writing so the writer can record into it; Free at the end
  // releases it.
  cx.Format.TargetRuns.Init();
  // Items {5, n} are source-run items carrying id n; "Gast" and "x" have none of their own.
  Write(cx,
        {{"Das", 4, {{5, 1}}},
         {"Haus", 4 | 16, {{5, 2}}},
         {"", 2 | 4},
         {"Bau", 4 | 8},
         {"ein", 4, {{5, 3}}},
         {"Gast", 0},
         {".", 4, {{5, 4}}},
         {"(", 4, {{5, 5}}},
         {"x", 4}},
        false, true);
  std::vector<std::vector<std::int32_t>> runs;
  const TAttrRuns& targetRuns = cx.Format.TargetRuns;
  // Each run is flattened to start, length and id so the whole table compares in one EXPECT_EQ.
  for (int i = 0; i < targetRuns.Count; ++i) {
    runs.push_back({targetRuns.Runs[i].Start, targetRuns.Runs[i].Length, targetRuns.Runs[i].Id});
  }
  // "Das Haus[Bau] ein Gast. (x": nothing inside the group, "." and "(" are
  // not spaced words, "Gast" carries the id of its form's first word.
  EXPECT_EQ(runs, (std::vector<std::vector<std::int32_t>>{
                      {0, 3, 1}, {4, 4, 2}, {14, 3, 3}, {18, 4, 3}, {25, 1, 0}}));
  cx.Format.TargetRuns.Free();
}

// --- Whole runs -----------------------------------------------------------

// The text driver's part in miniature: word characters are gathered, the
// source-run hook runs at each word's first letter and the word-end hook at
// its end, and each word is written back untranslated.
std::string CopyRun(const std::string& input, bool record, bool markers, HGLOBAL* result) {
  // The input goes into a movable global block, the form THandleStream::InitInput reads.
  HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, input.size());
  std::memcpy(GlobalLock(in), input.data(), input.size());
  GlobalUnlock(in);
  StreamPtr inStream(THandleStream::InitInput(in));
  // The output stream fills a new global block stored through result and is given the input's
  // size.
  StreamPtr outStream(THandleStream::InitOutput(result, inStream->GetSize()));
  Context cx;
  EXPECT_EQ(UnicodeTextDriver(cx, inStream.get(), outStream.get(), false, record, markers), 0);
  // 4 | 1 is the flag value 5 the writer cases use for untranslated words, so each word is written
  // back as it was read.
  const std::string collected = format_test::CopyRunWords(cx, 4 | 1, outStream.get());
  // The output is flushed before the writer is disposed, and then the input block is freed; the
  // output block is left to the caller.
  outStream->Flush();
  DisposeCurWriter(cx, false);
  GlobalFree(in);
  // The gathered words are returned; the long-word test searches them for '|'.
  return collected;
}

TEST(Utf16RunTest, OutputBlockWithoutRecording) {
  HGLOBAL out = nullptr;
  // The first zero unit ends the input, so the output holds "Haus" and one closing zero unit; 10
  // bytes cover exactly those five units.
  CopyRun(Bytes16(std::u16string(u"Haus\0\0\0\0", 8)), false, false, &out);
  ASSERT_NE(out, nullptr);
  auto* p = static_cast<std::uint8_t*>(GlobalLock(out));
  EXPECT_EQ(Units(p, 10), std::u16string(u"Haus\0", 5));
  GlobalUnlock(out);
  GlobalFree(out);
}

TEST(Utf16RunTest, OutputBlockWithRunTables) {
  HGLOBAL out = nullptr;
  // The input has two blanks but the output one, so the two tables that follow place "Haus"
  // differently.
  CopyRun(Bytes16(std::u16string(u"ein  Haus\0", 10)), true, false, &out);
  ASSERT_NE(out, nullptr);
  auto* p = static_cast<std::uint8_t*>(GlobalLock(out));
  std::string got(reinterpret_cast<char*>(p), GlobalSize(out));
  GlobalUnlock(out);
  GlobalFree(out);
  auto le32 = [](std::int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  std::string expected = Bytes16(u"ein Haus");
  expected += std::string(2, '\0');                                 // zero code unit
  // Each table is a 16-bit count, here 2, followed by start, length and id per run as 32-bit
  // little-endian values. This first one counts input units, where "Haus" starts at 5 after the
  // double blank.
  expected += std::string("\x02\x00", 2) + le32(0) + le32(3) + le32(1) + le32(5) + le32(4) + le32(2);
  // The second places "Haus" at 4, its start in the written text with a single blank.
  expected += std::string("\x02\x00", 2) + le32(0) + le32(3) + le32(1) + le32(4) + le32(4) + le32(2);
  expected += std::string(2, '\0');  // the hand-over's terminator
  EXPECT_EQ(got, expected);
}

// Indentation before a bullet and the spacing after it come back as they stood, whether or not a
// blank follows the bullet.
TEST(Utf16RunTest, BulletsKeepTheSpacingAfterThem) {
  const struct {
    const char* what;
    std::u16string input;
    std::u16string output;
  } cases[] = {
      {"a blank after a bullet", u"\u2022 Ein Haus.", u"\u2022 Ein Haus."},
      {"no blank after a bullet", u"\u2022Ein Haus.", u"\u2022Ein Haus."},
      {"an indented dash and a blank", u"Eins.\r\n  \u2013 Zwei", u"Eins.\r\n  \u2013 Zwei"},
      {"an indented bullet without a blank", u"Eins.\r\n  \u2022Zwei", u"Eins.\r\n  \u2022Zwei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    HGLOBAL out = nullptr;
    CopyRun(Bytes16(c.input), false, false, &out);
    ASSERT_NE(out, nullptr);
    auto* p = static_cast<std::uint8_t*>(GlobalLock(out));
    const std::u16string got = Units(p, GlobalSize(out));
    GlobalUnlock(out);
    GlobalFree(out);
    // Only the text and the zero unit after it are compared, since the block can extend past what
    // was written.
    EXPECT_EQ(got.substr(0, c.output.size() + 1), c.output + std::u16string(1, u'\0'));
  }
}

// A word mixing Latin-1, a euro sign, 60 CJK units, a literal U+007F followed by hex digits, and
// an en dash must come back unchanged. Each unit without a single-byte form takes five bytes, so
// the 60 CJK units alone make 300 bytes.
TEST(Utf16RunTest, LongWordsAndForeignCharactersComeBackUnchanged) {
  std::u16string word = u"M\u00FCller\u20AC";
  for (int i = 0; i < 60; ++i) word += static_cast<char16_t>(0x4E00 + i);  // far past 255 bytes escaped
  word += u"\u007F0041\u2013z";
  std::u16string text = word + u" " + word + u"\r\n\r\nB";
  HGLOBAL out = nullptr;
  std::string words = CopyRun(Bytes16(text), false, true, &out);
  // The first word alone is longer than 255 bytes, so the first '|' in the gathered words lies
  // past that point.
  EXPECT_GT(words.find('|'), 255u);
  ASSERT_NE(out, nullptr);
  auto* p = static_cast<std::uint8_t*>(GlobalLock(out));
  std::u16string got = Units(p, GlobalSize(out));
  GlobalUnlock(out);
  GlobalFree(out);
  std::u16string expected = word + u" " + word + u"\r\n\r\nB" + std::u16string(1, u'\0');
  ASSERT_GE(got.size(), expected.size());
  // Only the prefix is compared, because the block may hold more after the zero unit.
  EXPECT_EQ(got.substr(0, expected.size()), expected);
}

}  // namespace
}  // namespace mireld
