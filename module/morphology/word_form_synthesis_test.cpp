/*
 * Checks SynthesizeWordForm in both directions. The Russian-target tests load kRows into the
 * context's tables through ParadigmTables and expect RussianFormEnding and direction 0 to give the
 * same ending. Further tests repeat questions across reloaded tables and ask of tables with no
 * groups. The German-target test replaces the context's GermanForms with rules that record their
 * arguments or build nothing, so it sees which groups reach the rules and which final-e flag they
 * get. LacksFinalE is tested alone.
 */
#include "module/morphology/word_form_synthesis.h"

#include <gtest/gtest.h>

#include <string>

#include "module/morphology/synthesis_test_tables.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Russian;
using testsupport::ParadigmTables;

// Groups 22 and 33 sort around the lookups below; key 05 has three rows told
// apart by their selectors.
const std::vector<testsupport::TableRow> kRows = {
    {"22", "01", '1', {"ый", "ого", "ому", "ый", "ым", "ом"}},
    {"22", "05", '0', {"ой", "ого"}},
    {"22", "05", '1', {"ий", "его"}},
    {"22", "05", '2', {"ие", "-", "им"}},
    {"33", "01", '1', {"_", "а", "у", "_", "ом", "е"}},
    {"33", "04", '3', {"а", "ы", "е", "у", "ой", "е"}},
};

// Each case is checked twice: on RussianFormEnding, and on SynthesizeWordForm with direction 0,
// which must give the same text. In the first case mode 1 takes the first row of 33/01, whose
// second ending is а. In the second case the first slot holds _, which comes back empty, as does
// the - in slot 2 of 22/05 variant 2. Mode 1 with variant 9 still gets ой, from the variant-0 row,
// which is the first row of key 05.
TEST(RussianFormEnding, FindsTheEndingOfGroupKeyVariantAndForm) {
  MorphologyContext cx;
  InflectionTables& tables = cx.dictionaries.Tables;
  ParadigmTables paradigms(tables, kRows);
  struct Case {
    const char* name;
    int mode;
    const char* group;
    const char* key;
    char variant;
    int formNo;
    const char* expected;  // UTF-8
  } cases[] = {
      {"first row of the key", 1, "33", "01", '1', 2, "а"},
      {"empty ending", 1, "33", "01", '1', 1, ""},
      {"last group, last key", 2, "33", "04", '3', 5, "ой"},
      {"mode 1 takes the first row whatever the variant", 1, "22", "05", '9', 1, "ой"},
      {"mode 2 with variant 1", 2, "22", "05", '1', 2, "его"},
      {"mode 2 with variant 2", 2, "22", "05", '2', 3, "им"},
      {"variant no row has", 2, "22", "05", '3', 1, ""},
      {"variant below every row", 2, "22", "01", '0', 1, ""},
      {"form slot without an ending", 2, "22", "05", '2', 2, ""},
      {"form beyond the row's endings", 1, "22", "05", '0', 11, ""},
      {"form number 0", 1, "33", "01", '1', 0, ""},
      {"form number above 11", 1, "33", "01", '1', 12, ""},
      {"negative form number", 1, "33", "01", '1', -1, ""},
      {"group key after every group", 1, "40", "01", '1', 1, ""},
      {"group key before every group", 1, "20", "01", '1', 1, ""},
      {"key missing in its group", 1, "33", "02", '1', 1, ""},
      {"key after every key of the group", 1, "22", "09", '1', 1, ""},
      {"key of another group", 1, "22", "04", '3', 1, ""},
  };
  // Every case runs in this one loop, so SCOPED_TRACE names the failing case in the report.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RussianFormEnding(tables, static_cast<std::int16_t>(c.mode), c.group, c.key, c.variant,
                                static_cast<std::int16_t>(c.formNo))
                  .str(),
              Russian(c.expected));
    // Direction 0 is this lookup and needs no reading.
    EXPECT_EQ(SynthesizeWordForm(cx, 0, nullptr, 0, 0, static_cast<std::int16_t>(c.mode), c.group, c.key, c.variant,
                                 static_cast<std::int16_t>(c.formNo))
                  .str(),
              Russian(c.expected));
  }
}

// Answers are kept with the tables: the same question asked again, or after
// other questions, gives the same ending, and new tables answer afresh.
TEST(RussianFormEnding, KeptAnswersFollowTheTables) {
  InflectionTables tables;
  {
    ParadigmTables paradigms(tables, kRows);
    // Both rounds ask the same four questions in the same order, so an answer kept from the first
    // round must agree with a fresh lookup. Mode 1 with variant 1 gives ого because mode 1 ignores
    // the variant and takes the variant-0 row.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      EXPECT_EQ(RussianFormEnding(tables, 2, "22", "05", '1', 2).str(), Russian("его"));
      EXPECT_EQ(RussianFormEnding(tables, 2, "22", "05", '0', 2).str(), Russian("ого"));
      EXPECT_EQ(RussianFormEnding(tables, 1, "22", "05", '1', 2).str(), Russian("ого"));
      EXPECT_EQ(RussianFormEnding(tables, 2, "22", "05", '1', 1).str(), Russian("ий"));
    }
  }
  // New tables with a single 22/05 row answer afresh. Form 2 now gives ой, and variant 0, which
  // these tables lack, gives nothing, so no answer kept from the earlier rows comes back.
  ParadigmTables other(tables, {{"22", "05", '1', {"ая", "ой"}}});
  EXPECT_EQ(RussianFormEnding(tables, 2, "22", "05", '1', 2).str(), Russian("ой"));
  EXPECT_EQ(RussianFormEnding(tables, 2, "22", "05", '0', 2).str(), "");
}

