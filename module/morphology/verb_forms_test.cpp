/*
 * Runs one-word sentences through SynthesizeTargetForms and checks the form left on word 1. Most
 * cases cover German-to-Russian verbs, short forms and participles; others check the bounds of the
 * two participle ending tables and two Russian-to-German cases where no Russian word may appear.
 * Each table-driven test first builds paradigm tables from kRows. Then, for every case, it builds
 * the word's line followed by a line of full stops, synthesises, and compares against the expected
 * text passed through Russian. The expected forms rest on particular rows of kRows, so editing a
 * row changes what several cases must expect.
 */
#include "module/morphology/verb_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "module/morphology/synthesis_test_tables.h"
#include "module/morphology/target_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Russian;

// Verb paradigms: 1 infinitive, 2 third plural, 3 third singular, 4..7 past,
// 8/9 first person, 10/11 second person.
const std::vector<testsupport::TableRow> kRows = {
    {"22", "A2", '1', {"ый", "ого", "ому", "ый", "ым", "ом"}},
    {"22", "B6", '1', {"ий", "его", "ему", "ий", "им", "ем"}},
    {"22", "B6", '2', {"ие", "их", "им", "ие", "ими", "их"}},
    {"25", "01", '0', {"_", "ы", "а", "о"}},
    {"25", "к1", '0', {"ен", "ны", "на", "но"}},
    {"40", "01", '0', {"ть", "ют", "ет", "н", "ли", "ла", "ло", "ю", "ем", "ешь", "ете"}},
    {"40", "02", '0', {"ть", "ют", "ет", "л", "ны", "на", "но"}},
    {"40", "A4", '0', {"-", "-", "ете"}},
    {"47", "е1", '0', {"ен", "ны", "на", "но"}},
    {"4а", "01", '0', {"ть", "ют", "ет", "л", "ли", "ла", "ло", "ю", "ем", "ешь", "ете"}},
    {"4а", "02", '0', {"ти", "ут", "ет", "л", "ли", "ла", "ло", "у", "ем", "ешь", "ете"}},
    {"4а", "03", '0', {"ить", "атся", "ится"}},
    {"4а", "04", '0', {"вать", "ют", "ёт"}},
    {"4а", "05", '0', {"дти", "дут", "дёт", "-", "-", "-", "-", "ду", "дём", "дёшь", "дёте"}},
    {"4а", "06", '0', {"-", "-", "-", "ёл", "ли", "ла", "ло"}},
    {"4а", "07", '0', {"ть", "дут", "ст"}},
    {"4а", "08", '0', {"ать", "ут", "ёт"}},
    {"4а", "09", '0', {"ить", "ьют", "ьёт"}},
    {"4а", "т1", '0', {"ить", "ят", "ит"}, "ь"},
    {"4а", "т2", '0', {"ть", "нут", "нет"}, "ь"},
    {"4а", "т3", '0', {"сть", "дут", "дет"}, "ь"},
    {"4а", "т4", '0', {"ить", "ят", "ит"}, "и"},
};

std::string FormAt(Sentence& sn, int w, int e = 1) {
  TReading* r = FirstReadingOf(sn, w);
  return (r == nullptr || EntryOf(r, e) == nullptr) ? "<none>" : EntryOf(r, e)->Form.str();
}

// Supplies the tables, the sentence sn and the context cx that Build, SynthesizeTargetForms and
// FormAt all work on.
class VerbFormsTest : public testkit::ContextTest {};

