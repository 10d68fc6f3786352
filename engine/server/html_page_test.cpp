#include "engine/server/html_page.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(DeclaredAsUtf8, EveryMetaCharsetNamesUtf8AndNothingElseChanges) {
  const struct {
    std::string page;
    std::string expected;
  } cases[] = {
      // The two forms of the declaration, any letter case and quoting.
      {"<meta charset=\"windows-1251\">", "<meta charset=\"utf-8\">"},
      {"<META CHARSET=koi8-r>", "<META CHARSET=utf-8>"},
      {"<meta charset = 'iso-8859-1' >", "<meta charset = 'utf-8' >"},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"},
      {"<meta content=\"text/html;charset=cp1252;x=1\">", "<meta content=\"text/html;charset=utf-8;x=1\">"},
      // Each of several; the rest of the page as it was.
      {"<meta charset=a><p>x</p><meta charset=\"b\">", "<meta charset=utf-8><p>x</p><meta charset=\"utf-8\">"},
      // Only inside a <meta> tag, and only with a value.
      {"<p>charset=windows-1251</p>", "<p>charset=windows-1251</p>"},
      {"<meta name=\"charset\" content=\"x\">", "<meta name=\"charset\" content=\"x\">"},
      {"<meta charset=\"\">", "<meta charset=\"\">"},
      {"<meta charset=cp1251", "<meta charset=utf-8"},  // a tag cut off at the end
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DeclaredAsUtf8(c.page), c.expected) << c.page;
}

}  // namespace
}  // namespace engine
