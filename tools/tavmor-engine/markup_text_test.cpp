/*
 * Checks reference decoding and escaping on non-ASCII UTF-8 text, and element lookup with missing,
 * unclosed and repeated elements.
 */
#include "tools/tavmor-engine/markup_text.h"

#include <gtest/gtest.h>

namespace engine::host {
namespace {

TEST(MarkupTextTest, ReferencesInUtf8Text) {
  // A bare "&" that forms no reference, as in "AT&T", stays as it is.
  EXPECT_EQ(DecodeReferences("a &lt;b&gt; &amp; &#1076;&#x43E;&#1084; AT&T"), "a <b> & дом AT&T");
  EXPECT_EQ(EscapeText("Straße <&> дом"), "Straße &lt;&amp;&gt; дом");
}

TEST(MarkupTextTest, ElementsAndEscaping) {
  const std::string markup = "<Errors>bad</Errors>\n<Translation>x &lt; y</Translation>\n<A>1</A>\n<A>2</A>\n";
  EXPECT_EQ(ElementText(markup, "Translation"), "x &lt; y");
  EXPECT_EQ(ElementText(markup, "Errors"), "bad");
  EXPECT_EQ(ElementText(markup, "Missing"), std::nullopt);
  // A start tag with no end tag gives nothing.
  EXPECT_EQ(ElementText("<A>open", "A"), std::nullopt);
  EXPECT_EQ(ElementTexts(markup, "A"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(ElementTexts("", "A"), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine::host
