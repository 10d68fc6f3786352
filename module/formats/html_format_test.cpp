/*
 * Tests the HTML format in four ways. The reader turns a page into characters for the text driver,
 * plus items (tags, blanks, quotes, kept entities) taken at each ItemMark. THtmlWriter writes
 * words with their items back as HTML. Whole runs go through HtmlDriver, with DriveRun in the text
 * driver's place. The clipboard form is tested with its offset header. Readings show 26 as '#' and
 * each item list as {...}, while writer cases are lists of calls. Every test has its own context
 * from FreshContext, and the helpers set the source language for one call and set the non-Russian
 * source again afterwards.
 */
#include "module/formats/html_reader.h"
#include "module/formats/html_writer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/driver/testing/driver_test_support.h"
#include "module/formats/format_test_support.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/strings/literals.h"
#include "testkit/temp_dir.h"

namespace mireld {
namespace {

using namespace std::string_literals;

using format_test::InputStream;
using format_test::OutputStream;

// Each test runs its pages through a context of its own.
class HtmlFormatTest : public ::testing::Test, protected testing_driver::FreshContext {};
using HtmlReaderTest = HtmlFormatTest;
using HtmlWriterTest = HtmlFormatTest;
using HtmlRunTest = HtmlFormatTest;
using HtmlClipboardTest = HtmlFormatTest;

// Shows each item as its kind byte followed by its payload bytes, with items joined by '+'. Tag,
// blank and entity items have their text's first character as their kind, so they read back as
// written, as in '{<p>}'. Kinds 4, 6 and 7 show as a control byte before their payload.
std::string ItemText(const TTokenItem* items) {
  std::string s;
  for (; items != nullptr; items = items->Next) {
    if (!s.empty()) s += '+';
    s += static_cast<char>(items->Kind);
    s.append(reinterpret_cast<const char*>(items->Payload()), items->PayloadSize());
  }
  return s;
}

// Reads like the text driver, without the writing between sentences:
// characters as they come, 26 as '#', the items taken at each ItemMark as
// {text}. Stops once the input has ended and the reader gives only 26.
std::string ReadAll(Context& cx, const std::string& input, bool russian = false) {
  // The source language decides how some bytes are read; KOI8 pages, for one, are converted only
  // for a Russian source.
  Sentence& sn = cx.sentence;
  sn.Source = &SourceLanguageOf(russian);
  InputStream in(input);
  OutputStream out;
  // HtmlDriver returns 0 when the run has started. The reader it installs is then reached through
  // cx.Format.Reader.
  EXPECT_EQ(HtmlDriver(cx, &in, &out, false), 0);
  const auto& reader = static_cast<const HtmlReader&>(*cx.Format.Reader);
  std::string text;
  int endsInARow = 0;
  // The reader keeps giving 26 once the input has ended. Three 26s in a row after InputEnded stop
  // the loop, and the guard bounds a reader that never ends.
  for (int guard = 0; guard < 100000 && endsInARow < 3; ++guard) {
    std::uint8_t c = cx.Format.Reader->ReadChar();
    endsInARow = c == 26 && reader.State().InputEnded != 0 ? endsInARow + 1 : 0;
    // Items pending at the mark are taken and freed here, so nothing reaches a writer.
    if (c == ItemMark) {
      TTokenItem* items = TakePendingItems(cx.Format);
      text += "{" + ItemText(items) + "}";
      FreeItemList(items);
    } else {
      text += c == 26 ? '#' : static_cast<char>(c);
    }
  }
  while (text.size() > 1 && text.substr(text.size() - 2) == "##") text.pop_back();
  // Disposes of the writer the driver installed, so that the next case can start a run in the same
  // context.
  DisposeCurWriter(cx, true);
  sn.Source = &SourceLanguageOf(false);
  return text;
}

// The meta tag the reader puts in place of a page's own character-set declaration, or before body
// or into head. It is kept as a string so that cases can join it into their readings.
const std::string kMeta(kUtf8MetaTag);

struct ReadCase {
  const char* what;
  std::string input;
  std::string read;
};

template <std::size_t N>
void CheckReadings(Context& cx, const ReadCase (&cases)[N]) {
  // Every case runs through the same context, one after another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadAll(cx, c.input), c.read);
  }
}

TEST_F(HtmlReaderTest, TextTagsAndSentenceEnds) {
  // In these readings a block tag ends the sentence before it (a '#' ahead of its item), while
  // inline tags and comments do not. An inline tag inside a word becomes a kind 7 item: offset,
  // length, the character before it, then the tag. For '<html><body>' the html tag gains
  // lang="ru", and with no head the meta item joins the body tag's list.
  const ReadCase cases[] = {
      {"plain text", "ein Haus", "ein Haus#"},
      {"a zero byte ends the input", std::string("ab\0cd", 5), "ab#"},
      {"a block tag ends the sentence before it", "a<p>b", "a#{<p>}b#"},
      {"a closing block tag too", "a</P >b", "a#{</P >}b#"},
      {"inline tags do not", "a<b>b</B>c", "a{\x07\x01\0\x03\0a<b>}b{\x07\x02\0\x03\0b</B>}c#"s},
      {"an unknown tag is a block tag", "a<x-y z>b", "a#{<x-y z>}b#"},
      {"a tag name ends at a line end", "a<span\nclass=x>b", "a{<span\nclass=x>}b#"},
      {"comment", "a<!-- x > y -->b", "a{<!-- x > y -->}b#"},
      {"comment ending with dashes and blanks", "<!-- a --- \n>b", "{<!-- a --- \n>}b#"},
      {"empty comment", "<!---->b", "{<!---->}b#"},
      {"an HTML start is made of block tags", "<html><body>x", "#{<html lang=\"ru\">}#{" + kMeta + "+<body>}x#"},
      {"head gets the meta tag", "<head><title>T</title></head>", "#{<head>" + kMeta + "}#{<title>}T#{</title>}#{</head>}#"},
      {"body after head gets none", "<head></head><body>", "#{<head>" + kMeta + "}#{</head>}#{<body>}#"},
      // --- verbatim content ---
      {"pre keeps tags as text", "<pre>a<b>c</pre>d", "#{<pre>a<b>c</pre>}d#"},
      {"code is inline and verbatim", "x <code>a<i>&amp;</CODE >y", "x { +<code>a<i>&amp;</CODE >}y#"},
      {"script ends at its closing tag", "<script>if(a<b)f();</script>c", "#{<script>if(a<b)f();</script>}c#"},
      {"a closing tag in a quoted string does not end it",
       "<script>x=\"</script>\";</script>c", "#{<script>x=\"</script>\";</script>}c#"},
      {"an apostrophe in a double-quoted string switches all the same",
       "<script>x=\"it's\";</script>\ny</script>z", "#{<script>x=\"it's\";</script>\ny</script>}z#"},
      {"a line end leaves the quote", "<script>x='\n</script>z", "#{<script>x='\n</script>}z#"},
      {"style", "<style>p{}</style>", "#{<style>p{}</style>}#"},
      // --- colons and URLs ---
      {"a time", "10:30", "10:30#"},
      {"a URL is one item", "see http://x.de/a?b c", "see http{://x.de/a?b} c#"},
      // Both items are pending when the first mark is read.
      {"a URL ends at markup", "http://x.de<b>", "http{://x.de+<b>}{}#"},
      {"a colon and one slash stay text", "a:/b", "a:/b#"},
  };
  CheckReadings(context, cases);
}

// The tags of an inline element that holds one word (inline tags inside it
// aside) come as items of kind 6 after the word's first character, so that
// the word carries them; any other inline tag stays an item of its place.
TEST_F(HtmlReaderTest, ElementsOfOneWordJoinTheirWord) {
  // Trace of the first case: the page's blank before <b> comes as a blank item, and <b> comes as
  // kind 6 after 'H'. At the word's end comes </b> as kind 6 together with the blank after it,
  // followed by a mark with no items. Two words, a block tag inside the element, or an element cut
  // off by the end all leave the tags as plain items of their places.
  const ReadCase cases[] = {
      {"one word", "ein <b>Haus</b> hier", "ein { }H{\x06<b>}aus{\x06</b>+ }{} hier#"},
      {"nested, with a hyphen", "<i><b>dpkg-deb</b></i> packt", "d{\x06<i>+\x06<b>}pkg-deb{\x06</b>}{\x06</i>+ }{} packt#"},
      {"a letter as an entity, a dot inside", "<b>&Uuml;ber.sicht</b>.", "\xDC{\x06<b>}ber.sicht{\x06</b>}.#"},
      {"before a sentence mark and a block tag", "ja <b>nein</b>.<p>", "ja { }n{\x06<b>}ein{\x06</b>}.#{<p>}#"},
      {"two words", "<b>dpkg deb</b>", "{<b>}dpkg deb{</b>}#"},

      {"a block tag inside", "<b>ja<p>nein</b>", "{<b>}ja#{<p>}nein{</b>}#"},
      {"cut off by the end", "<b>Haus", "{<b>}Haus#"},
  };
  CheckReadings(context, cases);
}

// A word that its elements split (a tag inside the word) carries all of
// their tags, those inside it as items of kind 7 that know their offset, the
// word's length and the character before them; where the elements do not nest
// inside the word, the tags stay items of their place.
TEST_F(HtmlReaderTest, ElementsThatSplitAWordJoinIt) {
  // Trace of the first case: 'Datei.deb' is nine characters, so </i> and <b> stand at offset 5
  // with length 9 and 'i' before them. The outer <i> and </b> come as kind 6. Offset and length
  // take two bytes each, low byte first.
  const ReadCase cases[] = {
      {"two elements", "<i>Datei</i><b>.deb</b> ja",
       "D{\x06<i>}atei{\x07\x05\0\x09\0i</i>}{\x07\x05\0\x09\0i<b>}.deb{\x06</b>+ }{} ja#"s},
      {"an option and its value", "<b>-z</b><i>Stufe</i>",
       "-{\x06<b>}z{\x07\x02\0\x07\0z</b>}{\x07\x02\0\x07\0z<i>}Stufe{\x06</i>}#"s},
      {"a tag inside a word without one before it", "gro<b>&szlig;e</b> ja",
       "gro{\x07\x03\0\x05\0o<b>}\xDF" "e{\x06</b>+ }{} ja#"s},
      {"the word going on after the element", "<b>Datei</b>name", "D{\x06<b>}atei{\x07\x05\0\x09\0i</b>}name#"s},
      {"an element closed before the word", "<b>ja </b>nein", "{<b>}ja { +</b>}nein#"},
      {"an element opened before the word", "<b>ja Da</b>tei", "{<b>}ja Da{</b>}tei#"},
      {"an element left open after the word", "<i>Datei</i><b>.deb ja</b>", "{<i>}Datei{</i>}{<b>}.deb ja{</b>}#"},
      {"an element closed after the word's full stop", "<i>Datei</i><b>.deb.</b>",
       "D{\x06<i>}atei{\x07\x05\0\x09\0i</i>}{\x07\x05\0\x09\0i<b>}.deb.{\x06</b>}#"s},
      {"an empty element before the word", "<b></b>ja", "{<b>}{</b>}ja#"},
      // A path keeps its slashes as the text driver does, so its elements
      // split it as they split a word.
      {"elements that split a path", "<b>/proc/</b><i>PID</i><b>/stat</b> ja",
       "/{\x06<b>}proc/{\x07\x06\0\x0E\0/</b>}{\x07\x06\0\x0E\0/<i>}PID{\x07\x09\0\x0E\0D</i>}"
       "{\x07\x09\0\x0E\0D<b>}/stat{\x06</b>+ }{} ja#"s},
      {"a slash inside a word that is no path parts it", "<i>Datei</i><b>/</b><i>Paket</i>",
       "D{\x06<i>}atei{\x06</i>}{<b>}/{</b>}P{\x06<i>}aket{\x06</i>}#"},
      {"an element around a dot that starts a word", "a[<b>.</b>b]", "a[.{\x06<b>}{\x07\x01\0\x02\0.</b>}b]#"s},
      // A quote that ends its element while the word it opens stands after
      // it is text kept where it stood, in its element.
      {"a quote before the end tag stays in its element", "<b>-f '</b><i>Datei</i>", "{<b>}-f { +'}{</b>}D{\x06<i>}atei{\x06</i>}#"},
      {"so does one written as an entity", "<b>-f &bdquo;</b><i>Datei</i>",
       "{<b>}-f { +&bdquo;}{</b>}D{\x06<i>}atei{\x06</i>}#"},
  };
  CheckReadings(context, cases);
}

// Lang attributes that named the source language name the target; the
// page's own tag names it in any case.
TEST_F(HtmlReaderTest, LangNamesTheTargetLanguage) {
  // Only values naming the source language, such as 'de' or 'de-AT', become 'ru'; 'en' and 'dea'
  // stay. An html tag without lang gets one added.
  const ReadCase cases[] = {
      {"the page's language", "<html lang=\"de\">", "#{<html lang=\"ru\">}#"},
      {"added where the page names none", "<HTML>", "#{<HTML lang=\"ru\">}#"},
      {"XHTML, both attributes, any quotes", "<html xmlns=\"x\" xml:lang='de-AT' lang=de>",
       "#{<html xmlns=\"x\" xml:lang='ru' lang=ru>}#"},
      {"a part in the source language", "<span lang=\"de-DE\">ja ja</span>", "{<span lang=\"ru\">}ja ja{</span>}#"},
      {"a part in a third language stays", "<p lang=\"en\">yes</p>", "#{<p lang=\"en\">}yes#{</p>}#"},
      {"a value that only starts like the language", "<q lang=\"dea\">a b</q>", "{<q lang=\"dea\">}a b{</q>}#"},
  };
  CheckReadings(context, cases);
}

TEST_F(HtmlReaderTest, Entities) {
  // A kept entity ends the word before it and comes as an item. Where the page had no blank after
  // it, the reader puts one in the text; a blank of the page's own comes as a blank item. A name
  // has at most nine letters and is case-sensitive. Zero, and numbers the reader cannot convert,
  // are kept as written.
  const ReadCase cases[] = {
      // A quote entity is a quote: an apostrophe and its item (no side here).
      {"named", "&amp;&lt;&gt;&quot;", std::string("&<>'{\x4\"\0&quot;}#", 16)},
      {"umlauts are Latin-1", "&Auml;&ouml;&uuml;&szlig;", "\xC4\xF6\xFC\xDF#"},
      {"decimal and hexadecimal", "&#228;&#xE4;&#XE4;", "\xE4\xE4\xE4#"},
      {"a Cyrillic number", "&#1076;", "\xE4#"},
      // Kept text parts a word; the page's blank before it comes as a blank
      // item, and no blank is made where white space follows.
      {"nbsp stays an entity and parts the word", "a&nbsp;b", "a{&nbsp;} b#"},
      {"an unknown name with ; stays and parts the word", "a&foo;b", "a{&foo;} b#"},
      {"the page's blanks around kept text", "a &foo; b", "a { +&foo;} b#"},
      {"an unconvertible number with ; stays", "&#8364;", "{&#8364;}#"},
      {"without ; the text stays in order", "a&b c", "a&b c#"},
      {"a known name without ;", "&amp x", "& x#"},
      {"the character after it is read on", "&amp<b>", "&{<b>}#"},
      {"names are case-sensitive", "&AMP;", "{&AMP;}#"},
      {"a name is at most nine letters", "&abcdefghijk;", "&abcdefghijk;#"},
      // A name with digits is a name: kept as written, never read as text
      // whose "&" the writer would escape.
      {"a name with digits stays an entity", "m&sup2; und &frac14;", "m{&sup2;} und { +&frac14;}#"},
      {"number zero", "&#0;", "{&#0;}#"},
      {"a number too large", "&#99999999;", "{&#99999999;}#"},
      {"entity followed by an entity", "&foo&amp;", "&foo&#"},
      {"a lone ampersand", "a & b", "a & b#"},
  };
  CheckReadings(context, cases);
}

TEST_F(HtmlReaderTest, TranslatedAttributes) {
  // A translated attribute value is read as a sentence of its own. The tag up to the opening quote
  // is one item and the rest from the closing quote is another, each after a 26. An unquoted value
  // is given double quotes. For input, VALUE is read only after a TYPE of submit or reset, and an
  // image type has its ALT read instead.
  const ReadCase cases[] = {
      {"image ALT", "<img src=\"a.png\" alt=\"ein Haus\" width=3>x",
       "#{<img src=\"a.png\" alt=\"}ein Haus#{\" width=3>}x#"},
      {"ALT in apostrophes", "<img alt='Haus'>", "#{<img alt='}Haus#{'>}#"},
      {"unquoted ALT comes back quoted", "<img alt=Haus>", "#{<img alt=\"}Haus#{\">}#"},
      {"unquoted ALT before more attributes", "<img alt=Haus src=x>", "#{<img alt=\"}Haus#{\" src=x>}#"},
      {"entities in the value", "<img alt=\"a&amp;b\">", "#{<img alt=\"}a&b#{\">}#"},
      {"attribute names in other values are not taken", "<img title=\"alt=x\" alt=\"y\">",
       "#{<img title=\"alt=x\" alt=\"}y#{\">}#"},
      {"image without ALT", "<img src=x>y", "{<img src=x>}y#"},
      {"an attribute without a value before ALT", "<img ismap alt=\"a\">", "#{<img ismap alt=\"}a#{\">}#"},
      {"area is a block tag", "a<area alt=\"b\">", "a##{<area alt=\"}b#{\">}#"},
      {"button VALUE", "<button value=\"Senden\">", "#{<button value=\"}Senden#{\">}#"},
      {"submit VALUE", "<input type=\"submit\" value=\"Senden\">", "#{<input type=\"submit\" value=\"}Senden#{\">}#"},
      {"reset, unquoted type", "<input type=reset value=\"Neu\">", "#{<input type=reset value=\"}Neu#{\">}#"},
      {"VALUE before TYPE is not translated", "<input value=\"Senden\" type=\"submit\">",
       "{<input value=\"Senden\" type=\"submit\">}#"},
      {"other types translate ALT", "<input type=\"image\" value=\"v\" alt=\"Bild\">",
       "#{<input type=\"image\" value=\"v\" alt=\"}Bild#{\">}#"},
      {"no TYPE, nothing translated", "<input value=\"x\">", "{<input value=\"x\">}#"},
  };
  CheckReadings(context, cases);
}

TEST_F(HtmlReaderTest, CharacterSets) {
  // A UTF-8 declaration, which switches the reader to UTF-8 in the cases below.
  const std::string utf8Meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
  // The default case reads the input's own three bytes, given here as the Windows-1251 form of the
  // word.
  const std::string ru = platform::cp1251("дом").str();
  // A rejected or unknown character set ends the reading with the message item. An invalid or cut
  // UTF-8 sequence reads as '_', and the byte that cut it is read on. A character with no
  // single-byte form is kept as its bytes in an item, parting the word as a kept entity does.
  const ReadCase cases[] = {
      {"Windows-1251 bytes by default", "\xE4\xEE\xEC", ru + "#"},
      {"the page's meta tag gives way to ours", utf8Meta + "x", "{" + kMeta + "}x#"},
      {"a second one is dropped", "<head>" + utf8Meta + "x", "#{<head>" + kMeta + "}x#"},
      {"meta without Content-Type is copied", "<meta name=\"a\" content=\"b\">", "{<meta name=\"a\" content=\"b\">}#"},
      {"a page's <meta charset> gives way to ours", "<meta charset=\"windows-1251\">\xE4", "{" + kMeta + "}\xE4#"},
      {"one declaration whichever form the page has",
       "<head><meta charset=utf-8>" + utf8Meta + "<META CHARSET='windows-1251'>x", "#{<head>" + kMeta + "}x#"},
      {"<meta charset> read as the page's character set", "<meta charset=\"utf-8\">\xD0\xB4", "{" + kMeta + "}\xE4#"},
      {"an unreadable <meta charset>", "a <meta charset=windows-1250>b", "a {<B>Unacceptable character set</B>}#"},
      // A quote is an apostrophe for the text driver and an item (kind 4: the
      // quote, its side, the text it stood as) for the writer.
      {"UTF-8 letters", utf8Meta + "\xC3\xA4\xD0\xB4\xE2\x80\x9E", "{" + kMeta + "}\xE4\xE4{\x4\"\x2\xE2\x80\x9E}'#"},
      // Kept as written, as an entity the reader has no character for.
      {"UTF-8 without a single-byte form", utf8Meta + "a\xE2\x82\xAC" "b\xF0\x9F\x98\x80 \xE2\x80\xA2 c",
       "{" + kMeta + "}a{\xE2\x82\xAC} b{\xF0\x9F\x98\x80} { +\xE2\x80\xA2} c#"},
      {"a cut-off sequence is no character", utf8Meta + "a\xE2\x82 b", "{" + kMeta + "}a_ b#"},
      {"a stray continuation byte", utf8Meta + "a\x80" "b", "{" + kMeta + "}a_b#"},
      {"a cut sequence keeps the byte after it", utf8Meta + "a\xC3<b>", "{" + kMeta + "}a_{<b>}#"},
      {"a sequence cut by the end", utf8Meta + "a\xE2\x82", "{" + kMeta + "}a_#"},
      {"an impossible lead byte", utf8Meta + "\xFE" "a", "{" + kMeta + "}_a#"},
      {"UTF-8 inside markup keeps its bytes", utf8Meta + "<b title=\"\xE2\x82\xAC\">",
       "{" + kMeta + "}{<b title=\"\xE2\x82\xAC\">}#"},
      {"Latin-1 typographic quotes", "<meta http-equiv=content-type content='text/html;charset=ISO-8859-1'>\x84" "a\x93",
       "{" + kMeta + "}'{\x4\"\x1\xE2\x80\x9E}a{\x4\"\x2\xE2\x80\x9C}'#"},
      {"KOI8 stays as it is for a German source", "<meta http-equiv=\"Content-Type\" content=\"charset=koi8-r\">\xC4",
       "{" + kMeta + "}\xC4#"},
      {"an unacceptable character set ends the page",
       "a <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">b c",
       "a {<B>Unacceptable character set</B>}#"},
      {"so does an unknown one", "<meta http-equiv=\"Content-Type\" content=\"charset=x-none\">b",
       "{<B>Unacceptable character set</B>}#"},
  };
  CheckReadings(context, cases);
}

TEST_F(HtmlReaderTest, Koi8BecomesWindows1251ForARussianSource) {
  // With a Russian source the KOI8 bytes are read as Windows-1251; with a German source (see
  // CharacterSets) they are left alone.
  const std::string page = "<meta http-equiv=\"Content-Type\" content=\"charset=koi8-r\">\xC4\xCF\xCD \xE4\xA3\xB3";
  const std::string expected = "{" + kMeta + "}" + platform::cp1251("дом ДёЁ").str() + "#";
  EXPECT_EQ(ReadAll(context, page, true), expected);
}

TEST_F(HtmlReaderTest, ResultsDoNotDependOnBufferBoundaries) {
  // UTF-8 sequences, entities and tags land across a refill at every offset.
  const std::string utf8Meta = "<meta http-equiv=\"Content-Type\" content=\"charset=utf-8\">";
  // The tail mixes a two-byte UTF-8 letter, an entity, a tag and another UTF-8 letter, so a refill
  // can split each of them.
  const std::string tail = "\xC3\xA4&amp;<b>\xD0\xB4";
  const std::string base = ReadAll(context, utf8Meta + tail);
  // Twenty pad lengths move the tail one byte at a time. The expected reading is the base reading
  // with the padding inserted right after its first '}', which is where the leading meta item
  // ends.
  for (std::size_t pad = 10230; pad < 10250; ++pad) {
    SCOPED_TRACE(pad);
    std::string page = utf8Meta + std::string(pad - utf8Meta.size(), 'a') + tail;
    std::string expected = base;
    expected.insert(expected.find('}') + 1, std::string(pad - utf8Meta.size(), 'a'));
    EXPECT_EQ(ReadAll(context, page), expected);
  }
}

// Input cut off anywhere: the reader neither reads past the end nor loses
// what it has read.
TEST_F(HtmlReaderTest, UnterminatedMarkup) {
  // What was read before the cut comes back, and the open construct comes as an item holding the
  // bytes it had. A cut-off ALT value is still read as text, and a cut meta declaration still
  // yields our meta item.
  const ReadCase cases[] = {
      {"tag", "a<b", "a{<b}#"},
      {"block tag", "a<p class=", "a#{<p class=}#"},
      {"comment", "<!-- x", "{<!-- x}#"},
      {"script", "<script>x", "#{<script>x}#"},
      {"closing tag of a script", "<script>x</scr", "#{<script>x</scr}#"},
      {"attribute value", "<img alt=\"Haus", "#{<img alt=\"}Haus#"},
      {"unquoted attribute value", "<img alt=Haus", "#{<img alt=\"}Haus#"},
      {"after the equals sign", "<img alt=", "{<img alt=}#"},
      {"input type", "<input type=\"sub", "{<input type=\"sub}#"},
      {"entity", "&am", "&am#"},
      {"URL", "a://b", "a{://b}#"},
      {"colon", "a:", "a:#"},
      {"meta", "<meta http-equiv=\"Content-Type", "{" + kMeta + "}#"},
      {"a long tag name", "<" + std::string(300, 'x'), "#{<" + std::string(300, 'x') + "}#"},
  };
  CheckReadings(context, cases);
}

// --- Writer -----------------------------------------------------------------

struct Call {
  std::string word;  // "!items": WriteItems of the item texts instead
  std::uint16_t flags;
  std::vector<std::string> items;  // item texts: kind character, then payload
};

// Makes one text item per string, taking the first character as the kind and the rest as the
// payload, which is the reverse of ItemText.
TTokenItem* MakeItems(const std::vector<std::string>& texts) {
  TTokenItem* list = nullptr;
  for (const auto& t : texts) AppendItem(list, NewTextItem(static_cast<std::uint8_t>(t[0]), std::string_view(t).substr(1)));
  return list;
}

std::string Write(Context& cx, const std::vector<Call>& calls, bool russianSource = false,
                  HtmlRunState* counts = nullptr) {
  Sentence& sn = cx.sentence;
  OutputStream out;
  sn.Source = &SourceLanguageOf(russianSource);
  HtmlRunState page;
  // The writer counts into the caller's state when one is given, so a test can read its word
  // counts; otherwise it counts into a local one.
  THtmlWriter w(cx, &out, counts != nullptr ? *counts : page);
  for (const auto& c : calls) {
    TTokenItem* items = MakeItems(c.items);
    if (c.word == "!items") {
      w.WriteItems(items);
    } else {
      w.WriteWord(c.word, items, c.flags);
    }
  }
  w.Flush();
  sn.Source = &SourceLanguageOf(false);
  return out.Text();
}

// The item of a tag inside a word (kind 7): where it stood and its text.
std::string InnerTag(std::string_view tag, int offset, int length, char before) {
  // The offset and the length each fill two bytes, low byte first with a zero high byte, so only
  // values below 256 fit.
  std::string item = {'\x07', static_cast<char>(offset), '\0', static_cast<char>(length), '\0', before};
  return item + std::string(tag);
}

// Cyrillic words in Windows-1251 and a German word in Latin-1, as the writer receives them.
const std::string kDom = platform::cp1251("дом").str();
const std::string kZdanie = platform::cp1251("здание").str();
const std::string kMueller = platform::latin1("Müller").str();

// Flag 4 goes with words written as translated and 5 with words left as read; the counting test
// shows the 1 bit counted as untranslated. A word with 16, followed by words with 2 and 8, gives
// the variants group. Item strings are the kind byte followed by the payload.
TEST_F(HtmlWriterTest, WordsGroupsAndItems) {
  const struct {
    const char* what;
    std::vector<Call> calls;
    std::string out;
  } cases[] = {
      // --- spacing ---
      {"no blank before the first word, none before a full stop", {{"Haus", 4}, {"ist", 4}, {".", 4}}, "Haus ist."},
      {"brackets and slashes glue", {{"a", 4}, {"(", 4}, {"x", 4}, {")", 4}, {"a", 4}, {"/", 4}, {"b", 4}},
       "a (x) a/b"},
      {"a piece of a split word joins the word before", {{"Auto", 4}, {"-Bahn", 4 | kWordJoinsBefore}}, "Auto-Bahn"},
      {"a word read whole keeps its blank, whatever it starts with", {{"Option", 4}, {"-b", 4}, {"-5", 4}},
       "Option -b -5"},
      {"a long option does not", {{"nimm", 4}, {"--verbose", 4}}, "nimm --verbose"},
      {"line ends glue on both sides", {{"a", 4}, {"\n", 0}, {"b", 4}}, "a\nb"},
      // --- text ---
      {"markup characters become entities", {{"a<b>&c", 4}}, "a&lt;b&gt;&amp;c"},
      {"Cyrillic target as UTF-8", {{kDom, 4}}, "\xD0\xB4\xD0\xBE\xD0\xBC"},
      {"untranslated words keep the source letters", {{kMueller, 5}}, "M\xC3\xBCller"},
      {"Latin-1 upper half as UTF-8", {{"\xA0\xFF", 5}}, "\xC2\xA0\xC3\xBF"},
      // --- groups ---
      {"alternatives", {{"Haus", 4 | 16}, {kDom, 2 | 4}, {"x", 0}, {kZdanie, 4 | 8}, {"!", 4}},
       "Haus<variants:\xD0\xB4\xD0\xBE\xD0\xBC x|\xD0\xB7\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5>!"},
      // --- items ---
      {"items after the word, byte for byte", {{"a", 4, {"<b>", "&nbsp;"}}, {"b", 4}}, "a<b>&nbsp;b"},
      // Around an inline tag, the page's blanks (blank items) stand, no other.
      {"blank items where the page had blanks", {{"a", 4, {" ", "<i>"}}, {"b", 4, {"</i>", " "}}, {"c", 4}},
       "a <i>b</i> c"},
      {"no blank where the page had none", {{"a", 4, {"<i>"}}, {"b", 4, {"</i>"}}, {"c", 4}}, "a<i>b</i>c"},
      {"a blank item at the start of a block is left out", {{"!items", 0, {"<p>", " ", "<i>"}}, {"b", 4}}, "<p><i>b"},
      {"a blank item before a mark stays out (the word after it moved)",
       {{"a", 4, {"</b>", " "}}, {".", 4}, {"b", 4, {"<i>", " "}}, {",", 4}, {"c", 4, {" ", "</i>"}}, {")", 4}},
       "a</b>. b<i>, c </i>)"},
      {"two blank items make one blank", {{"a", 4, {"</i>", " ", " ", "<b>"}}, {"b", 4}}, "a</i> <b>b"},
      {"items on their own", {{"!items", 0, {"<p>", "\"\xE2\x82\xAC"}}}, "<p>\"\xE2\x82\xAC"},
      // --- quotes (kind 4: the quote, its side, the text it stood as) ---
      {"quotes around the form, whatever it kept of them",
       {{"sagt", 4}, {"Haus", 4, {std::string("\x4\"\x1&bdquo;", 10), std::string("\x4\"\x2\xE2\x80\x9C", 6)}}},
       "sagt &bdquo;Haus\xE2\x80\x9C"},
      {"a quote inside a word where the form keeps its apostrophe",
       {{"a='1'", 4, {std::string("\x4\"\x0\"", 4), std::string("\x4\"\x2\"", 4)}}}, "a=\"1\""},
      {"an opening quote of a word not written opens the next",
       {{"sagt", 4}, {"!items", 0, {std::string("\x4\"\x1\"", 4)}}, {"Haus", 4}}, "sagt \"Haus"},
      // --- the tags of an element of one word (kind 6) ---
      {"around the word's text, inside its quotes",
       {{"sagt", 4}, {"Haus", 4, {std::string("\x4\"\x1\"", 4), "\x06<b>", "\x06</b>", std::string("\x4\"\x2\"", 4), " "}},
        {"ja", 4}},
       "sagt \"<b>Haus</b>\" ja"},
      {"of a word not written, where they stood", {{"a", 4}, {"!items", 0, {" ", "\x06<i>", "\x06</i>"}}, {"b", 4}},
       "a <i></i>b"},
      // --- the tags of elements that split a word (kind 7 inside it) ---
      {"back at their places where the word stands as read",
       {{"a", 4}, {"Datei.deb", 5, {"\x06<i>", InnerTag("</i>", 5, 9, 'i'), InnerTag("<b>", 5, 9, 'i'), "\x06</b>"}}},
       "a <i>Datei</i><b>.deb</b>"},
      {"a capital does not matter",
       {{"-Zstufe", 5, {"\x06<b>", InnerTag("</b>", 2, 7, 'z'), InnerTag("<i>", 2, 7, 'z'), "\x06</i>"}}},
       "<b>-Z</b><i>stufe</i>"},
      {"after a translated word, no element left empty",
       {{kDom, 4, {"\x06<i>", InnerTag("</i>", 5, 9, 'i'), InnerTag("<b>", 5, 9, 'i'), "\x06</b>"}}},
       "<i>\xD0\xB4\xD0\xBE\xD0\xBC</i>"},
      {"a tag inside a translated word without one before it",
       {{kDom, 4, {InnerTag("<b>", 3, 5, 'o'), "\x06</b>"}}, {"ja", 4}}, "\xD0\xB4\xD0\xBE\xD0\xBC ja"},
      {"a word as long, but other letters at the places", {{"Datumxdeb", 4, {InnerTag("<b>", 5, 9, 'i'), "\x06</b>"}}},
       "Datumxdeb"},
      // A mark before the first letter stands as read: the tags after it stay.
      {"a dash's element before a translated word",
       {{"-" + kDom, 4, {"\x06<b>", InnerTag("</b>", 1, 5, '-'), InnerTag("<i>", 1, 5, '-'), "\x06</i>"}}},
       "<b>-</b><i>\xD0\xB4\xD0\xBE\xD0\xBC</i>"},
      {"a dash's element with a letter of the word",
       {{"-" + kDom, 4, {"\x06<b>", InnerTag("</b>", 2, 5, 'u'), InnerTag("<i>", 2, 5, 'u'), "\x06</i>"}}},
       "<b>-\xD0\xB4\xD0\xBE\xD0\xBC</b>"},
      {"of a word not written, where they stood", {{"!items", 0, {"\x06<b>", InnerTag("</b>", 1, 2, 'a')}}}, "<b></b>"},
      {"an apostrophe word after a closing quote is that quote",
       {{"Haus", 4, {std::string("\x4\"\x2\"", 4)}}, {"'", 4}, {".", 4}}, "Haus\"."},
  };
  // All cases share the test's context, each case with a writer of its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Write(context, c.calls), c.out);
  }
}

