/*
 * Tests element writing and exact-tag lookup, including the in-out position, and shows how a
 * caller loops over repeated elements.
 */
#include "engine/common/markup_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(MakeXmlElement, WritesOneElementAndALineFeed) {
  struct Case {
    std::u16string tag, value, prefix, expected;
  };
  // Values are written exactly as given, so an existing reference and nested markup pass through
  // unescaped.
  const Case cases[] = {
      {u"Translation", u"a &amp; b", u"", u"<Translation>a &amp; b</Translation>\n"},
      {u"Option", u"v", u"t", u"<t:Option>v</t:Option>\n"},
      {u"A", u"", u"", u"<A></A>\n"},
      {u"A", u"<b>raw</b>", u"", u"<A><b>raw</b></A>\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakeXmlElement(c.tag, c.value, c.prefix), c.expected);
  }
}

TEST(GetXmlElementTextFrom, FindsExactTagsOnly) {
  struct Case {
    std::u16string document;
    std::u16string tag;
    std::int32_t position;
    std::u16string expected;
    std::int32_t expectedPosition;
  };
  // Each case gives a start position and the position expected after the call: the index after the
  // start tag on a match, otherwise -1. A tag with a space, an attribute, another letter case or a
  // prefix is not found.
  const Case cases[] = {
      {u"<A>x</A>", u"A", 0, u"x", 3},
      {u"<r><A>x y</A></r>", u"A", 0, u"x y", 6},
      {u"<A >x</A>", u"A", 0, u"", -1},
      {u"<a>x</a>", u"A", 0, u"", -1},
      {u"<A b=\"1\">x</A>", u"A", 0, u"", -1},
      {u"<t:A>x</t:A>", u"A", 0, u"", -1},
      {u"<A/>   ", u"A", 0, u"", -1},
      {u"<A>xyzw", u"A", 0, u"", 3},                 // no end tag
      {u"<E><E>1</E></E>", u"E", 0, u"<E>1", 3},     // the first end tag closes
      {u"<A>&amp;</A>", u"A", 0, u"&amp;", 3},       // not decoded
      {u"<A></A>", u"A", 0, u"", 3},
      {u"<A>", u"A", 0, u"", -1},                    // too short to hold an element
      {u"<A></A", u"A", 0, u"", -1},
      {u"<A>1</A><A>2</A>", u"A", 3, u"2", 11},
      {u"<A>1</A>", u"A", 9, u"", -1},               // position beyond the document
      {u"<A>1</A>", u"A", -2, u"", -1},
      {u"<A>1</A>", u"A", 8, u"", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(c.document) << " from " << c.position);
    // Copied because the function writes the new position into it.
    std::int32_t position = c.position;
    EXPECT_EQ(GetXmlElementTextFrom(c.document, c.tag, position), c.expected);
    EXPECT_EQ(position, c.expectedPosition);
  }
}

TEST(GetXmlElementTextFrom, CallersLoopOverRepeatedElements) {
  const std::u16string document = u"<List><W>one</W>\n<W></W>\n<W>three</W>\n</List>";
  std::vector<std::u16string> found;
  std::int32_t position = 0;
  for (;;) {
    std::u16string text = GetXmlElementTextFrom(document, u"W", position);
    // The loop stops on -1 and not on empty text, because the empty middle element is still a
    // match.
    if (position == -1) break;
    found.push_back(text);
  }
  EXPECT_EQ(found, (std::vector<std::u16string>{u"one", u"", u"three"}));
}

TEST(GetXmlElementText, LongTagNames) {
  // A 2000-unit tag checks that both the length test and the reservation hold for long names. A
  // tag that is missing gives empty text.
  const std::u16string tag(2000, u'T');
  const std::u16string document = MakeXmlElement(tag, u"long", u"");
  EXPECT_EQ(GetXmlElementText(document, tag), u"long");
  EXPECT_EQ(GetXmlElementText(u"<B>x</B>", u"A"), u"");
}

}  // namespace
}  // namespace engine
