/*
 * Checks the markup builders against table cases by comparing whole outputs: character-reference
 * encoding and the growth it reports, name cleaning, attribute lists, prefixed-name comparison,
 * element and SOAP builders, and the element-text scanners. ChangeList records the encoder's
 * growth reports in call order.
 */
#include "engine/common_locale/markup_builders.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// One growth report: the input position and the code units added there; the defaulted == lets
// vectors of reports compare in EXPECT_EQ.
struct Change {
  int position;
  int added;
  bool operator==(const Change&) const = default;
};

class ChangeList : public OffsetChangeRecorder {
 public:
  void Replaced(int position, int added) override { changes.push_back({position, added}); }
  std::vector<Change> changes;
};

// Tab, CR, LF and markup signs pass through; other controls and the non-ASCII cases become
// references. U+1F600 is written as its two UTF-16 units, 55357 and 56832.
TEST(MarkupBuildersTest, EncodeCharacterReferences) {
  struct Case {
    std::u16string input;
    bool named;
    std::u16string expected;
  } cases[] = {
      {u"<a&b>\"'", false, u"<a&b>\"'"},
      {u"x\ty\r\n", true, u"x\ty\r\n"},
      {u"\x07", false, u"&#7;"},
      {std::u16string(1, u'\0') + u"\x7f", false, u"&#0;&#127;"},
      {u"\u00a0", true, u"&nbsp;"},
      {u"\u00a0", false, u"&#160;"},
      {u"\u00e9", true, u"&eacute;"},
      {u"\u0434", true, u"&#1076;"},  // no name in the table
      {u"\U0001F600", false, u"&#55357;&#56832;"},
      {u"\uffff", false, u"&#65535;"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeCharacterReferences(c.input, nullptr, c.named), c.expected);
}

TEST(MarkupBuildersTest, EncoderReportsGrowthAtInputPositions) {
  ChangeList recorder;
  // Positions are input positions: é at 1 gives &eacute; (7 added), U+00A0 at 3 gives &nbsp; (5
  // added), U+0001 at 4 gives &#1; (3 added).
  EXPECT_EQ(EncodeCharacterReferences(u"a\u00e9b\u00a0\x01", &recorder, true), u"a&eacute;b&nbsp;&#1;");
  EXPECT_EQ(recorder.changes, (std::vector<Change>{{1, 7}, {3, 5}, {4, 3}}));
  ChangeList decimal;
  // In decimal é is &#233;, six units, so 5 are added at position 1.
  EncodeCharacterReferences(u"a\u00e9", &decimal, false);
  EXPECT_EQ(decimal.changes, (std::vector<Change>{{1, 5}}));
}

// A leading digit becomes X; space, dot and U+00D7 become '-'; non-ASCII letters and digits stay.
TEST(MarkupBuildersTest, MakeMarkupName) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"", u""},          {u"9", u"X"},           {u"/", u"/"},       {u"a b", u"a-b"},
      {u"\u00c41", u"\u00c41"}, {u"1st name", u"Xst-name"}, {u"/a.b", u"/a-b"}, {u"//", u"/X"},
      {u"a\u00d7\u00b2", u"a-\u00b2"}, {u"\u0434\u043e\u043c", u"\u0434\u043e\u043c"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(MakeMarkupName(input), expected);
}

TEST(MarkupBuildersTest, FormatAttributes) {
  EXPECT_EQ(FormatAttributes({}), u"");
  // The attribute a comes out before b though it was given after it; values get < and & escaped
  // but keep their double quotes.
  EXPECT_EQ(FormatAttributes({{u"b", u"x<y"}, {u"a", u"1"}}), u"a=\"1\" b=\"x&lt;y\"");
  EXPECT_EQ(FormatAttributes({{u"q", u"say \"hi\" & go"}}), u"q=\"say \"hi\" &amp; go\"");
  EXPECT_EQ(FormatAttributes({{u"1 x", u""}}), u"X-x=\"\"");
}

TEST(MarkupBuildersTest, LocalNameEquals) {
  struct Case {
    std::u16string name, expected;
    bool equal;
  } cases[] = {{u"SOAP:Body", u"Body", true}, {u"Body", u"Body", true},   {u"a:b:c", u"b:c", true},
               {u"SOAP:Body", u"body", false}, {u"x:", u"", true},       {u"Bod", u"Body", false},
               {u":Body", u"Body", true}};
  // Only the part after the first colon is compared, case-sensitively, so 'a:b:c' matches 'b:c'.
  for (const Case& c : cases) EXPECT_EQ(LocalNameEquals(c.name, c.expected), c.equal) << c.name.size();
}

