/*
 * Tests the clock and date steps in two ways. Edit tables compare the sentence text after one
 * step, and a synthesis test runs a step and then target synthesis to check the written Russian.
 * In edit expectations a rewritten noun reads d n with key м1 and c30=1, and a blanked word reads
 * d d *. A case the step set shows as tc: the cases below write tc=1 for the nominative, tc=2 for
 * the genitive and tc=6 for the prepositional.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/clock_times.h"

#include <string>

#include "module/morphology/synthesis_test_tables.h"
#include "module/morphology/target_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ClockTimesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Numerals for one and for two to four get час in the nominative: drei by its word, 22 by its
// final digit 2, and 21 and 1 by final digit 1. zehn is neither kind, and after bis the
// preposition blocks the step, so both stay unchanged.
TEST_F(ClockTimesTest, ClockTimeHour) {
  // ein is matched by its text although it was read as an article, and it is blanked because it is
  // not digits. 21 and 1 keep their numbers.
  RunEdits({
      {"um drei Uhr: час in the singular, which synthesis counts into the genitive",
       "src=um p p в c30=4 c32=4\nsrc=drei a a тр c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n",
       ClockTimeHour,
       "src=um p p в c30=4 c32=4\nsrc=drei a a тр c30=\\x02\nsrc=Uhr base=Uhr d n час c30=1 k1=м1 tc=1 f=43\nsrc=. d d .\n"},
      {"22 Uhr as 2",
       "src=um p p в c30=4 c32=4\nsrc=22 a a 22 c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n",
       ClockTimeHour,
       "src=um p p в c30=4 c32=4\nsrc=22 a a 22 c30=\\x02\nsrc=Uhr base=Uhr d n час c30=1 k1=м1 tc=1 f=43\nsrc=. d d .\n"},
      {"ein Uhr, whatever ein was read as: в час",
       "src=um p p в c30=4 c32=4\nsrc=ein t a * f=13\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n",
       ClockTimeHour,
       "src=um p p в c30=4 c32=4\nsrc=ein d d * f=13\nsrc=Uhr base=Uhr d n час c30=1 k1=м1 tc=1 f=43\nsrc=. d d .\n"},
      {"21 Uhr in digits: the number stays, час in the nominative (в 21 час)",
       "src=um p p в c30=4 c32=4\nsrc=21 a a 21 c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n",
       ClockTimeHour,
       "src=um p p в c30=4 c32=4\nsrc=21 a a 21 c30=\\x02\nsrc=Uhr base=Uhr d n час c30=1 k1=м1 tc=1 f=43\nsrc=. d d .\n"},
      {"1 Uhr in digits stays too",
       "src=um p p в c30=4 c32=4\nsrc=1 a a 1 c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n",
       ClockTimeHour,
       "src=um p p в c30=4 c32=4\nsrc=1 a a 1 c30=\\x02\nsrc=Uhr base=Uhr d n час c30=1 k1=м1 tc=1 f=43\nsrc=. d d .\n"},
      {"zehn Uhr keeps the genitive plural of часы",
       "src=um p p в c30=4 c32=4\nsrc=zehn a a десят c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n",
       ClockTimeHour,
       "src=um p p в c30=4 c32=4\nsrc=zehn a a десят c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n"},
      {"after bis the genitive plural stays",
       "src=bis p p до c30=2 c32=4\nsrc=drei a a тр c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n",
       ClockTimeHour,
       "src=bis p p до c30=2 c32=4\nsrc=drei a a тр c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\nsrc=. d d .\n"},
  });
}

// In the phrase case the empty second slot of wie viel is skipped on the way to Uhr. um becomes
// во, the phrase keeps сколько and Uhr is blanked, while the empty slot is left as it is, since
// only words with source text are blanked.
TEST_F(ClockTimesTest, UmWieVielUhr) {
  // The second case has wie followed by a word that is no hour noun, so the sentence is unchanged.
  RunEdits({
      {"wie viel read as a phrase",
       "cap=1 src=Um p p вокруг c30=2 c32=4\nspan=2 src=\"wie viel\" d d сколько\n\"\" \"\" \"\"\n"
       "src=Uhr base=Uhr n n час c30=2 f=43\nsrc=kommt v v прихо f=31\nsrc=? d d ?\n",
       UmWieVielUhr,
       "cap=1 src=Um d d во c30=2 c32=4\nspan=2 src=\"wie viel\" d d сколько\n\"\" \"\" \"\"\n"
       "src=Uhr base=Uhr d d * c30=2 f=43\nsrc=kommt v v прихо f=31\nsrc=? d d ?\n"},
      {"um wie after something else stays",
       "src=um p p вокруг c30=2 c32=4\nsrc=wie d d как\nsrc=Tom n n Том f=11\nsrc=? d d ?\n", UmWieVielUhr,
       "src=um p p вокруг c30=2 c32=4\nsrc=wie d d как\nsrc=Tom n n Том f=11\nsrc=? d d ?\n"},
  });
}

// an dem is counted as the am words and both are blanked. The ordinal gets the genitive and the
// neuter (tg=4), the month gets the genitive, and 1968 becomes the year noun in the genitive.
TEST_F(ClockTimesTest, DateOfMonth) {
  // Montag is not in the month table, so the date step leaves that sentence alone.
  RunEdits({
      {"am zweiten Januar 1968: genitive, no preposition, года after the year",
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=zweiten base=zweit a a втор f=31\n"
       "src=Januar base=Januar n n январ c30=1 f=31\nsrc=1968 a a 1968 c30=\\x02\nsrc=. d d .\n",
       DateOfMonth,
       "src=an d d * c30=6 c32=3\nsrc=dem d d * f=31\nsrc=zweiten base=zweit a a втор tc=2 tg=4 f=31\n"
       "src=Januar base=Januar n n январ c30=1 tc=2 f=31\nsrc=1968 d n \"1968 год\" c30=1 k1=м1 tc=2\nsrc=. d d .\n"},
      {"am with a weekday is left to the preposition senses",
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=Montag base=Montag n n понедельник f=31\nsrc=. d d .\n",
       DateOfMonth,
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=Montag base=Montag n n понедельник f=31\nsrc=. d d .\n"},
  });
}

// A day in digits becomes a fixed word with the same digits, so it no longer counts the month.
TEST_F(ClockTimesTest, DateInDigits) {
  // In the September case the plural reading turns singular: the two keys swap, and c30 and f
  // change as the gender is set from the source noun. The last case mixes three refusals: 40 is
  // over 31, Tage is no month, and 3.5 has two parts, not three, so an dem stays.
  RunEdits({
      {"bis 16. August: the month genitive, the day in digits counts nothing",
       "src=bis p p до c30=2\nsrc=16 a a 16 c30=\\x02\nsrc=August base=August n n август c30=1 f=31\nsrc=. d d .\n",
       DateInDigits,
       "src=bis p p до c30=2\nsrc=16 d d 16 c30=\\x02\nsrc=August base=August n n август c30=1 tc=2 f=31\n"
       "src=. d d .\n"},
      {"a year after the month is genitive too: 5. Juni 1980 → 5 июня 1980 года",
       "src=5 a a 5 c30=\\x02\nsrc=Juni base=Juni n n июн c30=1 f=31\nsrc=1980 a a 1980 c30=\\x02\nsrc=. d d .\n",
       DateInDigits,
       "src=5 d d 5 c30=\\x02\nsrc=Juni base=Juni n n июн c30=1 tc=2 f=31\n"
       "src=1980 d n \"1980 год\" c30=1 k1=м1 tc=2\nsrc=. d d .\n"},
      {"a month its number read as a plural is one month: bis 13. September → до 13 сентября",
       "src=bis p p до c30=2\nsrc=13 a a 13 c30=\\x02 f=42\n"
       "src=September base=September n n сентябр c30=2 c32=1 k1=AA k2=AV f=42\nsrc=. d d .\n",
       DateInDigits,
       "src=bis p p до c30=2\nsrc=13 d d 13 c30=\\x02 f=42\n"
       "src=September base=September n n сентябр c30=1 c32=1 k1=AV k2=AA tc=2 f=41\nsrc=. d d .\n"},
      {"am before a date of day, month and year in digits says nothing",
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=12.05.2024 u u 12.05.2024\nsrc=. d d .\n",
       DateInDigits,
       "src=an d d * c30=6 c32=3\nsrc=dem d d * f=31\nsrc=12.05.2024 u u 12.05.2024\nsrc=. d d .\n"},
      {"no day of a month beyond 31, nor a number before another noun, nor am before a number",
       "src=40 a a 40 c30=\\x02\nsrc=Mai base=Mai n n ма c30=1 f=31\nsrc=und c c и\n"
       "src=3 a a 3 c30=\\x02\nsrc=Tage base=Tag n n дн c30=1 f=31\nsrc=an p p на c30=6 c32=3\nsrc=dem t d * f=31\n"
       "src=3.5 u u 3.5\nsrc=. d d .\n",
       DateInDigits,
       "src=40 a a 40 c30=\\x02\nsrc=Mai base=Mai n n ма c30=1 f=31\nsrc=und c c и\n"
       "src=3 a a 3 c30=\\x02\nsrc=Tage base=Tag n n дн c30=1 f=31\nsrc=an p p на c30=6 c32=3\nsrc=dem t d * f=31\n"
       "src=3.5 u u 3.5\nsrc=. d d .\n"},
  });
}

// After Jahr no case is set, so the year later takes its place's case. A year alone gets в and
// tc=6, and after Herbst it takes the genitive. Before Euro, a noun, it stays a number.
TEST_F(ClockTimesTest, YearInDigits) {
  RunEdits({
      {"im Jahr 1990", "src=im p p в c30=6 c32=3\nsrc=Jahr base=Jahr n n год f=34\nsrc=1990 a a 1990 c30=\\x02\nsrc=. d d .\n",
       YearInDigits,
       "src=im p p в c30=6 c32=3\nsrc=Jahr base=Jahr d d * f=34\nsrc=1990 d n \"1990 год\" c30=1 k1=м1\nsrc=. d d .\n"},
      {"a year on its own takes в",
       "src=wurde v v был f=31\nsrc=1990 a a 1990 c30=\\x02\nsrc=geboren v v род f=01\nsrc=. d d .\n", YearInDigits,
       "src=wurde v v был f=31\nsrc=1990 d n \"в 1990 год\" c30=1 k1=м1 tc=6\nsrc=geboren v v род f=01\nsrc=. d d .\n"},
      {"after a part of the year the genitive: im Herbst 2026 → осенью 2026 года",
       "src=in d d * c30=6 c32=3\nsrc=Herbst base=Herbst n n осен tc=5 f=31\nsrc=2026 a a 2026 c30=\\x02\nsrc=. d d .\n",
       YearInDigits,
       "src=in d d * c30=6 c32=3\nsrc=Herbst base=Herbst n n осен tc=5 f=31\nsrc=2026 d n \"2026 год\" c30=1 k1=м1 tc=2\n"
       "src=. d d .\n"},
      {"a number before its noun stays",
       "src=kostet v v сто f=31\nsrc=1990 a a 1990 c30=\\x02\nsrc=Euro base=Euro n n евро f=12\nsrc=. d d .\n",
       YearInDigits,
       "src=kostet v v сто f=31\nsrc=1990 a a 1990 c30=\\x02\nsrc=Euro base=Euro n n евро f=12\nsrc=. d d .\n"},
  });
}

// The steps write the hour and year nouns in the singular of a case (or
// that of their place); synthesis makes the form: the genitive after two to
// four, the second locative after в, also в in the year's own form.
class ClockTimesSynthesisTest : public testkit::ContextTest {};

// Each case builds a sentence, applies one step and synthesizes the whole context. This checks the
// forms the edit tests only set up: the count after two to four, в with the year's form after it,
// and года in a date.
TEST_F(ClockTimesSynthesisTest, HourAndYearNounsBySynthesis) {
  // One paradigm under key м1, the key the steps write, serves every hour and year noun here.
  testsupport::ParadigmTables paradigms(tables, {{"33", "м1", '1', {"_", "а", "у", "_", "ом", "е"}}});
  const struct {
    const char* sentence;
    // Each step is held as a plain function pointer, so any of the steps fits the same table.
    void (*step)(Sentence&);
    const char* expected;
  } cases[] = {
      {"src=um p p в c30=4 c32=4\nsrc=3 a a 3 c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\n", ClockTimeHour,
       "в 3 часа"},
      {"src=um p p в c30=4 c32=4\nsrc=22 a a 22 c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\n", ClockTimeHour,
       "в 22 часа"},
      {"src=um p p в c30=4 c32=4\nsrc=1 a a 1 c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\n", ClockTimeHour,
       "в 1 час"},
      // no preposition: the nominative after one, the genitive after two
      {"src=2 a a 2 c30=\\x02\nsrc=Uhr base=Uhr n n час c30=2 k1=A1 f=43\n", ClockTimeHour, "2 часа"},
      {"src=im p p в c30=6 c32=3\nsrc=Jahr base=Jahr n n год f=34\nsrc=1990 a a 1990 c30=\\x02\n", YearInDigits,
       "в 1990 году"},
      // after Jahr the case of its place: Das Jahr 1990 war ... → 1990 год
      {"src=Jahr base=Jahr n n год f=14\nsrc=1990 a a 1990 c30=\\x02\n", YearInDigits, "1990 год"},
      {"src=wurde v v был f=31\nsrc=1990 a a 1990 c30=\\x02\n", YearInDigits, "был в 1990 году"},
      // a date: the genitive
      {"src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=zweiten base=zweit a a втор f=31\n"
       "src=Januar base=Januar n n январ c30=1 f=31\nsrc=1968 a a 1968 c30=\\x02\n",
       DateOfMonth, "втор январ 1968 года"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Each case string lacks the closing word, so one is appended here, and the expected text gets
    // the matching " .".
    Build(std::string(c.sentence) + "src=. !! !! .\n");
    c.step(sn);
    // Synthesis turns the singular stem, key and case written by the step into the Russian word
    // compared below.
    SynthesizeTargetForms(cx);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::Russian(std::string(c.expected) + " ."));
  }
}

}  // namespace
}  // namespace mireld
