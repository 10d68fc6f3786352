/*
 * Tests the charset helpers on small literal pages: which declaration FindHtmlCharset picks, where
 * DeclarationPlace puts one, what PrepareHtmlPage hands the module and when it refuses, and what
 * FinishHtmlPage removes or refuses. Each case is checked through the public functions only, with
 * the page echoed on failure.
 */
#include "tools/mireld-translate/html_charset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace translate_cli;

// The cases cover case folding, unquoted and single-quoted values, an http-equiv tag winning over
// an earlier <meta charset>, a commented-out tag, and tags that only look like <meta>.
TEST(FindHtmlCharset, TheDeclarationTheModuleReadsWins) {
  struct Case {
    const char* page;
    bool for_module;
    const char* name;
  } cases[] = {
      {"<html><body>Haus</body></html>", false, ""},
      {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=Windows-1251\">", true, "windows-1251"},
      {"<meta http-equiv=content-type content='text/html;charset=koi8-r'>", true, "koi8-r"},
      {"<meta charset=\"utf-8\">", false, "utf-8"},
      {"<meta charset=utf-8><meta http-equiv=\"Content-Type\" content=\"text/html; charset=latin1\">", true, "latin1"},
      {"<!-- <meta charset=\"koi8-r\"> --><meta charset=\"utf-8\">", false, "utf-8"},
      {"<metadata charset=x><p>", false, ""},
      {"<meta name=\"author\" content=\"x\">", false, ""},
  };
  for (const auto& c : cases) {
    const HtmlCharset cs = FindHtmlCharset(c.page);
    EXPECT_EQ(cs.declared_for_module, c.for_module) << c.page;
    EXPECT_EQ(cs.name, c.name) << c.page;
  }
}

// The second case checks that "<header>" is passed over for the later "<HEAD id=h>", and the third
// that a page without <head> gets the declaration after <html>.
TEST(DeclarationPlace, BeforeAnyText) {
  struct Case {
    std::string page;
    std::string before;  // the text the declaration follows
  } cases[] = {
      {"<!DOCTYPE html><html lang=de><head><title>T</title></head>", "<!DOCTYPE html><html lang=de><head>"},
      {"<html><header>x</header><HEAD id=h>", "<html><header>x</header><HEAD id=h>"},
      {"<!doctype html>\n<html>\n<body>", "<!doctype html>\n<html>"},
      {"  <!DOCTYPE html><p>Text", "  <!DOCTYPE html>"},
      {"<p>Der Mann</p>", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.page.substr(0, DeclarationPlace(c.page)), c.before) << c.page;
  EXPECT_EQ(CharsetDeclaration("utf-8"), "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
  EXPECT_TRUE(IsUtf8CharsetName("UTF-8"));
  EXPECT_FALSE(IsUtf8CharsetName("windows-1251"));
}

// `own` is true only when the page has no <head> or <body> and no charset of its own, as with the
// bare paragraph after its byte-order mark.
TEST(PrepareHtmlPage, DeclaresWhatTheModuleWouldNotFind) {
  const std::string utf8 = CharsetDeclaration("utf-8");
  struct Case {
    std::string input;
    std::string page;  // what the module gets
    bool own;          // our declaration stays ours (no <head>, no <body>)
  } cases[] = {
      {"<html><head><title>Über</title>", "<html><head>" + utf8 + "<title>Über</title>", false},
      {"\xEF\xBB\xBF<p>Über</p>", utf8 + "<p>Über</p>", true},
      {"<head><meta charset=\"koi8-r\">", "<head>" + CharsetDeclaration("koi8-r") + "<meta charset=\"koi8-r\">", false},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"><p>\xC4\xEE\xEC",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"><p>\xC4\xEE\xEC", false},
  };
  // The windows-1251 case shows that a page declared for the module is passed through unchanged
  // and its non-UTF-8 bytes are not checked.
  for (const Case& c : cases) {
    HtmlPage page;
    ASSERT_FALSE(PrepareHtmlPage(c.input, page)) << c.input;
    EXPECT_EQ(page.bytes, c.page);
    EXPECT_EQ(page.own_declaration != std::string::npos, c.own) << c.input;
  }
  HtmlPage page;
  // The literal is split so that the escape \xDF does not absorb the following 'e'; the lone 0xDF
  // byte is invalid UTF-8 in a page read as UTF-8 by default.
  EXPECT_NE(PrepareHtmlPage("<p>Stra\xDF"
                            "e",
                            page)
                ->find("not UTF-8 text"),
            std::string::npos);
  // The explicit length keeps the NUL byte, which the literal alone would end at.
  EXPECT_NE(PrepareHtmlPage(std::string("<p>\0", 4), page)->find("binary input"), std::string::npos);
}

TEST(FinishHtmlPage, TakesOutOurDeclarationAndRefusesAnUnreadableCharset) {
  HtmlPage fragment;
  // A bare fragment gets its own declaration at offset 0, so a module output starting with that
  // declaration loses it.
  ASSERT_FALSE(PrepareHtmlPage("<p>Der Mann</p>", fragment));
  std::string output = CharsetDeclaration("utf-8") + "<p>Мужчина</p>";
  EXPECT_FALSE(FinishHtmlPage(fragment, output));
  EXPECT_EQ(output, "<p>Мужчина</p>");

  HtmlPage declared;
  ASSERT_FALSE(PrepareHtmlPage("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-mac\">", declared));
  // The trailing newline is ignored, and the prepared page lacks the message, so the declared
  // "x-mac" is named in the refusal.
  std::string cut = "<p><B>Unacceptable character set</B>\n";
  EXPECT_NE(FinishHtmlPage(declared, cut)->find("\"x-mac\" is not one the translator reads"), std::string::npos);
}

}  // namespace
