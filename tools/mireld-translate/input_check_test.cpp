#include "tools/mireld-translate/input_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/mireld-translate/input_text.h"

namespace {

using namespace translate_cli;

TEST(FormatOfFirstBytes, TheFirstBytesTellTheKind) {
  const struct {
    std::string head;
    std::optional<Format> format;
  } cases[] = {
      {"{\\rtf1\\ansi Der Mann}", Format::Rtf},
      {"\xEF\xBB\xBF{\\rtf1 x}", Format::Rtf},
      {"\xFF\xFE" "D\0", Format::Utf16},
      {"\xFE\xFF\0D", Format::Utf16},  // refused later, with the reason
      {"<!DOCTYPE html><p>x", Format::Html},
      {"  \r\n\t<!doctype HTML>", Format::Html},
      {"<HTML lang=de>", Format::Html},
      {"<html>", Format::Html},
      {"\n<html\n>", Format::Html},
      {"<html", Format::Html},
      {"\xEF\xBB\xBF<html><body>", Format::Html},
      {"\xEF\xBB\xBF" "Der Mann", Format::Text},
      // XHTML, a page that begins with a comment, a fragment.
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">", Format::Html},
      {"<!-- saved page -->\n<html>", Format::Html},
      {"<p>Der Mann</p>", Format::Html},
      {"\n<DIV class=\"x\">Der Mann</DIV>", Format::Html},
      {"<br/>Der Mann", Format::Html},
      {"<h2>Titel</h2>", Format::Html},
      // UTF-16 without a byte-order mark: German, Russian, one letter.
      {std::string("D\0e\0r\0 \0M\0a\0n\0n\0", 16), Format::Utf16},
      {std::string("\x1C\x04\x43\x04\x36\x04 \0\x47\x04", 10), Format::Utf16},
      {std::string("a\0", 2), Format::Utf16},
      // Not told: the caller's choice stands.
      {"Der Mann liest.", std::nullopt},
      {"", std::nullopt},
      {"<htmlish>", std::nullopt},
      {"<Name> ist ein Platzhalter", std::nullopt},
      {"<pre-release> notes", std::nullopt},
      {std::string("\0\0\0\x01binary", 10), std::nullopt},  // zero units: binary, refused later
      {std::string("\0D\0e\0r", 6), Format::Utf16},      // big-endian: refused later, with the reason
      {"x<html>", std::nullopt},
      {" {\\rtf1", std::nullopt},
      {"{\\RTF1", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatOfFirstBytes(c.head), c.format) << c.head;
  }
}

Refusal ReaderRefusal(Format format, std::string bytes) {
  TextDocument doc;
  switch (format) {
    case Format::Text:
      return ReadUtf8Text(std::move(bytes), doc);
    case Format::Utf16:
      return ReadUtf16Text(bytes, doc);
    default:
      return RefuseBinaryBytes(bytes);
  }
}

// However the bytes arrive, the check stops at the fault the reader refuses,
// and the bytes read up to there are enough for the reader to name it.
TEST(InputCheck, FindsTheReadersFaultInAnyChunking) {
  const struct {
    Format format;
    std::string bytes;
    bool fault;
  } cases[] = {
      {Format::Text, "Der Mann liest.\n", false},
      {Format::Text, "Stra\xC3\x9F" "e \xE2\x80\x9E" "x\xE2\x80\x9C \xF0\x9F\x98\x80", false},
      {Format::Text, "Ende\x1A", false},  // an old end-of-file mark
      {Format::Text, "\xEF\xBB\xBF" "Der", false},
      {Format::Text, std::string("Der\0Mann", 8), true},
      {Format::Text, "Der\x1AMann", true},
      {Format::Text, "Stra\xDF" "e und noch mehr Text", true},
      {Format::Text, "Stra\xDF", true},                 // the reader finds it at the end
      {Format::Text, "ab\xED\xA0\x80" "cdef", true},   // an encoded surrogate
      {Format::Text, "ab\xC0\xAF" "cdef", true},       // overlong
      {Format::Text, "\xFF\xFE" "D\0e\0r\0", true},   // UTF-16 told to be text
      {Format::Utf16, std::string("\xFF\xFE" "D\0e\0r\0", 8), false},
      {Format::Utf16, std::string("D\0\x3D\xD8\x00\xDE!\0", 8), false},  // a pair
      {Format::Utf16, std::string("D\0\x1A\0", 4), false},
      {Format::Utf16, std::string("D\0\0\0e\0", 6), true},
      {Format::Utf16, std::string("D\0\x1A\0" "e\0", 6), true},
      {Format::Utf16, std::string("D\0\x3D\xD8" "e\0", 6), true},   // a high surrogate alone
      {Format::Utf16, std::string("D\0\x00\xDE" "e\0", 6), true},   // a low one alone
      {Format::Utf16, std::string("\xFE\xFF\0D\0e", 6), true},     // big-endian
      {Format::Utf16, std::string("\0D\0e\0r", 6), true},             // big-endian without its mark
      {Format::Html, "<p>Stra\xDF" "e</p>", false},  // its character set is the page's
      {Format::Html, std::string("<p>\0</p>", 8), true},
      {Format::Rtf, "{\\rtf1 x}\x1A", false},
      {Format::Rtf, "{\\rtf1 \x1A x}", true},
  };
  for (const auto& c : cases) {
    for (std::size_t split = 0; split <= c.bytes.size(); ++split) {
      SCOPED_TRACE(::testing::Message() << c.bytes << " split at " << split);
      InputCheck check(c.format);
      std::size_t read = split;
      bool ok = check.Feed(std::string_view(c.bytes).substr(0, split));
      if (ok) {
        read = c.bytes.size();
        ok = check.Feed(std::string_view(c.bytes).substr(split));
      }
      if (!c.fault) {
        EXPECT_TRUE(ok);
        continue;
      }
      // A fault the check does not see before the end the reader finds there.
      const std::size_t length = check.ReaderLength(ok ? c.bytes.size() : read);
      EXPECT_TRUE(ReaderRefusal(c.format, c.bytes.substr(0, length)).has_value());
    }
  }
}

TEST(InputCheck, StopsAtTheFirstChunkWithAFault) {
  InputCheck check(Format::Text);
  EXPECT_TRUE(check.Feed("Der Mann "));
  EXPECT_FALSE(check.Feed(std::string(65536, '\0')));
}

}  // namespace
