// HTML and RTF documents through the real text driver and sentence output,
// with a dictionary of fixed readings.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/testing/driver_test_support.h"
#include "module/driver/text_driver.h"
#include "module/formats/fixture_fonts_support.h"
#include "module/formats/html_reader.h"
#include "module/formats/plain_text_format.h"
#include "module/formats/rtf_driver.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/fonts/font_catalogue.h"

namespace mireld {
namespace {


enum class Format { Html, Rtf, Plain };

class DocumentRunTest : public format_test::FixtureFontsDriverTest {
 protected:

  std::string Translate(Format format, const std::string& input) {
    TScratchMemStream in(0);
    in.Write(input.data(), static_cast<std::uint32_t>(input.size()));
    in.Seek(0);
    TScratchMemStream out(0);
    sn.Source = &SourceLanguageOf(false);
    context.NoOutputMode = false;
    context.Format.ShowAlternatives = false;
    const std::uint16_t started = format == Format::Html  ? HtmlDriver(context, &in, &out, false)
                                  : format == Format::Rtf ? RtfDriver(context, &in, &out, 0)
                                                          : PlainTextDriver(context, 0, &in, &out, 0, false, false);
    EXPECT_EQ(started, 0);
    UseDirectionPasses();
    context.Driver->TranslateInputText();
    context.Format.CurWriter->Flush();
    context.Format.Reader->Finish(false, &out);
    DisposeCurWriter(context, false);
    std::string text(reinterpret_cast<char*>(out.Memory), static_cast<std::size_t>(out.Position));
    in.Done();
    out.Done();
    return text;
  }

  struct Case {
    const char* what;
    Format format;
    std::string input;
    std::string output;
  };

  // Each input translated on its own, with the beginnt → startet dictionary.
  void ExpectTranslations(std::initializer_list<Case> cases) {
    testing_driver::SetFakeDictionary({{"beginnt", "startet", "v"}});
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(Translate(c.format, c.input), c.output);
    }
  }

};

std::size_t Occurrences(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The text of an HTML or RTF document: tags, control words and braces left out.
std::string TextOf(Format format, std::string_view doc) {
  std::string text;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const char c = doc[i];
    if (format == Format::Html && c == '<') {
      i = doc.find('>', i);
      if (i == std::string_view::npos) break;
    } else if (format == Format::Rtf && c == '\\') {
      while (i + 1 < doc.size() && std::isalnum(static_cast<unsigned char>(doc[i + 1]))) ++i;
      if (i + 1 < doc.size() && doc[i + 1] == ' ') ++i;
    } else if (format == Format::Html || (c != '{' && c != '}')) {
      text += c;
    }
  }
  return text;
}

std::string Repeated(std::string_view part, int times) {
  std::string s;
  s.reserve(part.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

// One word whose every letter carries markup of its own: reading it is
// linear in the markup (appending an item walked the word's whole list,
// which took minutes at this size); every item and letter comes back.
TEST_F(DocumentRunTest, AWordCarryingManyFormattingItems) {
  constexpr int kItems = 100000;
  const struct {
    const char* what;
    Format format;
    std::string input;
    std::string_view opening, closing;
  } cases[] = {
      {"html", Format::Html, "<html><body><p>" + Repeated("<b>a</b>", kItems) + "</p></body></html>", "<b>",
       "</b>"},
      {"rtf", Format::Rtf, "{\\rtf1\\ansi " + Repeated("{\\b a}", kItems) + "\\par}", "{\\b ", "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string got = Translate(c.format, c.input);
    EXPECT_EQ(Occurrences(got, c.opening), static_cast<std::size_t>(kItems));
    EXPECT_GE(Occurrences(got, c.closing), static_cast<std::size_t>(kItems));
    const std::string text = TextOf(c.format, got);
    EXPECT_EQ(Occurrences(text, "a"), static_cast<std::size_t>(kItems)) << text.substr(0, 100);
  }
}

// A mark that is all its inline element holds is a word of the sentence like
// any other: the element keeps it, with the page's blanks around it, and the
// markup after it is the mark's, not the next word's.
TEST_F(DocumentRunTest, AnElementHoldingOnlyAMarkKeepsIt) {
  ExpectTranslations({
      {"html", Format::Html, "<p>mit <b>/</b> oder <b>.</b> beginnt.</p>", "<p>mit <b>/</b> oder <b>.</b> startet.</p>"},
      {"html, marks after marks", Format::Html, "<p>mit <b>/</b>, <b>.</b>, oder <i>?</i> beginnt.</p>",
       "<p>mit <b>/</b>, <b>.</b>, oder <i>?</i> startet.</p>"},
      {"html, the mark opens the block", Format::Html, "<p><b>.</b> beginnt.</p>", "<p><b>.</b> startet.</p>"},
      {"html, a capital after the mark", Format::Html, "<p>mit <b>.</b> Dann.</p>", "<p>mit <b>.</b> Dann.</p>"},
      {"rtf", Format::Rtf, "{\\rtf1\\ansi mit {\\b /} oder {\\b .} beginnt.\\par}",
       "{\\rtf1\\ansi \\ansicpg1251\\uc1 {\\lang1031\\langnp1031 mit}{\\b  /} {\\lang1031\\langnp1031 oder}{\\b  .} "
       "startet.\\par}"},
  });
}

// A mark in quotes is a word of the sentence as a bare one is: its quotes
// keep their own characters and the blank before them, and a word in lower
// case after it goes on with the sentence.
TEST_F(DocumentRunTest, AQuotedMarkKeepsItsQuotes) {
  ExpectTranslations({
      {"plain, typographic quotes", Format::Plain, "mit \x84.\x93 oder beginnt.", "mit \x84.\x93 oder startet."},
      {"plain, straight quotes", Format::Plain, "mit \"?\" oder beginnt.", "mit \"?\" oder startet."},
      {"plain, a comma after the quote", Format::Plain, "mit \x84?\x93, oder beginnt.", "mit \x84?\x93, oder startet."},
      {"plain, a capital after the quote", Format::Plain, "mit \x84.\x93 Dann.", "mit \x84.\x93 Dann."},
      {"html", Format::Html, "<p>mit &bdquo;.&ldquo; oder beginnt.</p>", "<p>mit &bdquo;.&ldquo; oder startet.</p>"},
  });
}

}  // namespace
}  // namespace mireld