TEST_F(HtmlWriterTest, CountsWordsAndUntranslatedWords) {
  HtmlRunState page;
  // All four WriteWord calls are counted, the empty word too. 'b' (5) and 'c' (1) carry the 1 bit
  // and are the two untranslated words.
  Write(context, {{"a", 4}, {"b", 5}, {"c", 1}, {"", 2 | 4}}, false, &page);
  EXPECT_EQ(page.WordsWritten, 4);
  EXPECT_EQ(page.UntranslatedWords, 2);
}

TEST_F(HtmlWriterTest, RussianSourceWritesGermanLetters) {
  // With a Russian source the target letters are Latin-1, so a translated 'für' gives the UTF-8 ü.
  // An untranslated word keeps the source's letters, so the same byte \xFC comes out as a
  // different two-byte sequence.
  EXPECT_EQ(Write(context, {{platform::latin1("für").str(), 4}}, true), "f\xC3\xBCr");
  EXPECT_EQ(Write(context, {{"\xFC", 5}}, true), "\xD1\x8C");
}

// --- Whole runs ---------------------------------------------------------------

// The text driver's part in miniature: words are gathered up to the word
// delimiters, each delimiter but white space is a word of its own, items go
// with the word being read or the last one (the tags of a word's elements join
// the word being read, as in the text driver), a sentence is written at each 26
// and the end test follows. A word is "translated" into capitals unless it
// starts with q, which leaves it untranslated.
void DriveRun(Context& cx) {
  FormatRunCore& run = cx.Format;
  struct Word {
    std::string text;
    TTokenItem* items = nullptr;
  };
  // A sentence is kept until its 26, so that items read later can still be hung on its last word.
  std::vector<Word> sentence;
  // Items that come before the sentence's first word. They are written with WriteItems ahead of
  // the words.
  TTokenItem* lead = nullptr;
  std::string word;
  TTokenItem* wordItems = nullptr;  // the tags of its element the word being read carries
  auto endWord = [&] {
    if (!word.empty()) sentence.push_back({word, wordItems});
    word.clear();
    wordItems = nullptr;
  };
  // TRUE when every item is a word tag (kind 6) or an inner word tag (kind 7); also TRUE for an
  // empty list.
  auto onlyWordTags = [](const TTokenItem* items) {
    for (; items != nullptr; items = items->Next) {
      if (items->Kind != kItemWordTag && items->Kind != kItemInnerWordTag) return false;
    }
    return true;
  };
  auto writeSentence = [&] {
    endWord();
    if (lead != nullptr) run.CurWriter->WriteItems(lead);
    lead = nullptr;
    for (auto& w : sentence) {
      // A word starting with 'q' is written as read with flag 5. Any other word is written in
      // capitals with flag 4, so a delimiter word such as '.' counts as translated.
      bool untranslated = w.text[0] == 'q';
      std::string out = w.text;
      if (!untranslated) {
        for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      }
      run.CurWriter->WriteWord(out, w.items, untranslated ? 5 : 4);
    }
    sentence.clear();
  };
  // Nothing is read when the input has ended at once.
  if (run.Reader->EndOfInput()) return;
  for (int guard = 0; guard < 100000; ++guard) {
    std::uint8_t c = run.Reader->ReadChar();
    if (c == ItemMark) {
      TTokenItem* items = TakePendingItems(run);
      // Routing, traced case by case. Word tags join the open word. Otherwise an open word is
      // closed and the items go to it as the sentence's last word. With no word open and an empty
      // sentence they go to lead. With no word open but words in the sentence, they join the last
      // word.
      if (!word.empty() && onlyWordTags(items)) {
        AppendItem(wordItems, items);
        continue;
      }
      if (!word.empty() || sentence.empty()) {
        endWord();
        if (sentence.empty()) {
          AppendItem(lead, items);
          continue;
        }
      }
      AppendItem(sentence.back().items, items);
    } else if (c == 26) {
      writeSentence();
      // The end test follows the 26, as in the text driver, so a sentence ended by the input's end
      // is written before the loop stops.
      if (run.Reader->EndOfInput()) break;
    } else if (run.WordDelimSet.test(c)) {
      endWord();
      // White space only ends a word; any other delimiter becomes a word of its own.
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') sentence.push_back({std::string(1, static_cast<char>(c))});
    } else {
      word += static_cast<char>(c);
    }
  }
  // Writes what remains when the guard stopped the loop; after a break the sentence is already
  // empty.
  writeSentence();
}

