/*
 * Tests the entity tables, escaping and decoding, including the positions and length changes
 * reported to a recording ReplacementRecorder, and checks that decoding undoes escaping.
 */
#include "engine/common/markup_entities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

// Keeps every Replaced call in order, so the expected pairs can be compared as a whole.
struct Recorded : ReplacementRecorder {
  std::vector<std::pair<int, int>> calls;
  void Replaced(int position, int lengthChange) override { calls.emplace_back(position, lengthChange); }
};

// --- The tables

TEST(EntityTables, XmlTableInItsOrder) {
  const std::pair<char16_t, std::u16string_view> expected[] = {
      {u'<', u"lt;"}, {u'>', u"gt;"}, {u'&', u"amp;"}, {u'\'', u"apos;"}, {u'"', u"quot;"}};
  // XmlEntityTable must span the same five entries that the array holds.
  ASSERT_EQ(XmlEntityTable().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(g_xmlEntities[i].code, expected[i].first);
    EXPECT_EQ(g_xmlEntities[i].name, expected[i].second);
  }
}

TEST(EntityTables, HtmlTableLandmarks) {
  ASSERT_EQ(HtmlEntityTable().size(), 243u);
  struct Case {
    std::size_t index;
    char16_t code;
    std::u16string_view name;
  };
  // These landmarks pin the table order: the Latin-1 block first, ndash at 104 and again at 170,
  // Greek capitals before small letters, and weierp before image.
  const Case cases[] = {
      {0, 0x00A0, u"nbsp;"},     {95, 0x00FF, u"yuml;"},     {96, 0x0192, u"fnof;"},
      {97, 0x2002, u"ensp;"},    {104, 0x2013, u"ndash;"},   {117, 0x20AC, u"euro;"},
      {118, 0x0391, u"Alpha;"},  {141, 0x03A9, u"Omega;"},   {142, 0x03B1, u"alpha;"},
      {166, 0x03C9, u"omega;"},  {167, 0x03D1, u"thetasym;"}, {169, 0x03D6, u"piv;"},
      {170, 0x2013, u"ndash;"},  {171, 0x2014, u"mdash;"},   {172, 0x2022, u"bull;"},
      {178, 0x2118, u"weierp;"}, {179, 0x2111, u"image;"},   {242, 0x2666, u"diams;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(g_htmlEntities[c.index].code, c.code);
    EXPECT_EQ(g_htmlEntities[c.index].name, c.name);
  }
  // A set of names collapses the two repeated entries, so 243 entries give 241 names.
  std::set<std::u16string_view> names;
  for (const EntityEntry& e : g_htmlEntities) {
    EXPECT_EQ(e.name.back(), u';');
    names.insert(e.name);
  }
  EXPECT_EQ(names.size(), 241u);  // ndash and mdash twice
  for (std::u16string_view absent : {u"amp;", u"lt;", u"OElig;", u"oelig;", u"Scaron;", u"scaron;", u"Yuml;",
                                     u"circ;", u"tilde;"}) {
    EXPECT_EQ(names.count(absent), 0u) << std::string(absent.begin(), absent.end());
  }
}

// --- Escaping

struct EscapeCase {
  std::u16string text;
  bool escapeNonAscii;
  bool useNamedEntities;
  std::u16string expected;
};

TEST(EscapeMarkupText, Replacements) {
  // Cases cover empty and unchanged input, markup characters, a reference escaped again, and
  // controls (C0, DEL, C1, and a NUL built with the s suffix so the string is not cut short). They
  // also cover non-ASCII text with and without names, and a pair escaped unit by unit.
  const EscapeCase cases[] = {
      {u"", false, true, u""},
      {u"plain text", false, true, u"plain text"},
      {u"a<b & c>", false, true, u"a&lt;b &amp; c&gt;"},
      {u"&amp;", false, true, u"&amp;amp;"},
      {u"\"it's\"", false, true, u"\"it's\""},
      {u"a\tb\nc\rd", false, true, u"a\tb\nc\rd"},
      {u"\u0001\u007F\u0085\u009F"s, false, true, u"&#1;&#127;&#133;&#159;"},
      {u"x\0y"s, false, true, u"x&#0;y"},
      {u"\u00E9\u00A0", false, true, u"\u00E9\u00A0"},
      {u"\u00E9", true, true, u"&eacute;"},
      {u"\u00E9", true, false, u"&#233;"},
      {u"\u0152", true, true, u"&#338;"},
      {u"\u2013\u03A9", true, true, u"&ndash;&Omega;"},
      {u"\U0001F600", true, true, u"&#55357;&#56832;"},
      {u"\u0085", true, true, u"&#133;"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.expected));
    // No recorder is passed, so only the escaped text is checked.
    EXPECT_EQ(EscapeMarkupText(c.text, c.escapeNonAscii, nullptr, c.useNamedEntities), c.expected);
  }
}

