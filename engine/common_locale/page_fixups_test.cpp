/*
 * Tests the page fix-ups by comparing the whole page after each call, and the returned or reported
 * values, against table cases. kMeta and kHeadBlock rebuild the inserted texts so each expectation
 * shows where they land. The last test cuts one page at every length and runs all calls on each
 * cut.
 */
#include "engine/common_locale/page_fixups.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

const std::u16string kMeta = u"<meta content=\"text/html; charset=UTF-8\" http-equiv=\"Content-Type\">\n";
// The head block holds the meta line without its newline, with '</head>' right after it.
const std::u16string kHeadBlock = u"<head>" + kMeta.substr(0, kMeta.size() - 1) + u"</head>\n";

struct CharsetCase {
  std::u16string page;
  std::u16string expected;
  // The value previousCharset should hold after a call that starts with it empty.
  std::u16string previous;
};

// Pages without '<html', with a head but no body, or with 'write('<html' at index 10 or later stay
// as they are; 'write('<html' at index 7 is below that bound and gets a head.
TEST(PageFixupsTest, ForceUtf8Charset) {
  // '<HTML>' is found in any case, so the block follows it; '<html lang=...>' is not '<html>', so
  // the block goes at the start. For charset="" the value read is the closing quote, which is
  // replaced, so the quote is lost and previous is '"'.
  const CharsetCase cases[] = {
      {u"<p>fragment</p>", u"<p>fragment</p>", u""},
      {u"<html><head><title>t</title>", u"<html><head><title>t</title>", u""},
      {u"document.write('<html><body>", u"document.write('<html><body>", u""},
      {u"write('<html><body>x", u"write('<html>" + kHeadBlock + u"<body>x", u""},
      {u"<HTML><BODY>x", u"<HTML>" + kHeadBlock + u"<BODY>x", u""},
      {u"<html lang=\"de\"><body>x", kHeadBlock + u"<html lang=\"de\"><body>x", u""},
      {u"<html><head><title>t</title></head><body>",
       u"<html><head>" + kMeta + u"<title>t</title></head><body>", u""},
      {u"<html><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"></HEAD><body>",
       u"<html><HEAD>" + kMeta +
           u"<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></HEAD><body>",
       u"windows-1251"},
      {u"<html><head><meta charset=utf-8><meta charset=utf-8></head><body>",
       u"<html><head>" + kMeta + u"<meta charset=UTF-8><meta charset=UTF-8></head><body>", u"utf-8"},
      {u"<html><head><meta charset='koi8-r'></head><body>",
       u"<html><head>" + kMeta + u"<meta charset='UTF-8'></head><body>", u"koi8-r"},
      {u"<html><head><meta charset=\"\"></head><body>",
       u"<html><head>" + kMeta + u"<meta charset=\"UTF-8></head><body>", u"\""},
      // A value running to the body mark, and one starting right at it.
      // The meta line follows the first ">" after the head mark, wherever that is.
      {u"<html><head charset=abcdefghij<body>", u"<html><head charset=UTF-8<body>" + kMeta, u"abcdefghij"},
      {u"<html><head charset=<body>", u"<html><head charset=UTF-8<body>" + kMeta, u""},
      // A value holding "charset=" is one value, replaced once.
      {u"<html><head>charset=charset=x<body>", u"<html><head>" + kMeta + u"charset=UTF-8<body>", u"charset=x"},
      {u"<html><head><meta charset=\"charset=charset=x\"></head><body>",
       u"<html><head>" + kMeta + u"<meta charset=\"UTF-8\"></head><body>", u"charset=charset=x"},
      {u"<html><head><meta charset=charset= charset=b></head><body>",
       u"<html><head>" + kMeta + u"<meta charset=UTF-8 charset=UTF-8></head><body>", u"charset="},
      // Without ">" after the head mark the meta line is left out.
      {u"<html><head<body", u"<html><head<body", u""},
  };
  for (const CharsetCase& c : cases) {
    std::u16string page = c.page;
    // Starts empty so the first value found is stored.
    std::u16string previous;
    ForceUtf8Charset(page, previous);
    // Each UTF-16 unit is narrowed to a byte for the message, enough for these ASCII pages.
    EXPECT_EQ(page, c.expected) << std::string(c.page.begin(), c.page.end());
    EXPECT_EQ(previous, c.previous) << std::string(c.page.begin(), c.page.end());
  }
}

