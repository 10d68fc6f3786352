/*
 * Runs the four time steps on sentences in the testkit notation and compares the result word by
 * word, then runs BareTimeAdverbial ahead of target synthesis to check the written words. Each
 * step has cases that must change and cases that must stay. The staying cases keep a step away
 * from groups bound by an article or preposition, from plural groups and from nouns of other
 * meanings. A tc field appears once a step has set a word's case, and a quoted form such as "на
 * прошл" is a form with a space in it.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/time_adverbials.h"

#include <string>

#include "module/morphology/synthesis_test_tables.h"
#include "module/morphology/target_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using TimeAdverbialsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Only the group with an adjective and a plural period noun changes: letzten and Tagen get tc=4,
// in's c30 becomes 4, and den keeps its fields. Three cases stay as they are: the singular Woche,
// the group with no adjective, and Häusern, whose base is no stretch of time.
TEST_F(TimeAdverbialsTest, PluralPeriodAfterIn) {
  RunEdits({
      {"in den letzten Tagen: в + accusative",
       "src=in base=in p p в c30=6 c32=3\nsrc=den t d * f=32\nsrc=letzten base=letzt a a последн f=32\n"
       "src=Tagen base=Tag n n дн f=32\nsrc=. d d .\n",
       PluralPeriodAfterIn,
       "src=in base=in p p в c30=4 c32=3\nsrc=den t d * f=32\nsrc=letzten base=letzt a a последн tc=4 f=32\n"
       "src=Tagen base=Tag n n дн tc=4 f=32\nsrc=. d d .\n"},
      {"a singular period stays: in der letzten Woche",
       "src=in base=in p p в c30=6 c32=3\nsrc=der t d * f=33\nsrc=letzten base=letzt a a последн f=33\n"
       "src=Woche base=Woche n n недел f=33\nsrc=. d d .\n",
       PluralPeriodAfterIn,
       "src=in base=in p p в c30=6 c32=3\nsrc=der t d * f=33\nsrc=letzten base=letzt a a последн f=33\n"
       "src=Woche base=Woche n n недел f=33\nsrc=. d d .\n"},
      {"no adjective: in den Ferien is no span",
       "src=in base=in p p в c30=6 c32=3\nsrc=den t d * f=32\nsrc=Tagen base=Tag n n дн f=32\nsrc=. d d .\n",
       PluralPeriodAfterIn,
       "src=in base=in p p в c30=6 c32=3\nsrc=den t d * f=32\nsrc=Tagen base=Tag n n дн f=32\nsrc=. d d .\n"},
      {"a noun of no period stays: in den alten Häusern",
       "src=in base=in p p в c30=6 c32=3\nsrc=den t d * f=32\nsrc=alten base=alt a a стар f=32\n"
       "src=Häusern base=Haus n n дом f=32\nsrc=. d d .\n",
       PluralPeriodAfterIn,
       "src=in base=in p p в c30=6 c32=3\nsrc=den t d * f=32\nsrc=alten base=alt a a стар f=32\n"
       "src=Häusern base=Haus n n дом f=32\nsrc=. d d .\n"},
  });
}

// The adjective's stem and k1 both come from the row for its base, so letzt and vergangen both end
// as прошл with k1=01, whatever they had before. The plural Jahren stops the step, and so does
// Tag, which has no bare_time_nouns row. Frühjahr passes, since it has a row of its own.
TEST_F(TimeAdverbialsTest, LastPeriodAsPast) {
  RunEdits({
      {"im letzten Jahr: прошлый, in its own paradigm",
       "src=in p p в c30=6 c32=3\nsrc=dem t d * f=34\nsrc=letzten base=letzt a a последн k1=03 f=34\n"
       "src=Jahr base=Jahr n n год f=34\nsrc=. d d .\n",
       LastPeriodAsPast,
       "src=in p p в c30=6 c32=3\nsrc=dem t d * f=34\nsrc=letzten base=letzt a a прошл k1=01 f=34\n"
       "src=Jahr base=Jahr n n год f=34\nsrc=. d d .\n"},
      {"vergangen too",
       "src=vergangenen base=vergangen a a был k1=A1 f=34\nsrc=Jahr base=Jahr n n год f=34\nsrc=. d d .\n",
       LastPeriodAsPast,
       "src=vergangenen base=vergangen a a прошл k1=01 f=34\nsrc=Jahr base=Jahr n n год f=34\nsrc=. d d .\n"},
      {"a season, Frühjahr as Frühling: im letzten Frühjahr → прошлой весной",
       "src=letzten base=letzt a a последн k1=03 f=34\nsrc=Frühjahr base=Frühjahr n n весн f=34\nsrc=. d d .\n",
       LastPeriodAsPast,
       "src=letzten base=letzt a a прошл k1=01 f=34\nsrc=Frühjahr base=Frühjahr n n весн f=34\nsrc=. d d .\n"},
      {"in the plural it stays: in den letzten Jahren → в последние годы",
       "src=letzten base=letzt a a последн k1=03 f=32\nsrc=Jahren base=Jahr n n год f=32\nsrc=. d d .\n",
       LastPeriodAsPast,
       "src=letzten base=letzt a a последн k1=03 f=32\nsrc=Jahren base=Jahr n n год f=32\nsrc=. d d .\n"},
      {"a noun of no calendar period stays: der letzte Tag",
       "src=letzte base=letzt a a последн k1=03 f=11\nsrc=Tag base=Tag n n день f=11\nsrc=. d d .\n",
       LastPeriodAsPast,
       "src=letzte base=letzt a a последн k1=03 f=11\nsrc=Tag base=Tag n n день f=11\nsrc=. d d .\n"},
  });
}

// The inputs already carry прошл, the form LastPeriodAsPast writes. When the row has a
// preposition, на goes into the adjective's form and both words get tc=6. Sommer's row has none,
// so only tc=5 is set. An article or preposition two words back, or a plural noun, leaves every
// field unchanged.
TEST_F(TimeAdverbialsTest, BareTimeAdverbial) {
  RunEdits({
      {"letzte Woche: на with the prepositional, held by the adjective",
       "src=habe v v име f=11\nsrc=letzte base=letzt a a прошл k1=01 f=43\nsrc=Woche base=Woche n n недел f=43\n"
       "src=. d d .\n",
       BareTimeAdverbial,
       "src=habe v v име f=11\nsrc=letzte base=letzt a a \"на прошл\" k1=01 tc=6 f=43\n"
       "src=Woche base=Woche n n недел tc=6 f=43\nsrc=. d d .\n"},
      {"a season: the instrumental alone",
       "src=letzten base=letzt a a прошл k1=01 f=41\nsrc=Sommer base=Sommer n n лет f=41\nsrc=. d d .\n",
       BareTimeAdverbial,
       "src=letzten base=letzt a a прошл k1=01 tc=5 f=41\nsrc=Sommer base=Sommer n n лет tc=5 f=41\nsrc=. d d .\n"},
      {"after an article the group is no adverbial: die letzte Woche war schwer",
       "src=die t d * f=13\nsrc=letzte base=letzt a a прошл k1=01 f=13\nsrc=Woche base=Woche n n недел f=13\n"
       "src=. d d .\n",
       BareTimeAdverbial,
       "src=die t d * f=13\nsrc=letzte base=letzt a a прошл k1=01 f=13\nsrc=Woche base=Woche n n недел f=13\n"
       "src=. d d .\n"},
      {"after a preposition neither: in der nächsten Woche",
       "src=in p p в c30=6 c32=3\nsrc=nächsten base=nächst a a следующ f=33\nsrc=Woche base=Woche n n недел f=33\n"
       "src=. d d .\n",
       BareTimeAdverbial,
       "src=in p p в c30=6 c32=3\nsrc=nächsten base=nächst a a следующ f=33\nsrc=Woche base=Woche n n недел f=33\n"
       "src=. d d .\n"},
      {"a plural is no adverbial of this kind",
       "src=habe v v име f=11\nsrc=drei a a тр f=42\nsrc=Wochen base=Woche n n недел f=42\nsrc=. d d .\n",
       BareTimeAdverbial,
       "src=habe v v име f=11\nsrc=drei a a тр f=42\nsrc=Wochen base=Woche n n недел f=42\nsrc=. d d .\n"},
  });
}

// Ende and Mitte get в in their noun form and tc=6, and a month after them gets tc=2. The number
// 2024 is matched by its c30 field but not changed. Mitte's two readings, joined by ||, show the
// row picking середин over the first reading. An article before Ende, or an adverb after it, stops
// the step.
TEST_F(TimeAdverbialsTest, PartOfPeriod) {
  RunEdits({
      {"Ende Mai: в конце, the month in the genitive",
       "src=sollen v v долж f=32\nsrc=Ende base=Ende n n конц f=44\nsrc=Mai base=Mai n n ма f=41\nsrc=. d d .\n",
       PartOfPeriod,
       "src=sollen v v долж f=32\nsrc=Ende base=Ende n n \"в конц\" tc=6 f=44\nsrc=Mai base=Mai n n ма tc=2 f=41\n"
       "src=. d d .\n"},
      {"Anfang 2024: the year is left to its own step",
       "src=Anfang base=Anfang n n начал f=11\nsrc=2024 a a 2024 c30=\\x02\nsrc=. d d .\n", PartOfPeriod,
       "src=Anfang base=Anfang n n \"в начал\" tc=6 f=11\nsrc=2024 a a 2024 c30=\\x02\nsrc=. d d .\n"},
      {"Mitte Juli: the row's noun, not the dictionary's first (в середине, not в центре)",
       "src=Mitte base=Mitte n n центр f=44 || src=Mitte base=Mitte n n середин f=44\nsrc=Juli base=Juli n n июл f=41\n"
       "src=. d d .\n",
       PartOfPeriod,
       "src=Mitte base=Mitte n n \"в середин\" tc=6 f=44\nsrc=Juli base=Juli n n июл tc=2 f=41\nsrc=. d d .\n"},
      {"after an article it stays: das Ende der Woche",
       "src=das t d * f=14\nsrc=Ende base=Ende n n конц f=14\nsrc=Mai base=Mai n n ма f=21\nsrc=. d d .\n",
       PartOfPeriod,
       "src=das t d * f=14\nsrc=Ende base=Ende n n конц f=14\nsrc=Mai base=Mai n n ма f=21\nsrc=. d d .\n"},
      {"with no month or number after it it stays",
       "src=Ende base=Ende n n конц f=14\nsrc=gut d d хорошо\nsrc=. d d .\n", PartOfPeriod,
       "src=Ende base=Ende n n конц f=14\nsrc=gut d d хорошо\nsrc=. d d .\n"},
  });
}

// The adjective holds the preposition; synthesis still gives год its second
// locative after it.
class TimeAdverbialsSynthesisTest : public testkit::ContextTest {};

// Synthesis runs after the rule, so the noun's ending is built from the case the rule set.
TEST_F(TimeAdverbialsSynthesisTest, PrepositionHeldByTheAdjective) {
  // A single paradigm row, keyed by м1 like the noun's k1, gives the endings synthesis can choose
  // for год.
  testsupport::ParadigmTables paradigms(tables, {{"33", "м1", '1', {"_", "а", "у", "_", "ом", "е"}}});
  // The adjective as written, so that only the noun's form is made here.
  Build("src=nächstes base=nächst a a следующем f=44\nsrc=Jahr base=Jahr n n год k1=м1 c30=1 f=44\n"
        "src=. !! !! .\n");
  // Jahr's row writes в into the adjective's form, so no separate word is added for the
  // preposition.
  BareTimeAdverbial(sn);
  SynthesizeTargetForms(cx);
  // в joined to следующем and год taking у show that the rule's preposition and case both reached
  // synthesis.
  EXPECT_EQ(testkit::WrittenForms(sn), testkit::Russian("в следующем году ."));
}

}  // namespace
}  // namespace mireld
