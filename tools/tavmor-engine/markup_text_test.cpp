#include "tools/tavmor-engine/markup_text.h"

#include <gtest/gtest.h>

namespace engine::host {
namespace {

TEST(MarkupTextTest, DecodesTheReferencesTheEngineWrites) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"a &lt;b&gt; &amp; c", "a <b> & c"},
      {"&quot;x&apos;", "\"x'"},
      {"&#1076;&#x43E;&#X43C;", "\xD0\xB4\xD0\xBE\xD0\xBC"},
      {"&#128512;", "\xF0\x9F\x98\x80"},
      // Not references: left as written.
      {"AT&T", "AT&T"},
      {"&nbsp; &unknown;", "&nbsp; &unknown;"},
      {"&#0; &#xD800; &#1114112; &#;", "&#0; &#xD800; &#1114112; &#;"},
      {"&amp", "&amp"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeReferences(c.text), c.expected) << c.text;
}

TEST(MarkupTextTest, ElementsAndEscaping) {
  const std::string markup = "<Errors>bad</Errors>\n<Translation>x &lt; y</Translation>\n<A>1</A>\n<A>2</A>\n";
  EXPECT_EQ(ElementText(markup, "Translation"), "x &lt; y");
  EXPECT_EQ(ElementText(markup, "Errors"), "bad");
  EXPECT_EQ(ElementText(markup, "Missing"), std::nullopt);
  EXPECT_EQ(ElementText("<A>open", "A"), std::nullopt);
  EXPECT_EQ(ElementTexts(markup, "A"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(ElementTexts("", "A"), std::vector<std::string>{});
  EXPECT_EQ(EscapeText("a<b>&c"), "a&lt;b&gt;&amp;c");
}

}  // namespace
}  // namespace engine::host