// With no groups loaded the lookup has nothing to search and gives an empty ending.
TEST(RussianFormEnding, NoTablesLoadedGivesNothing) {
  InflectionTables tables;
  ParadigmTables empty(tables, {});
  EXPECT_EQ(tables.ParadigmGroupCount, 0);
  EXPECT_TRUE(RussianFormEnding(tables, 1, "33", "01", '1', 1).empty());
}

using GermanTargetTest = testkit::ContextTest;

// RecordingRules writes this global because its Form is const; the test clears it before it counts
// calls.
struct SeenCall {
  std::string group;
  char variant = 0;
  int formNo = 0;
  bool lacksFinalE = false;
  int calls = 0;
};
SeenCall seen;

class RecordingRules : public GermanFormRules {
 public:
  platform::String255 Form(Sentence&, TReading*, std::int16_t, std::int16_t, std::string_view group, char variant,
                           std::int16_t formNo, bool lacksFinalE) const override {
    seen.group = std::string(group);
    seen.variant = variant;
    seen.formNo = formNo;
    seen.lacksFinalE = lacksFinalE;
    ++seen.calls;
    return "en";
  }
};

// German forms that build nothing.
class NoGermanForms : public GermanFormRules {
 public:
  platform::String255 Form(Sentence&, TReading*, std::int16_t, std::int16_t, std::string_view, char, std::int16_t,
                           bool) const override {
    return {};
  }
};

// The reading of word 1 has two entries, Staat and mache. Comparing Dump before and after shows
// that calls which build nothing leave the sentence unchanged. The groups 99 and 4 name no German
// rule set, so those calls return empty without reaching the rules.
TEST_F(GermanTargetTest, DispatchesKnownGroupsAndLeavesOthersAlone) {
  Build("n n Staat ; v v mache\n. . .\n", testkit::Direction::RussianToGerman);
  const std::string before = Dump();
  TReading* r = FirstReadingOf(sn, 1);

  // Rules that build nothing: no form, nothing changed.
  const NoGermanForms none;
  cx.GermanForms = &none;
  EXPECT_TRUE(SynthesizeWordForm(cx, 1, r, 1, 1, 1, "33", "", '1', 1).empty());
  EXPECT_EQ(Dump(), before);

  const RecordingRules recording;
  cx.GermanForms = &recording;
  seen = {};
  EXPECT_TRUE(SynthesizeWordForm(cx, 1, r, 1, 1, 1, "99", "", '1', 1).empty());
  EXPECT_TRUE(SynthesizeWordForm(cx, 1, r, 1, 1, 1, "4", "", '1', 1).empty());
  EXPECT_EQ(seen.calls, 0);
  EXPECT_EQ(Dump(), before);

  EXPECT_EQ(SynthesizeWordForm(cx, 1, r, 1, 1, 1, "33", "", '3', 2).str(), "en");
  EXPECT_EQ(seen.group, "33");
  EXPECT_EQ(seen.variant, '3');
  EXPECT_EQ(seen.formNo, 2);
  EXPECT_TRUE(seen.lacksFinalE);  // Staat
  const std::string group4a = Russian("4а");
  // Direction 7 is German too, as is any non-zero direction. Entry 2 is mache, whose final e
  // clears lacksFinalE.
  EXPECT_EQ(SynthesizeWordForm(cx, 7, r, 1, 2, 1, group4a, "", '0', 3).str(), "en");
  EXPECT_EQ(seen.group, group4a);
  EXPECT_FALSE(seen.lacksFinalE);  // mache
  // An entry the reading lacks builds nothing.
  EXPECT_TRUE(SynthesizeWordForm(cx, 1, r, 1, 3, 1, "33", "", '1', 1).empty());
  // Two calls: the call for the missing entry 3 returned empty before the rules were asked.
  EXPECT_EQ(seen.calls, 2);
}

TEST(LacksFinalE, LooksAtTheFirst29Characters) {
  EXPECT_TRUE(LacksFinalE("mach"));
  EXPECT_FALSE(LacksFinalE("Katze"));
  EXPECT_TRUE(LacksFinalE(""));
  // The string has 31 characters, but only the first 29 are read, and the 29th is e.
  EXPECT_FALSE(LacksFinalE(std::string(28, 'x') + "e" + "zz"));
}

}  // namespace
}  // namespace mireld