TEST_F(VerbFormsTest, GermanToRussianVerbForms) {
  // paradigms lives for the whole test, so every case below sees the rows of kRows.
  testsupport::ParadigmTables paradigms(tables, kRows);
  // Each case traces a stem through a kRows row. For example, дела with row 01 and f=31 takes slot
  // 3, ет, and gives делает. нес with row 02 takes ти, and a reflexive ти infinitive takes сь,
  // giving нестись. став with row т1 takes that row's spare letter ь for the imperative, giving
  // ставь.
  struct Case {
    const char* name;
    const char* verb;  // word 1; a full stop follows
    const char* expected;
  } cases[] = {
      {"third person singular", "v v дела k1=01 f=31", "делает"},
      {"first person plural", "v v дела k1=01 f=12", "делаем"},
      {"second person singular", "v v дела k1=01 f=21", "делаешь"},
      {"past feminine", "v v дела k1=01 f=03", "делала"},
      {"no person: infinitive", "v v дела k1=01 f=00", "делать"},
      {"person digit above 3: infinitive", "v v дела k1=01 f=91", "делать"},
      {"reflexive infinitive in ть takes ся", "v v мы k1=01 iv=T f=00", "мыться"},
      {"reflexive infinitive in ти takes сь", "v v нес k1=02 iv=T f=00", "нестись"},
      {"reflexive past plural takes сь", "v v мы k1=01 iv=T f=02", "мылись"},
      {"reflexive third singular takes ся", "v v дела k1=01 iv=T f=31", "делается"},
      {"sei as infinitive gets следует", "src=sei v v бы k1=01 f=00", "следует быть"},
      // The imperative (person 4) from the present stem.
      {"imperative after a vowel stem", "v v дела k1=01 f=41", "делай"},
      {"imperative plural", "v v дела k1=01 f=42", "делайте"},
      {"imperative after a consonant stem", "v v нес k1=02 f=41", "неси"},
      {"imperative of an -авать verb", "v v да k1=04 f=41", "давай"},
      {"imperative of дать's kin: дай, not дади", "v v прода k1=07 f=42", "продайте"},
      {"imperative of дать itself", "v v да k1=07 f=41", "дай"},
      {"a stem in д before -ут keeps -и", "v v жд k1=08 f=42", "ждите"},
      {"идти's -дут keeps -и", "v v и k1=05 f=41", "иди"},
      {"a stem in -ь: -ей, not -ьи", "v v вып k1=09 f=41", "выпей"},
      {"a stem in -ь, plural", "v v п k1=09 f=42", "пейте"},
      {"reflexive imperative after й takes ся", "v v дела k1=01 iv=T f=41", "делайся"},
      {"reflexive imperative after и takes сь", "v v нес k1=02 iv=T f=41", "несись"},
      {"reflexive imperative plural takes сь", "v v дела k1=01 iv=T f=42", "делайтесь"},
      // A stressed stem: the paradigm row names the imperative's letter.
      {"the row's soft sign, not -и", "v v став k1=т1 f=41", "ставь"},
      {"the row's soft sign in the plural", "v v постав k1=т1 f=42", "поставьте"},
      {"the row's letter after the stem's н", "v v ста k1=т2 f=41", "стань"},
      {"the row's letter after the stem's д", "v v ся k1=т3 f=42", "сядьте"},
      {"the row's soft sign before ся", "v v готов k1=т1 iv=T f=41", "готовься"},
      {"the row's own и", "v v установ k1=т4 f=42", "установите"},
      {"conditional even without an ending", "wc=k v v сделал k1=99 f=31", "сделал бы"},
      {"conditional after the ending", "wc=k v v сдела k1=01 f=01", "сделал бы"},
      {"modal е3 past feminine", "v v мо vk=m k1=е3 f=03", "могла"},
      {"modal е3 past masculine", "v v мо vk=m k1=е3 f=01", "мог"},
      {"other modal past gets был-word", "v v долж vk=m k1=е1 f=03", "должна была"},
      {"short form in the past, feminine", "s s сдела k1=01 k2=02 f=03", "была сделана"},
      {"a negated short form: был after its не", "s s \"не сдела\" k1=01 k2=02 f=03", "не была сделана"},
      {"short form without second key", "s s готов k1=01 f=13", "готова"},
      {"short form by rule where the paradigm has none", "s s больн k1=A2 tg=3", "больна"},
      {"short form by rule: the vowel before н", "s s больн k1=A2 tg=1", "болен"},
      {"an adjective without a short form keeps the long one", "s s уставш k1=B6 tg=2", "уставшие"},
      {"short form, other number: no word before", "s s сдела k1=01 k2=02 f=09", "сдела"},
      // A verb Russian says with a short form (müssen: должен): its past has
      // был after it; its present and its conditional none.
      {"verb's short form in the past, feminine", "v s долж k1=к1 f=03", "должна была"},
      {"verb's short form in the past, plural", "v s долж k1=к1 f=02", "должны были"},
      {"verb's short form in the present, the gender the rules gave", "v s долж k1=к1 tg=3 f=31", "должна"},
      {"verb's short form in the conditional", "wc=k v s долж k1=к1 f=01", "должен"},
      // идти's past comes from the stem ш-ёл.
      {"идти: present", "v v и k1=05 f=31", "идёт"},
      {"идти: past masculine from ш-", "v v и k1=05 f=01", "шёл"},
      {"идти: past plural from ш-", "v v и k1=05 f=02", "шли"},
      {"y entry: infinitive of its second key", "y y дела k2=01 f=31", "делать"},
      {"z entry: third singular of its second key", "z z дела k2=01 f=31", "делает"},
      {"word form i: third singular of its second key", "wc=i v v дела k2=01 k1=02 f=12", "делает"},
  };
  for (const Case& c : cases) {
    // All cases share one test, so the trace puts the failing case's name into the message.
    SCOPED_TRACE(c.name);
    // Word 1 is the case's line; the second line adds the full stops after it.
    Build(std::string(c.verb) + "\n. . .\n");
    SynthesizeTargetForms(cx);
    // The expected literal goes through Russian so both sides are compared in the same
    // representation.
    EXPECT_EQ(FormAt(sn, 1), Russian(c.expected));
  }
}

