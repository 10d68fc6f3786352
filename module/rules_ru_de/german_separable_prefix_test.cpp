/*
 * Checks PrefixBeforeFollowingClause on Russian-to-German sentences written in the test notation,
 * in which synthesis has already put the verb's separable prefix on the final mark (nach.). Each
 * case is built into the fixture's sentence, the rule runs, and the written forms are compared
 * with the expected German. The cases cover subordinate, relative and gerund clauses, where the
 * prefix moves before the comma. They also cover an enumeration's comma, where it stays at the
 * end, and a verb that already holds its prefix.
 */
#include "module/rules_ru_de/german_separable_prefix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictfile/resource_tables.h"

#include "module/morphology/german_verb_forms.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_notation.h"

namespace mireld {
namespace {

// Supplies Build and the sentence sn that every case reuses.
class GermanSeparablePrefixTest : public testkit::ContextCaseTest {};

// Synthesis wrote the prefix before the last mark (nach.); the cases hold
// what the steps after synthesis built in the clause after the comma.
TEST_F(GermanSeparablePrefixTest, PrefixBeforeFollowingClause) {
  // A verb names its prefix by the index that SeparablePrefixes().Find returns, so each index is
  // looked up here and spliced into the notation as text.
  const std::string nach = std::to_string(SeparablePrefixes().Find("nach"));
  const std::string an = std::to_string(SeparablePrefixes().Find("an"));
  const std::string ein = std::to_string(SeparablePrefixes().Find("ein"));
  const std::string sehen = "src=проверьте v v sehen pi=" + nach + " f=42\nsrc=Вы n n Sie\n";
  const std::string einsetzen = "src=вставьте v v setzen pi=" + ein + " f=42\nsrc=Вы n n Sie\n";
  // Shared by the first and sixth cases; ob follows a comma, so that comma opens a clause of its
  // own.
  const std::string ob = "src=ли 2 2 ob\nsrc=окно n n \"das Fenster\" f=14\nsrc=закрыто v v \"zu ist\"\n";
  struct Case {
    const char* name;
    std::string sentence;
    const char* expected;
  };
  // In a moved case the prefix is glued to the comma (nach,) and the final mark is left bare. The
  // last case's mark is a bare ".", so the rule returns at once and the verb's own prefix stays.
  const std::vector<Case> cases = {
                    {"an ob clause", sehen + "src=, , , ,\n" + ob + "src=. . . nach.\n",
                     "sehen Sie nach, ob das Fenster zu ist ."},
                    {"a dass clause",
                     "src=сообщаем v v geben pi=" + an + " f=12\nsrc=, , , ,\nsrc=что 2 2 dass\n"
                     "src=магазин n n \"das Geschäft\" f=11\nsrc=закрыт v v \"zu ist\"\nsrc=. . . an.\n",
                     "geben an, dass das Geschäft zu ist ."},
                    {"a relative clause the participle step made",
                     einsetzen + "src=карту n n \"die Karte\" f=43\nsrc=, , , ,\nsrc=котор base=котор n n die f=13\n"
                     "src=указанную v v \"gezeigt wurde\"\nsrc=. . . ein.\n",
                     "setzen Sie die Karte ein, die gezeigt wurde ."},
                    {"a gerund's phrase",
                     einsetzen + "src=батарейки n n \"die Batterien\" f=42\nsrc=, , , ,\n"
                     "src=полярность n n \"die Polarität\" f=43\nsrc=соблюдая d d beachtend\nsrc=. . . ein.\n",
                     "setzen Sie die Batterien ein, die Polarität beachtend ."},
                    {"an enumeration's comma keeps the prefix at the end",
                     "src=купите v v kaufen pi=" + ein + " f=42\nsrc=Вы n n Sie\nsrc=хлеб n n Brot f=41\n"
                     "src=, , , ,\nsrc=молоко n n Milch f=44\nsrc=. . . ein.\n",
                     "kaufen Sie Brot , Milch ein."},
                    {"the clause after the first comma is no clause of its own, after the second it is",
                     sehen + "src=дверь n n \"die Tür\" f=43\nsrc=, , , ,\nsrc=окно n n \"das Fenster\" f=44\n"
                     "src=, , , ,\n" + ob + "src=. . . nach.\n",
                     "sehen Sie die Tür , das Fenster nach, ob das Fenster zu ist ."},
                    {"a prefix the verb already holds stays",
                     "src=проверьте v v nachsehen pi=" + nach + " f=42\nsrc=, , , ,\n" + ob + "src=. . . .\n",
                     "nachsehen , ob das Fenster zu ist ."},
  };
  // Build refills sn for each case, so no case sees another's forms, and SCOPED_TRACE names the
  // case that fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence.c_str(), testkit::Direction::RussianToGerman);
    PrefixBeforeFollowingClause(sn);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::German(c.expected));
  }
}

}  // namespace
}  // namespace mireld