// A non-empty previous value is left as given while the values in the page are still replaced.
TEST(PageFixupsTest, ForceUtf8CharsetKeepsAGivenPreviousCharset) {
  std::u16string page = u"<html><head><meta charset=latin1></head><body>";
  std::u16string previous = u"known";
  ForceUtf8Charset(page, previous);
  EXPECT_EQ(previous, u"known");
  EXPECT_EQ(page, u"<html><head>" + kMeta + u"<meta charset=UTF-8></head><body>");
}

TEST(PageFixupsTest, StripDoubleQuotes) {
  // A lone quote is shorter than two and stays; '""' loses both quotes and is empty.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"\"utf-8\"", u"utf-8"}, {u"\"a", u"a"}, {u"a\"", u"a"}, {u"\"", u"\""},
      {u"", u""},               {u"\"\"", u""}, {u"ab", u"ab"}};
  for (const auto& [input, expected] : cases) EXPECT_EQ(StripDoubleQuotes(input), expected);
}

TEST(PageFixupsTest, FindFrameTag) {
  // The '<frame' inside the comment is at 5 and the comment's '-->' at 19; '<frameset>' at 22 also
  // matches; the last '<frame' is at 32. Starting at first + 3 steps past '-->'.
  const std::u16string text = u"<!-- <frame src=a> --><frameset><frame src=b>";
  bool inComment = true;
  const int first = FindFrameTag(text, 0, inComment);
  EXPECT_EQ(first, 19);
  EXPECT_TRUE(inComment);
  EXPECT_EQ(FindFrameTag(text, first + 3, inComment), 22);
  EXPECT_FALSE(inComment);
  EXPECT_EQ(FindFrameTag(text, 23, inComment), 32);
  EXPECT_EQ(FindFrameTag(text, 33, inComment), -1);
  EXPECT_EQ(FindFrameTag(text, 1000, inComment), -1);
  EXPECT_EQ(FindFrameTag(text, -1, inComment), -1);
  EXPECT_EQ(FindFrameTag(u"<!-- open <frame>", 0, inComment), 10);  // never closed
  EXPECT_FALSE(inComment);
  EXPECT_EQ(FindFrameTag(u"<FRAME>", 0, inComment), -1);
}