TEST(EscapeMarkupText, RecorderSeesEachReplacement) {
  Recorded recorder;
  EXPECT_EQ(EscapeMarkupText(u"a&<\u0001\u00E9\u00FF", true, &recorder, true),
            u"a&amp;&lt;&#1;&eacute;&yuml;");
  // Each pair is an input index and a length change. "&eacute;" replaces one unit with eight, so
  // index 4 reports 7.
  const std::vector<std::pair<int, int>> expected = {{1, 4}, {2, 3}, {3, 3}, {4, 7}, {5, 5}};
  EXPECT_EQ(recorder.calls, expected);
}

// --- Decoding

TEST(DecodeMarkupEntities, References) {
  struct Case {
    std::u16string text;
    std::u16string expected;
  };
  // Cases cover letter case, limits on digit count, rejected values, a missing ";" and lone "&"s,
  // all of which stay as written when they are no reference.
  const Case cases[] = {
      {u"", u""},
      {u"no references", u"no references"},
      {u"a &lt;b&gt; &amp; &apos;&quot;", u"a <b> & '\""},
      {u"&LT;&Amp;&QUOT;", u"<&\""},               // the XML five in any case
      {u"&amp;lt;", u"&lt;"},                       // decoded once only
      {u"&#65;&#x41;&#x4a;&#x4A;", u"AAJJ"},
      {u"&#99999;", u"\U0001869F"},                 // above U+FFFF: a pair
      {u"&#xFFFFF;", u"\U000FFFFF"},
      {u"&#xD800;&#55296;", u"&#xD800;&#55296;"},   // surrogates are no characters
      {u"&#X41;&#0;&#;&#x;&#0000065;&#x000041;", u"&#X41;&#0;&#;&#x;&#0000065;&#x000041;"},
      {u"&#65 &#65", u"&#65 &#65"},                 // no ";": no reference
      {u"&#00065;", u"A"},
      {u"&nbsp;", u"\u00A0"},
      {u"&EACUTE;&eAcute;&Eacute;&eacute;", u"\u00C9\u00C9\u00C9\u00E9"},
      {u"&PRIME;&prime;&Prime;", u"\u2032\u2032\u2033"},
      {u"&DAGGER;&LARR;&Larr;&lArr;", u"\u2020\u2190\u2190\u21D0"},
      {u"&ETH;&eth;&Eth;&ALPHA;", u"\u00D0\u00F0\u00D0\u0391"},
      {u"&Yuml;", u"\u00FF"},
      {u"&OElig;&circ;&tilde;", u"&OElig;&circ;&tilde;"},
      {u"x &amp", u"x &amp"},
      {u"x &", u"x &"},
      {u"&&amp;&", u"&&&"},
      {u"&nosuch; &amp ;", u"&nosuch; &amp ;"},
      {u"\u00E4&euro;\u00E4", u"\u00E4\u20AC\u00E4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(DecodeMarkupEntities(c.text, nullptr), c.expected);
  }
}

TEST(DecodeMarkupEntities, UndoesEscaping) {
  // Characters above U+FFFF are left out: escaped unit by unit, their halves
  // are no references the decoder accepts.
  const std::u16string text = u"<a href=\"x\">\u00E9 & \u0001\u2013\u0152 'q'</a>";
  // All four flag combinations must round-trip, because named and decimal references both decode.
  for (bool nonAscii : {false, true}) {
    for (bool named : {false, true}) {
      EXPECT_EQ(DecodeMarkupEntities(EscapeMarkupText(text, nonAscii, nullptr, named), nullptr), text);
    }
  }
}

TEST(DecodeMarkupEntities, RecorderSeesEachReplacement) {
  Recorded recorder;
  EXPECT_EQ(DecodeMarkupEntities(u"a&amp;&#65;&eacute;&#x1F600;", &recorder), u"a&A\u00E9\U0001F600");
  // Named references report the index of their ";" and numeric ones the index of their "&". So
  // "&amp;" at 1 reports 5, and "&#65;" at 6 reports 6. "&#x1F600;" at 19 shrinks 9 units to a
  // pair and reports -7.
  const std::vector<std::pair<int, int>> expected = {{5, -4}, {6, -4}, {18, -7}, {19, -7}};
  EXPECT_EQ(recorder.calls, expected);
}

}  // namespace
}  // namespace engine
