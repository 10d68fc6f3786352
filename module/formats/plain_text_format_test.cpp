/*
 * Tests the single-byte plain-text reader, writer and driver at three levels. The reader cases run
 * PlainTextDriver on an in-memory input and compare two things: what a text-driver-like loop
 * reads, and what was copied straight to the output. The writer cases feed word calls to a
 * TPlainWriter and compare the bytes it produces. The run cases go through handle-based streams
 * and through the full text driver, where each word is written back as it was read. Every level
 * takes a fresh Context, and each run disposes of the current writer before its output is
 * inspected.
 */
#include "module/driver/context.h"
#include "module/formats/plain_text_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "module/driver/testing/driver_test_support.h"
#include "module/formats/format_test_support.h"
#include "module/driver/text_driver.h"
#include "module/driver/word_lookup.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/strings/literals.h"

namespace mireld {
namespace {

using format_test::Call;
using format_test::InputStream;
using format_test::OutputStream;

// Splits one run's result in two, because an untranslated part never reaches the reader's text and
// can only be seen in the output.
struct Reading {
  std::string read;     // what the text driver sees
  std::string written;  // what went to the output directly (untranslated parts)
};

// Reads like the text driver: items are taken at each ItemMark and kept to the
// end (so a later indentation item can still join its paragraph item); the
// end-of-input test follows each 26, which is where an untranslated part is
// copied. 26 shows as '#', item lists as {...}.
Reading ReadAll(const std::string& input) {
  // A fresh Context per call keeps reader state and the writer from leaking between cases.
  Context cx;
  InputStream in(input);
  OutputStream out;
  // A non-zero result would mean a buffer or the writer could not be allocated, so any text read
  // after it would mean nothing.
  EXPECT_EQ(PlainTextDriver(cx, 1, &in, &out, 0, false, false), 0);
  std::string text = format_test::ReadLikeTextDriver(cx, true, '\x7F');
  // The writer is flushed before it is disposed of, so bytes copied from an untranslated part are
  // in the output stream before its text is taken.
  cx.Format.CurWriter->Flush();
  DisposeCurWriter(cx, true);
  return {text, out.Text()};
}

// An empty written text is the default, so most cases only state what is read.
struct ReadCase {
  const char* what;
  std::string input;
  std::string read;
  std::string written = "";
};

// SCOPED_TRACE tags every failure with the case name, because all cases run from one loop in a
// single test.
void CheckReading(const ReadCase& c) {
  SCOPED_TRACE(c.what);
  Reading r = ReadAll(c.input);
  EXPECT_EQ(r.read, c.read);
  EXPECT_EQ(r.written, c.written);
}

// A run starts as if after a line break, so the first character is a blank
// (or 26 with a paragraph item) from the line-start analysis.
TEST(PlainReaderTest, CharactersLinesAndItems) {
  // Cases are traced from the input bytes. For example, in "A\r\n\r\n\r\nB" the first line end
  // finishes A, and the two line ends after it are empty lines, so the paragraph item carries 2.
  const ReadCase cases[] = {
      // --- text and its end ---
      {"one word", "Haus", " Haus#"},
      {"NUL ends the input", std::string("Haus\0Rest", 9), " Haus#"},
      {"^Z ends the input", "Haus\x1ARest", " Haus#"},
      {"empty input", "", "#"},
      // --- line ends ---
      {"CR LF is a blank", "ein\r\nHaus", " ein Haus#"},
      {"CR alone is a blank", "ein\rHaus", " ein Haus#"},
      {"LF alone stays inside the line", "a\nb", " a\nb#"},
      {"LF at the start is consumed", "\nab", " ab#"},
      {"trailing line end", "Haus\r\n", " Haus#"},
      {"two empty lines: paragraph with 2 extra lines", "A\r\n\r\n\r\nB", " A#{P2.0.0.0}B#"},
      {"CR CR LF counts one empty line", "a\r\r\nb", " a#{P1.0.0.0}b#"},
      {"indented line starts a paragraph", "x\r\n   y", " x {P0.3.0.0}y#"},
      {"indentation joins the unwritten paragraph item", "x\r\n   y\r\n  z", " x {P0.3.0.0+I2}y z#"},
      // --- bullets and list items ---
      {"hyphen bullet", "- eins", "#{P0.0.1.45} eins#"},
      {"hyphen bullet before a capital", "-Eins", "#{P0.0.1.45}Eins#"},
      {"an option at the line start is no bullet", "x\r\n-v zeigt", " x -v zeigt#"},
      {"nor is a long option", "--verbose zeigt", " --verbose zeigt#"},
      {"a rule of hyphens is one", "x\r\n---\r\ny", " x#{P0.0.3.45} {P0.0.0.0}y#"},
      {"rule of five = keeps the line count", "x\r\n=====\r\ny", " x#{P0.0.5.61} {P0.0.0.0}y#"},
      {"box rule 0xC4", "x\r\n\xC4\xC4\xC4\r\ny", " x#{P0.0.3.196} {P0.0.0.0}y#"},
      {"box bullet 0xCD before a blank", "\xCD eins", "#{P0.0.1.205} eins#"},
      {"0xC4 beginning a word is a letter", "x\r\n\xC4\xEE\xEC", " x \xC4\xEE\xEC#"},
      {"0xCD beginning a word is a letter", "\xCD\xE5\xF2", " \xCD\xE5\xF2#"},
      {"list item 1.", "x\r\n1. y", " x#{P0.0.0.0}1. y#"},
      {"list item a)", "x\r\na) y", " x#{P0.0.0.0}a) y#"},
      {"list item 12.", "x\r\n12. y", " x#{P0.0.0.0}12. y#"},
      {"no list item 123.", "x\r\n123. y", " x 123. y#"},
      // --- quotes ---
      // A closing quote's item comes before its apostrophe, so that it stays
      // with the word or the sentence mark it closes.
      {"low and high double quotes keep their bytes", "\x84Haus\x93", " '{Q132o}Haus{Q147c}'#"},
      {"guillemets", "\xABx\xBB", " '{Q171o}x{Q187c}'#"},
      {"straight double quote", "\"a\"", " '{Q34o}a{Q34c}'#"},
      {"a quote after a full stop closes", "ab.\" c", " ab.{Q34c}' c#"},
      {"a quote after other punctuation closes after its apostrophe", "ab?\" c", " ab?'{Q34c} c#"},
      {"a quote inside a word has no side", "it\x92s", " it'{Q146}s#"},
      {"a quote standing alone has no side", "a \" b", " a '{Q34} b#"},
      {"apostrophe is no quote", "it's", " it's#"},
      {"a quote after a sign has no side", "a=\"1\" b", " a='{Q34}1{Q34c}' b#"},
      // An apostrophe quotes when another closes a word later on the line.
      {"single quotes around a word", "a 'gut' b", " a '{Q39o}gut{Q39c}' b#"},
      {"single quotes around words", "'a b'.", " '{Q39o}a b{Q39c}'.#"},
      {"no partner on the line: apostrophes", "a 'b\r\nc' d", " a 'b c' d#"},
      {"elisions stay apostrophes", "Hans' Haus 's geht's", " Hans' Haus 's geht's#"},
      // --- hyphens ---
      {"word hyphenated at the line end", "Auto-\r\nbahn", " Autobahn#"},
      {"hyphen before blanks keeps one blank", "a -   b", " a - b#"},
      {"hyphen before a tab loses it", "a -\tb", " a -b#"},
      {"hyphen at the end", "a-", " a-#"},
      {"en dash and soft hyphen read as hyphens", "a\x96" "b\xAD" "c", " a-b-c#"},
      {"hyphen before NUL: the input still ends there", std::string("a-\0b", 4), " a-#"},
      // A hyphen that ends a paragraph's last line stays, as in UTF-16 text.
      {"a hyphen before a blank line stays, the paragraph ends after it", "Auto-\r\n\r\nbahn",
       " Auto-#{P1.0.0.0}bahn#"},
      {"a hyphen before a bullet line stays", "Auto-\r\n* bahn", " Auto-#{P0.0.1.42} bahn#"},
      {"a hyphen at the end of the text after a line end stays", "Auto-\r\n", " Auto-#"},
  };
  // Each case runs through its own driver and Context, so the order of the cases does not matter.
  for (const auto& c : cases) CheckReading(c);
}

TEST(PlainReaderTest, Directives) {
  // The third field is the text copied unchanged between TROFF and TRON, or to the end of the
  // input when no TRON follows.
  const ReadCase cases[] = {
      // --- translation off and on ---
      {"TROFF ends the sentence and the part is copied", "a{TROFF}b c\r\n  d{TRON}e", " a#e#", "b c\r\n  d"},
      {"lower case", "a{troff}b{tron}c", " a#c#", "b"},
      {"mixed case", "a{TrOfF}b{tRoN}c", " a#c#", "b"},
      {"at the very start", "{TROFF}x{TRON} y", "# y#", "x"},
      {"no TRON: the part runs to the end", "a{TROFF}x\r\ny\r\n", " a#", "x\r\ny\r\n"},
      {"NUL and ^Z inside the part are copied", std::string("{TROFF}a\0b\x1A" "c", 12), "#",
       std::string("a\0b\x1A" "c", 5)},
      {"brace without directive inside the part", "{TROFF}a{b}{{TRON}", "#", "a{b}{"},
      {"other directives inside the part are consumed", "{TROFF}a{TROFF}b{ContOn}c{TRON}", "#", "abc"},
      // Nothing was written before it, so the item has no line to end.
      {"pending paragraph item is written before the part", "a\r\n\r\n{TROFF}x", " a#", "\r\nx"},
      {"unknown directive is text", "a{TROF}b", " a{TROF}b#"},
      {"lone brace at the end", "a{", " a{#"},
      {"TRON without TROFF is consumed", "a{TRON}b", " ab#"},
      // --- continuation mode ---
      {"ContOn takes its line end; each line a paragraph, dot leader one dot",
       "{ContOn}\r\nTitle.....5\r\nNext", "#{P0.0.0.0}Title.5#{P0.0.0.0}Next#"},
      {"ContOn in lower case", "{conton}\r\na\r\nb", "#{P0.0.0.0}a#{P0.0.0.0}b#"},
      {"dots without ContOn stay", "x a...b", " x a...b#"},
      {"dot run at the end", "{ContOn}a...", "#{P0.0.0.0}a.#"},
      {"ContOff after ContOn: lines still end paragraphs until a list item",
       "{ContOn}\r\na\r\n{ContOff}\r\nb\r\n1. c\r\nd",
       "#{P0.0.0.0}a#{P0.0.0.0}b#{P0.0.0.0}1. c {I0}d#"},
      {"a dot run sets 255 back to 1",
       "{ContOn}\r\na\r\n{ContOff}\r\nbb..c\r\n1. d\r\ne",
       "#{P0.0.0.0}a#{P0.0.0.0}bb.c#{P0.0.0.0}1. d#{P0.0.0.0}e#"},
      {"ContOff without ContOn leaves the mode off", "{ContOff}\r\na\r\nb", " {P0.0.0.0+I0}a b#"},
      {"dot run right before TROFF", "{ContOn}\r\nx...{TROFF}raw{TRON}", "#{P0.0.0.0}x.#", "raw"},
  };
  for (const auto& c : cases) CheckReading(c);
}

// Each tail is first read after the short lead "a ", which gives the reference result. It is then
// read again after runs of 10225 to 10244 'a' bytes, which shift the tail one byte further on each
// step.
TEST(PlainReaderTest, ResultsDoNotDependOnBufferBoundaries) {
  // Directives, look-aheads and step-backs land across a refill at every
  // offset; what is read and copied must not change.
  const std::string tails[] = {
      "x{TROFF}y\r\n{TRON}z", "x{contoff}\r\ny",  "x\r\n12. y",        "x -  y",
      "x\r\na) b",            "x\r\n123. y",      "x\r\n\xC4\xC4 y",   "x\r\n\xC4yz",
      "{ContOn}\r\nx.....y",  "x{TROFF}a{b}{TRON}", "x\r\n{ContOn}\r\ny", "x\x84y\x93",
  };
  for (const auto& tail : tails) {
    // The reference read starts with " a ", three characters that substr(3) drops before the
    // comparison.
    const Reading base = ReadAll("a " + tail);
    for (std::size_t pad = 10225; pad < 10245; ++pad) {
      SCOPED_TRACE(tail + " after " + std::to_string(pad));
      // The line-start analysis yields one blank before the long word, and the blank in the input
      // yields one after it. With pad 10225 the lead is 10227 characters long.
      const std::string lead = " " + std::string(pad, 'a') + " ";
      const Reading r = ReadAll(std::string(pad, 'a') + " " + tail);
      // ASSERT stops this offset as soon as the lead differs, since comparing the rest at a wrong
      // position would only add noise.
      ASSERT_EQ(r.read.substr(0, lead.size()), lead);
      EXPECT_EQ(r.read.substr(lead.size()), base.read.substr(3));
      // The copied part must match as well, so a TROFF directive split by a refill may neither
      // lose nor duplicate bytes.
      EXPECT_EQ(r.written, base.written);
    }
  }
}

// --- Writer ---------------------------------------------------------------

std::string Write(Context& cx, const std::vector<Call>& calls, bool markers = false, bool showAlternatives = false,
                  bool russianSource = false) {
  // The variant that takes a Context lets a caller prepare it first and inspect it afterwards, as
  // the target-run test does with TargetRuns.
  return format_test::WriteCalls<TPlainWriter>(cx, calls, markers, showAlternatives, russianSource);
}

// The convenience overload hides the Context, because most writer cases only look at the bytes
// written.
std::string Write(const std::vector<Call>& calls, bool markers = false, bool showAlternatives = false,
                  bool russianSource = false) {
  Context cx;
  return Write(cx, calls, markers, showAlternatives, russianSource);
}

// Builds count identical word calls with flags 4 and no items, used to fill a line up to the wrap
// column.
std::vector<Call> Words(int count, const std::string& word) { return std::vector<Call>(count, Call{word, 4, {}}); }

// Takes a by value and appends to that copy, so the caller's vectors stay unchanged and calls can
// be nested.
std::vector<Call> Then(std::vector<Call> a, const std::vector<Call>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Concatenates s count times; a count of zero or less gives an empty string.
std::string Repeat(int count, const std::string& s) {
  std::string r;
  for (int i = 0; i < count; ++i) r += s;
  return r;
}

// The constants hold single-byte encodings: Cyrillic words in code page 1251 and German words in
// Latin-1, as the writer receives them.
const std::string kDom = platform::cp1251("дом").str();
const std::string kZdanie = platform::cp1251("здание").str();
const std::string kAerger = platform::latin1("Ärger").str();
const std::string kStrasse = platform::latin1("Straße").str();
const std::string kFuer = platform::latin1("für").str();
const std::string kShchuka = platform::cp1251("Щука").str();

// The three flags are passed on to Write in this order: markers, showAlternatives, russianSource.
// Leaving all three false gives the Russian-target cases.
struct WriteCase {
  const char* what;
  std::vector<Call> calls;
  std::string out;
  bool markers = false;
  bool showAlternatives = false;
  bool russianSource = false;
};

TEST(PlainWriterTest, WordsSpacingWrappingGroupsAndItems) {
  const std::string nine(9, 'w');
  // Seven words of 9 columns with six blanks between them take 9 + 6 × 10 = 69 columns. One more
  // blank and a word of length 1 would end at column 71, which is past 70.
  const std::string line7 = nine + Repeat(6, " " + nine);  // 69 columns
  // In "a word ending at column 70 stays", six 9-column words take 59 columns, and a blank plus 10
  // 'z' bytes bring that to exactly 70, so only the following x wraps.
  const WriteCase cases[] = {
      // --- spacing ---
      {"blanks between words, none before a full stop", {{"Haus", 4}, {"ist", 4}, {".", 4}}, "Haus ist."},
      {"brackets and slashes glue", {{"(", 4}, {"x", 4}, {")", 4}, {"a", 4}, {"/", 4}, {"b", 4}}, "(x) a/b"},
      {"a piece of a split word joins the word before", {{"Auto", 4}, {"-Bahn", 4 | kWordJoinsBefore}}, "Auto-Bahn"},
      {"a mark read between blanks keeps them", {{"mit", 4}, {"/", 4 | kWordStandsApart}, {"oder", 4},
       {".", 4 | kWordStandsApart}, {"dann", 4}, {".", 4}}, "mit / oder . dann."},
      {"a word read whole keeps its blank, whatever it starts with", {{"Option", 4}, {"-b", 4}, {"-5", 4}},
       "Option -b -5"},
      // A tab is the text's own blank: none is added beside it.
      {"a tab takes no blank beside it", {{"Haus", 4}, {"\t", 4}, {"ist", 4}}, "Haus\tist"},
      {"a tab after a bullet", {{"!items", 0, {{1, 0, 0, 1, '*'}}}, {"\t", 4}, {"b", 4}}, "*\tb"},
      // --- wrapping at 70 columns ---
      {"a word past column 70 starts a new line", Then(Words(7, nine), {{"x", 4}}), line7 + "\r\nx"},
      {"a word ending at column 70 stays",
       Then(Words(6, nine), {{std::string(10, 'z'), 4}, {"x", 4}}),
       nine + Repeat(5, " " + nine) + " " + std::string(10, 'z') + "\r\nx"},
      {"the new line takes the current indentation",
       Then({{"!items", 0, {{3, 4}}}}, Then(Words(7, nine), {{"x", 4}})), line7 + "\r\n    x"},
      {"a hyphen word that does not fit leaves the hyphen behind",
       Then(Words(7, nine), {{"-Bahn", 4 | kWordJoinsBefore}}), line7 + "-\r\nBahn"},
      {"punctuation never wraps", Then(Words(7, nine), {{".", 4}, {"x", 4}}), line7 + ".\r\nx"},
      {"a long word at a line start does not make an empty line",
       {{std::string(80, 'L'), 4}, {"x", 4}}, std::string(80, 'L') + "\r\nx"},
      // --- letters by direction ---
      {"Russian target: Cyrillic bytes as they are", {{kDom, 4}}, kDom},
      {"Russian target: untranslated German spelled out", {{kAerger, 5}, {kStrasse, 5}}, "Aerger Strasse"},
      {"Russian target: translated words are not spelled out", {{kAerger, 4}}, kAerger},
      {"German target: umlauts as code page 437", {{kFuer, 4}, {kAerger, 4}, {kStrasse, 4}},
       "f\x81r \x8Erger Stra\xE1" "e", false, false, true},
      {"German target: untranslated Russian transliterated", {{kDom, 5}, {kShchuka, 5}}, "dom Shchuka", false, false,
       true},
      {"long untranslated words keep their whole text",
       {{Repeat(60, kStrasse), 5}}, Repeat(60, "Strasse")},
      {"long untranslated Russian words keep their whole text",
       {{Repeat(100, kDom), 5}}, Repeat(100, "dom"), false, false, true},
      {"long words are not cut", {{std::string(300, 'n'), 4}}, std::string(300, 'n')},
      // --- quotes ---
      {"quote bytes restored around the word", {{"'Haus'", 4, {{4, 0x84}, {4, 0x93}}}}, "\x84Haus\x93"},
      {"quote bytes survive the German umlaut conversion", {{"'" + kFuer + "'", 4, {{4, 0x84}, {4, 0x93}}}},
       "\x84" "f\x81r\x93", false, false, true},
      {"no quote item: apostrophes stay", {{"'a'", 4}}, "'a'"},
      {"a quote inside a word comes back", {{"a='1'", 4, {{4, '"'}, {4, '"' + 0x200}}}}, "a=\"1\""},
      // Quotes whose side the reader saw (payload byte 1: 1 opens, 2 closes).
      {"sided quotes around a form without apostrophes",
       {{"Haus", 4, {{4, 0x84 + 0x100}, {4, 0x93 + 0x200}}}, {".", 4}}, "\x84Haus\x93."},
      {"the apostrophes that stood for them are not written twice",
       {{"'Haus'", 4, {{4, 0xAB + 0x100}, {4, 0xBB + 0x200}}}}, "\xABHaus\xBB"},
      {"an opening quote of a word without text waits for the next word",
       {{"sagt", 4}, {"!items", 0, {{4, '"' + 0x100}}}, {"Haus", 4}}, "sagt \"Haus"},
      {"a closing quote of a word without text follows the word before",
       {{"Haus", 4}, {"!items", 0, {{4, '"' + 0x200}}}, {"ist", 4}}, "Haus\" ist"},
      {"a closing quote on the sentence mark", {{"Haus", 4}, {".'", 4, {{4, '"' + 0x200}}}}, "Haus.\""},
      {"quotes count in the line width",
       Then(Words(6, nine), {{std::string(10, 'z'), 4, {{4, '"' + 0x100}}}}),
       nine + Repeat(5, " " + nine) + "\r\n\"" + std::string(10, 'z')},
      // --- groups ---
      {"alternatives with markers: length in two bytes",
       {{"Haus", 4 | 16}, {"", 2 | 4}, {kDom, 4}, {kZdanie, 4 | 8}},
       std::string("Haus\x03\x04\x00", 7) + kDom + "|" + kZdanie + "\x04", true, true},
      {"brackets without markers",
       {{"Haus", 4 | 16}, {"", 2 | 4}, {"a", 4}, {"b", 4}, {"c", 0}, {"d", 4 | 8}, {"!", 4}},
       "Haus[a|b c|d]!", false, true},
      {"words before the first alternative are dropped",
       {{"x", 4}, {"", 2 | 4}, {"lost", 0}, {"y", 4 | 8}, {"z", 4}}, "x[y] z", false, true},
      // --- items ---
      {"paragraph item: line ends, indentation, bullets",
       {{"a", 4, {{1, 2, 3, 2, '*', 1}}}, {"b", 4}}, "a\r\n\r\n\r\n   ** b"},
      {"indented bullets read without a blank stay joined", {{"a", 4, {{1, 0, 3, 2, '*'}}}, {"b", 4}},
       "a\r\n   **b"},
      {"bullets count in the line width", {{"!items", 0, {{1, 0, 0, 8, '=', 1}}}, {std::string(62, 'z'), 4}},
       std::string(8, '=') + "\r\n" + std::string(62, 'z')},
      {"bullet byte written as it is", {{"a", 4}, {"!items", 0, {{1, 0, 0, 3, 0xC4}}}, {"b", 4}}, "a\r\n\xC4\xC4\xC4" "b"},
      // --- a paragraph before any text ends no line ---
      {"a list at the start", {{"!items", 0, {{1, 0, 0, 1, '-'}}}, {"b", 4}}, "-b"},
      {"empty lines at the start", {{"!items", 0, {{1, 2, 0, 0, 0}}}, {"b", 4}}, "\r\n\r\nb"},
      {"indentation capped at 100", {{"a", 4, {{1, 0, 500, 0, 0}}}, {"b", 4}}, "a\r\n" + std::string(100, ' ') + "b"},
  };
  // Every case writes through its own Context, so the state of one group or line width never
  // carries into the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Write(c.calls, c.markers, c.showAlternatives, c.russianSource), c.out);
  }
}

// TargetRuns must be initialised before writing, and freed at the end, because the Context does
// not do either here.
TEST(PlainWriterTest, TargetRunsCountBytes) {
  Context cx;
  cx.Format.TargetRuns.Init();
  // Item kind 5 carries the run id. The group "Haus" with its alternative "Bau" is written with
  // showAlternatives on, so the brackets take up output bytes.
  Write(cx,
        {{"Das", 4, {{5, 1}}},
         {"Haus", 4 | 16, {{5, 2}}},
         {"", 2 | 4},
         {"Bau", 4 | 8},
         {kAerger, 5, {{5, 3}}},
         {".", 4, {{5, 4}}}},
        false, true);
  // Each run is flattened to start, length and id, so the whole table can be compared in a single
  // EXPECT_EQ.
  std::vector<std::vector<std::int32_t>> runs;
  const TAttrRuns& targetRuns = cx.Format.TargetRuns;
  for (int i = 0; i < targetRuns.Count; ++i) {
    runs.push_back({targetRuns.Runs[i].Start, targetRuns.Runs[i].Length, targetRuns.Runs[i].Id});
  }
  // "Das Haus[Bau] Aerger.": the spelled-out word is measured as written.
  EXPECT_EQ(runs, (std::vector<std::vector<std::int32_t>>{{0, 3, 1}, {4, 4, 2}, {14, 6, 3}}));
  cx.Format.TargetRuns.Free();
}

// --- Whole runs -----------------------------------------------------------

// The text driver's part in miniature: word characters are gathered, the
// source-run hook runs at each word's first letter and the word-end hook at
// its end, each word is written back as its own translation, and the
// end-of-input test follows every 26.
std::string CopyRun(const std::string& input, bool record, HGLOBAL* result) {
  // The input is put into a movable global block, because THandleStream reads from a handle. For
  // an empty input the block is not locked or filled.
  HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, input.size());
  if (!input.empty()) std::memcpy(GlobalLock(in), input.data(), input.size());
  GlobalUnlock(in);
  StreamPtr inStream(THandleStream::InitInput(in));
  // The output stream receives the address of result, so the caller's handle is set by the stream.
  // The input size is passed along with it.
  StreamPtr outStream(THandleStream::InitOutput(result, inStream->GetSize()));
  Context cx;
  EXPECT_EQ(PlainTextDriver(cx, 1, inStream.get(), outStream.get(), 0, record, false), 0);
  // The words are collected before the output stream is flushed, so everything the run writes is
  // in the block when it is flushed.
  const std::string collected = format_test::CopyRunWords(cx, 4, outStream.get());
  outStream->Flush();
  // The writer is disposed of with false here, whereas ReadAll passes true.
  DisposeCurWriter(cx, false);
  GlobalFree(in);
  return collected;
}

// Takes ownership of the block: it copies all GlobalSize bytes and then frees the handle, so
// callers must not use it afterwards.
std::string BlockOf(HGLOBAL out) {
  auto* p = static_cast<char*>(GlobalLock(out));
  std::string got(p, GlobalSize(out));
  GlobalUnlock(out);
  GlobalFree(out);
  return got;
}

// Encodes v as four little-endian bytes, the width of each number in the run tables.
std::string Le32(std::int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// Without recording, the block holds the output followed by zero bytes. The two blanks of the
// input come out as one.
TEST(PlainRunTest, OutputBlockWithoutRecording) {
  HGLOBAL out = nullptr;
  CopyRun("ein  Haus", false, &out);
  ASSERT_NE(out, nullptr);
  const std::string got = BlockOf(out);
  EXPECT_EQ(got.substr(0, 10), std::string("ein Haus\0\0", 10));
}

// With recording, two tables follow the text. Each starts with a 16-bit count of 2 and then gives
// start, length and id for every word.
TEST(PlainRunTest, OutputBlockWithRunTables) {
  HGLOBAL out = nullptr;
  CopyRun("ein  Haus", true, &out);
  ASSERT_NE(out, nullptr);
  std::string expected = "ein Haus";
  expected += std::string(1, '\0');  // one zero byte before the tables
  // This table gives Haus the start 5, its position in the input "ein  Haus" with its two blanks.
  expected += std::string("\x02\x00", 2) + Le32(0) + Le32(3) + Le32(1) + Le32(5) + Le32(4) + Le32(2);
  // This table gives Haus the start 4, its position in the output "ein Haus".
  expected += std::string("\x02\x00", 2) + Le32(0) + Le32(3) + Le32(1) + Le32(4) + Le32(4) + Le32(2);
  expected += std::string(2, '\0');  // the hand-over's terminator
  EXPECT_EQ(BlockOf(out), expected);
}

// Whether a blank stood after a bullet is carried through to the output, but a run of blanks after
// a bullet still comes out as one.
TEST(PlainRunTest, BulletsKeepTheSpacingAfterThem) {
  const struct {
    const char* what;
    std::string input;
    std::string output;
  } cases[] = {
      {"a blank after a bullet", "* Ein Haus.", "* Ein Haus."},
      {"no blank after a bullet", "*Ein Haus.", "*Ein Haus."},
      {"a run of bullets, a blank", "Eins.\r\n== Zwei", "Eins.\r\n== Zwei"},
      {"an indented bullet", "Eins.\r\n  - Zwei", "Eins.\r\n  - Zwei"},
      {"an indented bullet without a blank", "Eins.\r\n  -Zwei", "Eins.\r\n  -Zwei"},
      {"several blanks read as one", "*   Ein Haus.", "* Ein Haus."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HGLOBAL out = nullptr;
    CopyRun(c.input, false, &out);
    ASSERT_NE(out, nullptr);
    const std::string got = BlockOf(out);
    // Only the output plus one zero byte is compared, because the block may hold more after it.
    EXPECT_EQ(got.substr(0, c.output.size() + 1), c.output + std::string(1, '\0'));
  }
}

// The copied part appears in the output at the place of its directives. Blanks and braces inside
// it are kept byte for byte.
TEST(PlainRunTest, UntranslatedPartIsCopiedInPlace) {
  const struct {
    const char* what;
    std::string input;
    std::string output;
  } cases[] = {
      {"text before, part, text after", "Ein Haus {TROFF}\r\n  raw  {x}\r\n{TRON}\r\nZwei",
       "Ein Haus\r\n  raw  {x}\r\n Zwei"},
      {"part between paragraphs keeps the paragraph break", "a\r\n\r\n{troff}  b  {tron} c", "a\r\n\r\n  b  c"},
      {"a part that runs to the end", "a{TROFF}\tb\r\n", "a\tb\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HGLOBAL out = nullptr;
    CopyRun(c.input, false, &out);
    ASSERT_NE(out, nullptr);
    // The block may be larger than what it holds.
    const std::string got = BlockOf(out);
    // Two zero bytes must follow the text, and anything after them in the block is ignored.
    EXPECT_EQ(got.substr(0, c.output.size() + 2), c.output + std::string(2, '\0'));
  }
}

// --- Through the text driver ----------------------------------------------

// Writes every word of the sentence as it was read (its first reading's
// form), with the items of its text words, then forgets the sentence.
void WriteSentenceAsRead(Context& cx) {
  // Items that come before the sentence's first word are written first, and the pointer is cleared
  // so they are written only once.
  Sentence& sn = cx.sentence;
  cx.Format.CurWriter->WriteItems(cx.Driver->SentenceLeadItems);
  cx.Driver->SentenceLeadItems = nullptr;
  // Word slots are numbered from 1 up to WordCount inclusive.
  for (int w = 1; w <= sn.WordCount; ++w) {
    TWordSlot& slot = SlotAt(sn, w);
    TTokenItem* items = nullptr;
    // All item lists of the slot are chained into one list for WriteWord. Each list is set to null
    // once appended, so the slot no longer holds it when the sentence is discarded.
    for (TTokenItem*& list : slot.ItemLists) {
      AppendItem(items, list);
      list = nullptr;
    }
    // Each word is written as the full form of its first reading with flags 4, so the output
    // reproduces the input words instead of translating them.
    cx.Format.CurWriter->WriteWord(FullFormOf(cx, *slot.FirstReading), items, 4);
  }
  DiscardSentence(cx);
}

// Uses the driver test fixture, whose context and passes stand in for a whole translation.
class PlainDriverRunTest : public testing_driver::DriverTest {
 protected:
  std::string Translate(const std::string& input) {
    InputStream in(input);
    OutputStream out;
    // The driver is set up before the sentence hook is installed, and TranslateInputText then
    // pulls all sentences through the reader.
    EXPECT_EQ(PlainTextDriver(context, 1, &in, &out, 0, false, false), 0);
    passes.TranslateSentence = WriteSentenceAsRead;
    context.Driver->TranslateInputText();
    // The writer is flushed and disposed of before the output text is taken, so the last line's
    // bytes are included.
    context.Format.CurWriter->Flush();
    DisposeCurWriter(context, false);
    return out.Text();
  }
};

// Unlike the copy run, these cases go through sentence breaking, so a TROFF directive also ends
// the sentence read so far.
TEST_F(PlainDriverRunTest, UntranslatedPartsAndContinuationLines) {
  const struct {
    const char* what;
    std::string input;
    std::string output;
  } cases[] = {
      {"part after a full stop", "Ein Haus.{TROFF}  raw\r\n  text {TRON} Zwei.", "Ein Haus.  raw\r\n  text  Zwei."},
      {"part in the middle of a sentence", "Ein {troff}[x]{tron} Haus", "Ein[x] Haus"},
      {"part at the start, no TRON", "{TROFF}a.b\r\n", "a.b\r\n"},
      {"contents lines: one paragraph each, the leader one dot", "{ContOn}\r\nEins.....3\r\nZwei.....7\r\n",
       "\r\nEins.3\r\nZwei.7"},
      {"dot leader right before a part", "{ContOn}\r\nx...{TROFF}raw{TRON}", "\r\nx.raw"},
  };
  // A new input and output stream are built for every case, while the fixture's context is shared
  // within this test.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Translate(c.input), c.output);
  }
}

}  // namespace
}  // namespace mireld