std::string Translate(Context& cx, const std::string& page) {
  InputStream in(page);
  OutputStream out;
  // A refused start fails the expectation. A started run is driven, its writer flushed, the reader
  // finished into `out` and the writer disposed, in that order.
  EXPECT_EQ(HtmlDriver(cx, &in, &out, false), 0);
  DriveRun(cx);
  cx.Format.CurWriter->Flush();
  cx.Format.Reader->Finish(false, &out);
  DisposeCurWriter(cx, false);
  // A memory block ends where the writing ended (the hand-over puts its
  // terminator there).
  return out.Text().substr(0, static_cast<std::size_t>(out.Position));
}

// Expected pages differ from their input only in capitals, the lang attribute and the meta tag,
// which goes into head or, when there is no head, before body. Blanks and line ends between
// sentences stand where they stood.
TEST_F(HtmlRunTest, MarkupAndWhiteSpaceBetweenSentencesComeBackAsTheyStood) {
  const ReadCase cases[] = {
      {"page with head", "<html>\n<head><title>Haus</title></head>\n<body>\n<p>ein Haus.</p>\n</body></html>\n",
       "<html lang=\"ru\">\n<head>" + kMeta + "<title>HAUS</title></head>\n<body>\n<p>EIN HAUS.</p>\n</body></html>\n"},
      {"no blank after a block tag", "<p>ein Haus.</p><p>ja ja.<br>nein</p><div><p>ja</div>",
       "<p>EIN HAUS.</p><p>JA JA.<br>NEIN</p><div><p>JA</div>"},
      {"page without head", "<body><p>ja</p></body>", kMeta + "<body><p>JA</p></body>"},
      {"bold inside a sentence stays at its word", "<p>ein <b>Haus</b> hier.</p>",
       "<p>EIN <b>HAUS</b> HIER.</p>"},
      {"nested elements of one word", "<p>(<i><b>dpkg</b></i>) <b>ja</b>, nein</p>",
       "<p>(<i><b>DPKG</b></i>) <b>JA</b>, NEIN</p>"},
      {"blanks stay outside inline tags", "<p>ja <i>Haus</i>, <q>nein</q> ja<b>ja</b> ja.</p>",
       "<p>JA <i>HAUS</i>, <q>NEIN</q> JA<b>JA</b> JA.</p>"},
      // Quotes come back as they stood, in the page's bytes (UTF-8 when the
      // page's code page had them as single bytes).
      {"quotes around words", "<p>ja \"Haus\" und 'nein' ja.</p>", "<p>JA \"HAUS\" UND 'NEIN' JA.</p>"},
      {"quotes of the code page", "<p>ja \x84Haus\x93.</p>", "<p>JA \xE2\x80\x9EHAUS\xE2\x80\x9C.</p>"},
      {"quotes as entities", "<p>ja &quot;Haus&quot; und &bdquo;nein&ldquo; ja.</p>",
       "<p>JA &quot;HAUS&quot; UND &bdquo;NEIN&ldquo; JA.</p>"},
      {"a quote on the sentence mark", "<p>\"ja.\" nein</p>", "<p>\"JA.\" NEIN</p>"},
      {"image text is translated in place", "<p>a <img src=\"x.png\" alt=\"Haus\"> b</p>",
       "<p>A <img src=\"x.png\" alt=\"HAUS\"> B</p>"},
      {"script is kept", "<script>var a = \"<p>\";</script>\n<p>ja</p>",
       "<script>var a = \"<p>\";</script>\n<p>JA</p>"},
      {"unknown entities are kept", "<p>a&foo;b</p>", "<p>A&foo; B</p>"},
      {"a tag cut off by the end is still written", "<p>ja<b", "<p>JA<b"},
      {"an unacceptable character set ends the output with the message",
       "<p>ja</p><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\"><p>nein</p>",
       "<p>JA</p><B>Unacceptable character set</B>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Translate(context, c.input), c.read);
  }
}

// Builds n words 'prefix1 prefix2 ...' joined by blanks; with 'q' as the prefix DriveRun leaves
// all of them untranslated.
std::string Words(const char* prefix, int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::string(i > 1 ? " " : "") + prefix + std::to_string(i);
  return s;
}

// The full stop is a word of its own and counts as translated. So the third case writes 21 words
// with 4 translated and the fourth 21 words with 5 translated. The second case writes 20 words,
// none translated but the stop.
TEST_F(HtmlRunTest, APageMostlyLeftUntranslatedComesBackUnchanged) {
  const struct {
    const char* what;
    std::string page;
    bool unchanged;
  } cases[] = {
      {"22 words, none translated", "<body><p>" + Words("q", 22) + ".</p><p>q.</p>", true},
      {"20 words are not enough", "<body><p>" + Words("q", 19) + ".</p>", false},
      {"21 words, 4 translated", "<body><p>" + Words("q", 17) + " " + Words("a", 3) + ".</p>", true},
      {"21 words, 5 translated", "<body><p>" + Words("q", 16) + " " + Words("a", 4) + ".</p>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Translated, the page would have gained the meta tag.
    std::string out = Translate(context, c.page);
    // An unchanged page comes back byte for byte. A changed one starts with the meta tag, as these
    // pages have no head.
    if (c.unchanged) {
      EXPECT_EQ(out, c.page);
    } else {
      EXPECT_EQ(out.rfind(kMeta, 0), 0u);
    }
  }
}

TEST_F(HtmlRunTest, AGivenUpFileIsCutToTheInput) {
  ::testkit::TempDir temp("html_format_test");
  ASSERT_FALSE(temp.path().empty());
  const std::filesystem::path dir(temp.path());
  // The meta tag makes the output longer than the input by the time the page
  // is given up.
  const std::string page = "<head></head><p>" + Words("q", 22) + ".</p><p>q.</p>";
  {
    // The stream lives only inside this block, so it is gone before the file is read back.
    InputStream in(page);
    StreamPtr out(new TDiskStream((dir / "out.html").string(), kModeCreateExclusive));
    ASSERT_EQ(out->Status, kStreamOk);
    ASSERT_EQ(HtmlDriver(context, &in, out.get(), false), 0);
    DriveRun(context);
    context.Format.CurWriter->Flush();
    context.Format.Reader->Finish(false, out.get());
    DisposeCurWriter(context, false);
  }
  std::ifstream f(dir / "out.html", std::ios::binary);
  std::string written((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The file holds exactly the input: the longer output written before the page was given up is
  // cut back.
  EXPECT_EQ(written, page);
}

// Every construct, cut off after every byte: each run ends, reads nothing
// outside the input and keeps the output's start.
TEST_F(HtmlRunTest, EveryPrefixOfAPageRunsToItsEnd) {
  // One page with every construct the reader knows: a meta declaration, a title, a comment, a
  // script with a quoted closing tag, entities, a translated ALT, a submit VALUE, a URL, a time
  // and a UTF-8 letter.
  const std::string page =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>T</title>"
      "</head><body><!-- c --><script>a=\"</script>\";</script><p>ein &amp; &#228; &foo; <img alt=\"Bild\" "
      "src=x><input type=submit value=Los> http://x.de/ 10:30 \xC3\xA4</p></body></html>";
  for (std::size_t n = 0; n <= page.size(); ++n) {
    SCOPED_TRACE(n);
    std::string out = Translate(context, page.substr(0, n));
    // From seven bytes on, the output must start with '<html'; shorter prefixes only have to run
    // to their end.
    if (n > 6) {
      EXPECT_EQ(out.rfind("<html", 0), 0u);
    }
  }
}

// --- Clipboard ----------------------------------------------------------------

std::string Header(const std::string& startHtml, const std::string& rest = "") {
  // A version 0.9 clipboard header with the given StartHTML text, an EndHTML of zeros and `rest`
  // appended.
  return "Version:0.9\r\nStartHTML:" + startHtml + "\r\nEndHTML:0000000000\r\n" + rest;
}

TEST_F(HtmlClipboardTest, HeadersThatAreRefused) {
  // Every case must return 7 and leave no writer. The causes are a missing Version or StartHTML
  // line, or a StartHTML that is not a plain non-negative number fitting 32 bits. One pointing
  // past the data, or into the header itself, is refused as well.
  const struct {
    const char* what;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"no version line", "StartHTML:10\n<p>"},
      {"no StartHTML line", "Version:1.0\nEndHTML:10\n<p>"},
      {"not a number", Header("abc") + "<p>"},
      {"negative", Header("-5") + "<p>"},
      {"number and text", Header("12x") + "<p>"},
      {"past the end", Header("500") + "<p>"},
      {"too large for 32 bits", Header("99999999999") + "<p>"},
      {"inside the header", Header("5") + "<p>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InputStream in(c.data);
    OutputStream out;
    EXPECT_EQ(HtmlDriver(context, &in, &out, true), 7);
    EXPECT_EQ(context.Format.CurWriter, nullptr);
  }
}

// Gives the eight characters after the first `key`, or an empty string when the key is absent. The
// output header writes its numbers with eight digits.
std::string Number8(std::string_view text, std::string_view key) {
  std::size_t at = text.find(key);
  return at == std::string_view::npos ? "" : std::string(text.substr(at + key.size(), 8));
}

TEST_F(HtmlClipboardTest, HeaderNumbersPointIntoTheOutput) {
  const std::string html =
      "<html><body>\r\n<!--StartFragment--><p>ein Haus</p><!--EndFragment-->\r\n</body>\r\n</html>";
  const std::string headerLines = "Version:0.9\r\nStartHTML:0000000171\r\nEndHTML:0000000000\r\n"
                                  "StartFragment:0000000000\r\nEndFragment:0000000000\r\n"
                                  "SourceURL:http://x.de/\r\n";
  std::string data = headerLines;
  // Adding 10^10 and dropping the leading 1 writes the header size with ten digits. For example,
  // 129 header bytes give "0000000129", so StartHTML points just past the header.
  data.replace(data.find("0000000171"), 10, std::to_string(10000000000LL + static_cast<long long>(data.size())).substr(1));
  data += html;

  InputStream in(data);
  OutputStream out;
  ASSERT_EQ(HtmlDriver(context, &in, &out, true), 0);
  DriveRun(context);
  context.Format.CurWriter->Flush();
  context.Format.Reader->Finish(false, &out);
  DisposeCurWriter(context, false);
  const std::string text = out.Text();

  // 11 + 81 for the five lines, 23 for the source line.
  const std::string header = "Version:0.9\nStartHTML:00000115\nEndHTML:";
  ASSERT_GT(text.size(), 115u);
  EXPECT_EQ(text.substr(0, header.size()), header);
  EXPECT_EQ(text.substr(92, 23), "SourceURL:http://x.de/\n");
  EXPECT_EQ(text.substr(115, 16), "<html lang=\"ru\">");
  // StartFragment points just after the 20-byte start marker and EndFragment at the start of the
  // end marker. EndHTML points at the end of the output, whose last seven bytes are '</html>'.
  const int startFragment = std::stoi(Number8(text, "StartFragment:"));
  const int endFragment = std::stoi(Number8(text, "EndFragment:"));
  const int endHtml = std::stoi(Number8(text, "EndHTML:"));
  EXPECT_EQ(text.substr(static_cast<std::size_t>(startFragment) - 20, 20), "<!--StartFragment-->");
  EXPECT_EQ(text.substr(static_cast<std::size_t>(endFragment), 18), "<!--EndFragment-->");
  EXPECT_EQ(text.substr(static_cast<std::size_t>(endHtml) - 7), "</html>");
  EXPECT_NE(text.find("<p>EIN HAUS</p>"), std::string::npos);
}

TEST_F(HtmlClipboardTest, EveryPrefixOfTheDataIsRefusedOrRead) {
  std::string data = "Version:0.9\r\nStartHTML:0000000000\r\nSourceURL:http://x\r\n";
  std::string start = std::to_string(data.size());
  // StartHTML becomes the header's own length with ten digits: 13 + 22 + 20 = 55 bytes, written
  // "0000000055".
  data.replace(data.find("StartHTML:") + 10, 10, std::string(10 - start.size(), '0') + start);
  data += "<html><!--StartFragment-->ja<!--EndFragment--></html>";
  for (std::size_t n = 0; n <= data.size(); ++n) {
    SCOPED_TRACE(n);
    InputStream in(data.substr(0, n));
    OutputStream out;
    std::uint16_t result = HtmlDriver(context, &in, &out, true);
    // Prefixes shorter than the 55-byte header are refused with 7. From there on the run starts,
    // even when the page is cut.
    EXPECT_EQ(result, n < static_cast<std::size_t>(std::stoi(start)) ? 7 : 0);
    if (result != 0) continue;
    DriveRun(context);
    context.Format.CurWriter->Flush();
    context.Format.Reader->Finish(false, &out);
    DisposeCurWriter(context, false);
    EXPECT_EQ(Number8(out.Text(), "StartHTML:"), "00000111");
  }
}

TEST_F(HtmlClipboardTest, AGivenUpPageKeepsItsOwnHeader) {
  // The page is all q-words, so it is given up. The whole input, its CR LF header included, comes
  // back up to out.Position.
  std::string data = Header("0000000000") + "<body><p>" + Words("q", 22) + ".</p><p>q.</p>";
  std::string start = std::to_string(Header("0000000000").size());
  data.replace(data.find("StartHTML:") + 10, 10, std::string(10 - start.size(), '0') + start);
  InputStream in(data);
  OutputStream out;
  ASSERT_EQ(HtmlDriver(context, &in, &out, true), 0);
  DriveRun(context);
  context.Format.CurWriter->Flush();
  context.Format.Reader->Finish(false, &out);
  DisposeCurWriter(context, false);
  EXPECT_EQ(out.Text().substr(0, static_cast<std::size_t>(out.Position)), data);
}

TEST_F(HtmlClipboardTest, ReadsUtf8AndLineEndsOfEveryKind) {
  const struct {
    const char* what;
    std::string lineEnd;
  } cases[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An eight-digit StartHTML is accepted. It is set to the length of the two header lines: 33
    // bytes with CR LF, 31 with LF or CR alone.
    std::string data = "Version:1.0" + c.lineEnd + "StartHTML:00000000" + c.lineEnd;
    std::string start = std::to_string(data.size());
    data.replace(data.find("00000000"), 8, std::string(8 - start.size(), '0') + start);
    data += "<p>q\xC3\xA4</p>";
    InputStream in(data);
    OutputStream out;
    ASSERT_EQ(HtmlDriver(context, &in, &out, true), 0);
    DriveRun(context);
    context.Format.CurWriter->Flush();
    context.Format.Reader->Finish(false, &out);
    DisposeCurWriter(context, false);
    const std::string text = out.Text();
    // With no SourceURL line the output header is the 92 bytes of its five lines. 'q\xC3\xA4'
    // starts with q and is written as read, its UTF-8 letter back as the same bytes.
    EXPECT_EQ(text.substr(92), "<p>q\xC3\xA4</p>");
    EXPECT_EQ(Number8(text, "StartHTML:"), "00000092");
  }
}

}  // namespace
}  // namespace mireld