TEST(MarkupBuildersTest, ElementBuilders) {
  // An empty attribute text still leaves a space after the name, content is not escaped, and every
  // element ends with a newline.
  EXPECT_EQ(MakeXmlElementWithAttributes(u"Body", u"", u"v", u"SOAP"), u"<SOAP:Body >v</SOAP:Body>\n");
  EXPECT_EQ(MakeXmlElementWithAttributes(u"t", u"a=\"1\"", u"<x/>", u""), u"<t a=\"1\"><x/></t>\n");
  EXPECT_EQ(MakeBoolXmlElement(u"On", true, u""), u"<On>1</On>\n");
  EXPECT_EQ(MakeBoolXmlElement(u"On", false, u"t"), u"<t:On>0</t:On>\n");
  EXPECT_EQ(MakeXmlElementA("Name", "caf\xC3\xA9", "p"), "<p:Name>caf\xC3\xA9</p:Name>\n");
}

TEST(MarkupBuildersTest, GetXmlElementTextFromAWalksTheElements) {
  const std::string text = "<a>1</a><a>2</a>";
  std::int32_t position = 0;
  // The position comes back at the start of the element text: 3, then 11, then -1 once no element
  // follows.
  EXPECT_EQ(GetXmlElementTextFromA(text, "a", position), "1");
  EXPECT_EQ(position, 3);
  EXPECT_EQ(GetXmlElementTextFromA(text, "a", position), "2");
  EXPECT_EQ(position, 11);
  EXPECT_EQ(GetXmlElementTextFromA(text, "a", position), "");
  EXPECT_EQ(position, -1);

  struct Case {
    std::string text;
    std::int32_t from;
    std::string expected;
    std::int32_t position;
  } cases[] = {
      {"<a></a", 0, "", 3},  // no shortcut for short texts: the start tag counts
      {"<a x=\"1\">v</a>", 0, "", -1},
      {"<A>v</A>", 0, "", -1},
      {"<a>v</a>", 1000, "", -1},
      {"<a>v</a>", -5, "", -1},
      {"<a>v</a>", 8, "", -1},
  };
  // Attributes or another case in the tag miss, as do starts below 0 or at or past the end; a
  // start tag without its end tag still moves the position to where its text would start.
  for (const Case& c : cases) {
    position = c.from;
    EXPECT_EQ(GetXmlElementTextFromA(c.text, "a", position), c.expected) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
  }
  EXPECT_EQ(GetXmlElementTextA("x<b>in</b>", "b"), "in");
}

TEST(MarkupBuildersTest, CollectEveryNonEmptyElementText) {
  // Empty elements and one left unclosed add nothing; elements of other names are skipped.
  EXPECT_EQ(GetXmlElementTexts(u"<a></a><a>x</a><a>y", u"a"), std::vector<std::u16string>{u"x"});
  EXPECT_EQ(GetXmlElementTexts(u"<a>1</a> <b>2</b> <a>3</a>", u"a"), (std::vector<std::u16string>{u"1", u"3"}));
  EXPECT_EQ(GetXmlElementTexts(u"<a>", u"a"), std::vector<std::u16string>{});
  EXPECT_EQ(GetXmlElementTextsA("<a>1</a><a></a><a>2</a><a>", "a"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(GetXmlElementTextsA("<>x</><>y</>", ""), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(GetXmlElementTextsA("", "a"), std::vector<std::string>{});
}

TEST(MarkupBuildersTest, SoapEnvelope) {
  // Head and tail use CRLF line ends; the envelope and body builders use a lone newline.
  EXPECT_EQ(MakeSoapEnvelopeHead(),
            u"<?xml version=\"1.0\"?>\r\n"
            u"<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            u"SOAP:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
            u"<SOAP:Body>\r\n");
  EXPECT_EQ(MakeSoapEnvelopeTail(), u"</SOAP:Body>\r\n</SOAP:Envelope>\r\n");
  EXPECT_EQ(MakeSoapEnvelope(u"", u"c"), u"<SOAP:Envelope >c</SOAP:Envelope>\n");
  EXPECT_EQ(MakeSoapBody(u"x=\"1\"", u"c"), u"<SOAP:Body x=\"1\">c</SOAP:Body>\n");
}

}  // namespace
}  // namespace engine