TEST_F(VerbFormsTest, GermanToRussianParticiples) {
  testsupport::ParadigmTables paradigms(tables, kRows);
  // The cases cover present active participles, a reflexive mark adding ся, past passive
  // participles with doubled н, and present passive ones built where row A4 has no past passive
  // participle.
  struct Case {
    const char* name;
    const char* word;
    const char* expected;
  } cases[] = {
      {"present participle from делают", "r r дела k1=01 k2=i f=11", "делающий"},
      {"present participle feminine instrumental", "r r дела k1=01 k2=i f=53", "делающей"},
      {"present participle from учатся keeps ся", "r r уч k1=03 k2=i f=11", "учащийся"},
      {"reflexive mark adds ся", "r r мо k1=01 k2=i iv=T f=12", "моющиеся"},
      {"past passive participle doubles н", "r r сдела k1=01 pk=g f=11", "сделанный"},
      {"past passive participle plural accusative", "r r сдела k1=01 pk=G f=42", "сделанные"},
      // No past passive participle in the paradigm: an imperfective's present
      // passive one (die erwartete Antwort → ожидаемый ответ).
      {"present passive participle of a vowel stem", "r r ожида c30=0 k1=A4 pk=G f=11", "ожидаемый"},
      {"present passive participle, feminine dative", "r r жела c30=0 k1=A4 pk=g f=33", "желаемой"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(std::string(c.word) + "\n. . .\n");
    SynthesizeTargetForms(cx);
    EXPECT_EQ(FormAt(sn, 1), Russian(c.expected));
  }
}

TEST_F(VerbFormsTest, NoPresentPassiveOfAPerfectiveOrAConsonantStem) {
  testsupport::ParadigmTables paradigms(tables, kRows);
  // The first word differs from the желаемой case only in its stem and c30=3. The second has a
  // stem ending in a consonant.
  for (const char* word : {"r r пожела c30=3 k1=A4 pk=g f=11", "r r жд c30=0 k1=A4 pk=g f=11"}) {
    SCOPED_TRACE(word);
    Build(std::string(word) + "\n. . .\n");
    SynthesizeTargetForms(cx);
    // Only the absence of емый is checked, not which form is produced instead.
    EXPECT_EQ(FormAt(sn, 1).find(Russian("емый")), std::string::npos);
  }
}

TEST(ParticipleTables, RowsAndTheirBounds) {
  // Case 4 with gender block 2 (plural) gives ые, and the participle table gives щих for the same
  // cell.
  EXPECT_EQ(AdjectiveEnding(4, 2), Russian("ые"));
  EXPECT_EQ(ParticipleEnding(4, 2), Russian("щих"));
  EXPECT_EQ(AdjectiveEnding(6, 4), Russian("ом"));
  EXPECT_EQ(ParticipleEnding(1, 1), Russian("щий"));
  EXPECT_EQ(ParticipleEnding(6, 4), Russian("щем"));
  // Cases 0 and 7 and gender blocks 0 and 5 lie just outside each range, and both tables must give
  // an empty ending there.
  for (auto [c, g] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 5}}) {
    EXPECT_TRUE(AdjectiveEnding(c, g).empty());
    EXPECT_TRUE(ParticipleEnding(c, g).empty());
  }
}

TEST_F(VerbFormsTest, RussianToGermanConditionalGetsNoRussianMarker) {
  // The conditional word class k adds бы in the German-to-Russian cases; toward German, the form
  // stays mach.
  Build("wc=k v v mach f=31\n. . .\n", testkit::Direction::RussianToGerman);
  SynthesizeTargetForms(cx);
  EXPECT_EQ(FormAt(sn, 1), "mach");
}

// A German verb with stem keys (treiben: trieb, getrieben) for a Russian short
// participle takes ist from the German synthesis: no Russian быть/была.
TEST_F(VerbFormsTest, RussianToGermanShortParticipleGetsNoRussianAuxiliary) {
  // The masculine and feminine numbers both give ist getrieben, where Russian would differ between
  // был and была.
  for (const char* number : {"f=01", "f=03"}) {
    SCOPED_TRACE(number);
    Build(std::string("s s treib pk=g k2=\\x03\\x21 ") + number + "\n. . .\n", testkit::Direction::RussianToGerman);
    SynthesizeTargetForms(cx);
    EXPECT_EQ(FormAt(sn, 1), "ist getrieben");
  }
}

}  // namespace
}  // namespace mireld