TEST(PageFixupsTest, GetBaseUrl) {
  struct Case {
    std::u16string url;
    char separator;
    std::u16string expected;
  } cases[] = {
      {u"http://host/dir/page.asp?x=1", '?', u"http://host/dir/"},
      {u"HTTP://host/dir/page.html", '?', u"HTTP://host/dir/page.html"},
      {u"host/a?b", '?', u"http://host/"},
      {u"ftp://h/x?y", '?', u"http://ftp://h/"},
      {u"http://host?x", '?', u"http://host?x"},
      {u"http://host/dir%2fpage%3fx", '?', u"http://host/dir/"},
      {u"http://host/a?b/c", '?', u"http://host/a?b/c"},
      {u"", '?', u"http://"},
      {u"http://h/a\uff80b", '\x80', u"http://h/"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetBaseUrl(c.url, c.separator), c.expected);
}

// With keepCase the marks must be lower case; a value with no closing quote ends at '>'; a
// backslash before the closing quote is dropped.
TEST(PageFixupsTest, GetBaseHref) {
  struct Case {
    std::u16string page;
    bool keepCase;
    std::u16string expected;
  } cases[] = {
      {u"<BASE HREF=\"http://Host/\">", false, u"http://host/"},
      {u"<BASE HREF=\"http://Host/\">", true, u""},
      {u"<base href=\"http://Host/\">", true, u"http://Host/"},
      {u"<base target=\"_top\"><a href=\"x\">", false, u""},
      {u"<base href=\"http://h/>rest", false, u"http://h/"},
      {u"<base href=\"http://h/\\\">", false, u"http://h/"},
      {u"<base href=\"\">", false, u""},
      {u"<base href=\"", false, u""},
      {u"<base", false, u""},
      {u"no base", false, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetBaseHref(c.page, c.keepCase), c.expected);
}

struct AddCase {
  std::u16string page;
  std::u16string url;
  std::u16string expectedPage;
  std::u16string expectedBase;
};

TEST(PageFixupsTest, AddBaseHref) {
  const std::u16string tag = u"<base href=\"http://h/d/\">\n";
  // An existing base comes back lower-cased with the page untouched; the tag goes before '<LINK'
  // in any case, else before '</head>'; an unclosed head gets nothing though the address is
  // returned. In '<body>x</body><head></head>' the body search starts at '</head>' and finds
  // nothing, so the tag goes into that head.
  const AddCase cases[] = {
      {u"<html><head><BASE HREF=\"http://Old/\"></head>", u"http://h/d/p?q",
       u"<html><head><BASE HREF=\"http://Old/\"></head>", u"http://old/"},
      {u"<html><head><title>t</title></head><body>", u"http://h/d/p?q",
       u"<html><head><title>t</title>" + tag + u"</head><body>", u"http://h/d/"},
      {u"<html><head><title>t</title><LINK rel=x></head>", u"h/d/p?q",
       u"<html><head><title>t</title>" + tag + u"<LINK rel=x></head>", u"http://h/d/"},
      {u"<html><head><title>t</title>", u"http://h/d/p?q", u"<html><head><title>t</title>", u"http://h/d/"},
      {u"<html><body>x</body>", u"http://h/d/p?q", u"<html><head>\n" + tag + u"</head>\n<body>x</body>",
       u"http://h/d/"},
      {u"x<body>y<head>", u"http://h/d/p?q", u"x<head>\n" + tag + u"</head>\n<body>y<head>", u"http://h/d/"},
      {u"<body>x</body><head></head>", u"http://h/d/p?q", u"<body>x</body><head>" + tag + u"</head>", u"http://h/d/"},
      {u"text only", u"http://h/d/p?q", u"<head>\n" + tag + u"</head>\ntext only", u"http://h/d/"},
  };
  for (const AddCase& c : cases) {
    std::u16string page = c.page;
    EXPECT_EQ(AddBaseHref(page, c.url), c.expectedBase);
    EXPECT_EQ(page, c.expectedPage);
  }
}

TEST(PageFixupsTest, AddBaseHrefKeepsTheAddressInsideItsAttribute) {
  std::u16string page = u"<html><head></head><body>";
  // Decoding turns %22, %3E and %3C into a quote and angle brackets that would end the attribute
  // and open a tag.
  const std::u16string base = AddBaseHref(page, u"http://h/%22%3E%3Cscript%3Ex&y/p?q");
  // The returned address is the decoded one; only the inserted copy is escaped.
  EXPECT_EQ(base, u"http://h/\"><script>x&y/");
  EXPECT_EQ(page, u"<html><head><base href=\"http://h/&quot;&gt;&lt;script&gt;x&amp;y/\">\n</head><body>");
  EXPECT_EQ(page.find(u"<script"), std::u16string::npos);
}

// Every cut of a page ends some tag or attribute early; none may make an
// operation read past the end (the sanitizer build watches for that).
TEST(PageFixupsTest, TruncatedPagesAreHandled) {
  // Upper-case marks, a quoted charset, a base value with a backslash before its quote, a link and
  // a commented-out frame, so that cuts end inside each of them.
  const std::u16string full =
      u"<HTML><Head><meta charset=\"x\"><BASE href=\"http://a/\\\"><link rel=a><!-- <frame> --></head>"
      u"<body><frame src=b></body></html>";
  // Lengths run from 0 to the full size inclusive.
  for (std::size_t length = 0; length <= full.size(); ++length) {
    const std::u16string cut = full.substr(0, length);
    std::u16string page = cut;
    std::u16string previous;
    ForceUtf8Charset(page, previous);
    // The only html mark in this page is '<HTML', so a cut without it must stay as it is.
    if (cut.find(u"<HTML") == std::u16string::npos) {
      EXPECT_EQ(page, cut);
    }
    page = cut;
    const std::u16string own = GetBaseHref(cut, false);
    EXPECT_EQ(AddBaseHref(page, u"http://h/p?q"), own.empty() ? u"http://h/" : own);
    if (!own.empty()) {
      EXPECT_EQ(page, cut);
    }
    bool inComment = false;
    // Starts run one past the length to cover starts beyond the end.
    for (int from = 0; from <= static_cast<int>(length) + 1; ++from) {
      const int at = FindFrameTag(cut, from, inComment);
      // The result is -1 or a position inside the cut.
      EXPECT_LT(at, static_cast<int>(length));
    }
  }
}

}  // namespace
}  // namespace engine
