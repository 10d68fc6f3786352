/*
 * Checks the Correspondance document in both directions. It is built from module runs, read into a
 * table that already holds old content, and formatted again unchanged after reading. It is also
 * read as part of a translated segment record.
 */
#include "engine/server/correspondence_document.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Spans = std::vector<CorrespondenceSpan>;

// Each run is start, length and index, written as a W with a trailing 0. The shared count is one
// more than the highest index in either list, and an empty shared list gives no document.
TEST(CorrespondenceDocument, BuiltFromRuns) {
  struct Case {
    const char* name;
    Spans source, translation;
    std::u16string expected;
  } cases[] = {
      {"one pair", {{0, 5, 0}}, {{0, 6, 0}},
       u"<Correspondance><Shared><E></E>\n</Shared>\n<Source><W>0 5 0 0</W>\n</Source>\n"
       u"<Trans><W>0 6 0 0</W>\n</Trans>\n</Correspondance>\n"},
      {"index gap still gets a shared item", {{0, 3, 0}, {4, 2, 2}}, {},
       u"<Correspondance><Shared><E></E>\n<E></E>\n<E></E>\n</Shared>\n"
       u"<Source><W>0 3 0 0</W>\n<W>4 2 2 0</W>\n</Source>\n<Trans></Trans>\n</Correspondance>\n"},
      {"translation run raises the shared count", {}, {{1, 1, 1}, {0, 1, -1}},
       u"<Correspondance><Shared><E></E>\n<E></E>\n</Shared>\n<Source></Source>\n"
       u"<Trans><W>1 1 1 0</W>\n</Trans>\n</Correspondance>\n"},
      {"only negative indexes", {{0, 4, -1}}, {{0, 4, -1}}, u""},
      {"no runs", {}, {}, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BuildCorrespondence(c.source, c.translation), c.expected);
  }
}

// The lists are found wherever they appear in the markup. Missing numbers read as 0, an element
// with attributes is not matched, and host texts keep their entity references.
TEST(CorrespondenceDocument, ReadBack) {
  using Words = std::vector<CorrespondenceWord>;
  using Shared = std::vector<SharedCorrespondence>;
  struct Case {
    const char* name;
    std::u16string markup;
    Shared shared;
    Words source, translation;
  } cases[] = {
      {"whole request around the document",
       u"<t:sourceText>Haus</t:sourceText><Correspondance><Shared><E><D>d&amp;</D><P>p</P></E>\n<E></E>\n"
       u"</Shared><Source><W>0 4 0 0</W><W>5 3 1 7</W></Source><Trans><W>-2 6 1</W></Trans></Correspondance>",
       {{u"d&amp;", u"p"}, {}}, {{0, 4, 0, 0}, {5, 3, 1, 7}}, {{-2, 6, 1, 0}}},
      {"missing numbers stay zero", u"<Source><W>3 4</W><W></W><W> 9\n8 </W></Source>", {},
       {{3, 4, 0, 0}, {0, 0, 0, 0}, {9, 8, 0, 0}}, {}},
      {"words without shared", u"<Trans><W>1 2 3 4</W></Trans>", {}, {}, {{1, 2, 3, 4}}},
      {"attributes are not tags", u"<Source x=\"1\"><W>1 1 1 1</W></Source>", {}, {}, {}},
      {"nothing", u"", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CorrespondenceTable table;
    // Old content that every case must replace, even when the markup holds nothing.
    table.shared = {{u"old", u""}};
    table.sourceWords = {{9, 9, 9, 9}};
    table.Read(c.markup);
    EXPECT_EQ(table.shared, c.shared);
    EXPECT_EQ(table.sourceWords, c.source);
    EXPECT_EQ(table.translationWords, c.translation);
  }
}

TEST(CorrespondenceDocument, HostTextsWrittenBackUnchanged) {
  const std::u16string document =
      u"<Correspondance><Shared><E><D>a&lt;b</D>\n<P>c</P>\n</E>\n<E><P>&amp;</P>\n</E>\n</Shared>\n"
      u"<Source><W>0 1 0 0</W>\n</Source>\n<Trans><W>0 2 1 5</W>\n</Trans>\n</Correspondance>\n";
  CorrespondenceTable table;
  table.Read(document);
  // Reading and formatting again reproduces the document exactly: D and P keep their entity
  // references, and Format writes the elements in the same layout.
  EXPECT_EQ(table.Format(), document);
}

TEST(TranslatedSegmentRecord, ReadsLengthsAndTheDocument) {
  TranslatedSegmentRecord record;
  record.Read(u"<Start>4</Start><TranStartWS>  </TranStartWS><TranEndWS>\n</TranEndWS>"
              u"<Translation>&lt;dom</Translation><Correspondance><Shared><E></E></Shared>"
              u"<Trans><W>0 3 0 0</W></Trans></Correspondance><IntermediateTranslation>i</IntermediateTranslation>");
  // The base reads start from the record's markup.
  EXPECT_EQ(record.start, 4);
  // Two leading spaces set both the leading length and the translation's start.
  EXPECT_EQ(record.translationLeadingSpace, 2);
  EXPECT_EQ(record.translationStart, 2);
  EXPECT_EQ(record.translationTrailingSpace, 1);
  EXPECT_EQ(record.translationLength, 7);  // references are not decoded
  EXPECT_EQ(record.correspondence.shared.size(), 1u);
  // Words are read from the Correspondance element inside the record.
  EXPECT_EQ(record.correspondence.translationWords, (std::vector<CorrespondenceWord>{{0, 3, 0, 0}}));
  EXPECT_EQ(record.intermediateTranslation, u"i");
}

}  // namespace
}  // namespace engine
