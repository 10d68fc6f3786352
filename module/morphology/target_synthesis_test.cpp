/*
 * Checks SynthesizeTargetForms end to end on small built sentences, and checks AppendEnding and
 * SamyjEnding directly. kRows supplies the Russian paradigm rows and FixtureStemPlurals the
 * other-stem nouns; both are installed into the fixture's context per test. Each case rebuilds its
 * sentence, runs the whole pass and reads a Form back with FormAt. Most sentences end with a ". .
 * ." line because the driver never inflects the last word.
 */
#include "module/morphology/target_synthesis.h"

#include <gtest/gtest.h>

#include <string>

#include "module/morphology/other_stem_plurals.h"
#include "module/morphology/superlative_forms.h"
#include "module/morphology/synthesis_test_tables.h"
#include "module/morphology/target_synthesis_state.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Russian;

// Each row gives a paradigm group (22 read by AdjectiveForms, 33 by NounForms), an inflection key,
// a gender variant and the endings of forms 1 to 6; a row may list fewer. стол with key 01 and
// variant 1 reads form 2 as а, giving стола.
const std::vector<testsupport::TableRow> kRows = {
    {"22", "03", '1', {"ий", "его", "ему", "ий", "им", "ем"}},
    {"22", "03", '2', {"ие", "их", "им", "ие", "ими", "их"}},
    {"22", "03", '3', {"ая", "ей", "ей", "ую", "ей", "ей"}},
    {"22", "07", '2', {"ь", "и", "и", "ь", "ью", "и"}},
    {"22", "08", '2', {"и", "ех", "ем", "и", "емя", "ех"}},
    {"22", "09", '2', {"ые", "ых"}},
    {"33", "01", '1', {"_", "а", "у", "_", "ом", "е"}},
    {"33", "02", '1', {"_", "а", "у", "а", "ом", "е"}},
    {"33", "04", '3', {"а", "ы", "е", "у", "ой", "е"}},
    {"33", "05", '2', {"ы", "ов", "ам", "ы", "ами", "ах"}},
    {"33", "06", '2', {"и", "ей", "ям", "ей", "ьми", "ях"}},
};

// The nouns of other plural stems, as the rule lexicon lists them.
class FixtureStemPlurals final : public OtherStemPlurals {
 public:
  // год has only its genitive plural from another stem (лет). человек has all six plural forms,
  // indexed by formNo - 1. Any other noun or form gives empty, which keeps the noun's own stem.
  std::string_view PluralForm(std::string_view noun, int formNo) const override {
    if (noun == god_) return formNo == 2 ? std::string_view(let_) : std::string_view();
    if (noun != chelovek_ || formNo < 1 || formNo > 6) return {};
    return lyudi_[formNo - 1];
  }
  // Only человек keeps its own form after a counting numeral (пять человек).
  std::string_view CountedForm(std::string_view noun) const override {
    return noun == chelovek_ ? std::string_view(chelovek_) : std::string_view();
  }
  // Maps the plural stem дет back to ребенк with key 01 and variant 1, so two to four Kinder count
  // as ребенка.
  NounSingular SingularOf(std::string_view plural) const override {
    return plural == det_ ? NounSingular{rebenk_, "01", '1'} : NounSingular{};
  }

 private:
  std::string god_ = Russian("год"), let_ = Russian("лет"), chelovek_ = Russian("человек");
  std::string det_ = Russian("дет"), rebenk_ = Russian("ребенк");
  std::string lyudi_[6] = {Russian("люди"), Russian("людей"), Russian("людям"),
                           Russian("людей"), Russian("людьми"), Russian("людях")};
};

std::string FormAt(Sentence& sn, int w, int e = 1, int reading = 1) {
  TReading* r = FirstReadingOf(sn, w);
  for (int i = 1; i < reading && r != nullptr; ++i) r = r->Next;
  if (r == nullptr || EntryOf(r, e) == nullptr) return "<none>";
  return EntryOf(r, e)->Form.str();
}

class TargetSynthesisTest : public testkit::ContextTest {};

// The cut case shows the limit: 28 x plus abc keeps one a. The lone apostrophe case shows that a
// form of just ' counts as a closing apostrophe on an empty stem.
TEST_F(TargetSynthesisTest, AppendEndingKeepsClosingApostropheAndCutsTo29) {
  struct Case {
    const char* name;
    std::string form, ending, expected;
  } cases[] = {
      {"plain", Russian("стол"), Russian("а"), Russian("стола")},
      {"closing apostrophe", Russian("стол'"), Russian("а"), Russian("стола'")},
      {"empty ending", Russian("стол'"), "", Russian("стол'")},
      {"cut to 29", std::string(28, 'x'), "abc", std::string(28, 'x') + "a"},
      {"lone apostrophe", "'", "ab", "ab'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One word is enough because AppendEnding is called directly rather than through the driver,
    // which skips the last word.
    Build("n n x\n");
    EntryOf(FirstReadingOf(sn, 1), 1)->Form = c.form;
    SynthesisState s;
    s.Ending = c.ending;
    AppendEnding(s, 1, 1, FirstReadingOf(sn, 1));
    EXPECT_EQ(FormAt(sn, 1), c.expected);
    // The pending ending is empty afterwards in every case, including the one where it was empty
    // to begin with.
    EXPECT_TRUE(s.Ending.empty());
  }
}

// In these sentences the f= digits read as case then gender, as the names pair f=21 with the
// genitive and f=41 with the accusative. Row 33/01 form 2 gives стола. Row 22/03 form 2 with
// gender 1 gives хорошего once AccusativeBeforeNoun moves an accusative before a person to form 2.
TEST_F(TargetSynthesisTest, GermanToRussianNounsAndAdjectives) {
  // Installs kRows as the paradigm rows that synthesis reads for the length of this test.
  testsupport::ParadigmTables paradigms(tables, kRows);
  // The table must outlive every case, because cx keeps only its address.
  const FixtureStemPlurals stemPlurals;
  cx.StemPlurals = &stemPlurals;
  // In the word-count cases, стол on the last line stays стол. Of two стол lines, the second stays
  // uninflected. With span=0 the form also stays, because NounForms asks for no ending.
  struct Case {
    const char* name;
    const char* sentence;
    // w and e pick the word and entry to read, and reading picks which of the word's readings; all
    // count from 1.
    int w, e, reading;
    const char* expected;  // UTF-8
  } cases[] = {
      {"genitive noun", "src=Tisches n n стол c30=1 k1=01 f=21\n. . .\n", 1, 1, 1, "стола"},
      {"last word never visited", "src=Tisch n n стол c30=1 k1=01 f=21\n", 1, 1, 1, "стол"},
      {"two words: only the first", "n n стол c30=1 k1=01 f=21\nn n стол c30=1 k1=01 f=21\n", 2, 1, 1, "стол"},
      {"no dictionary match gets no ending", "span=0 n n стол c30=1 k1=01 f=21\n. . .\n", 1, 1, 1, "стол"},
      {"euch becomes вас without ending", "src=euch n n вы c30=2 k1=01 f=42\n. . .\n", 1, 1, 1, "вас"},
      {"sie: first reading", "src=sie n n она c30=3 f=43 || src=sie n n они c30=2 f=42\n. . .\n", 1, 1, 1, "ее"},
      {"sie: second reading", "src=sie n n она c30=3 f=43 || src=sie n n они c30=2 f=42\n. . .\n", 1, 1, 2, "их"},
      {"Sie is Вас", "cap=1 src=Sie n n она c30=3 f=43 || src=Sie n n они c30=2 f=42\n. . .\n", 1, 1, 1, "Вас"},
      {"accusative adjective before animate masculine noun is genitive",
       "src=guten a a хорош k1=03 f=41\nsem=o src=Mann n n мужчин c30=1 k1=02 f=41\n. . .\n", 1, 1, 1,
       "хорошего"},
      {"animate noun accusative", "src=guten a a хорош k1=03 f=41\nsem=o src=Mann n n мужчин c30=1 k1=02 f=41\n. . .\n",
       2, 1, 1, "мужчина"},
      {"accusative adjective before inanimate masculine noun is nominative",
       "src=guten a a хорош k1=03 f=41\nsrc=Tisch n n стол c30=1 k1=01 f=41\n. . .\n", 1, 1, 1, "хороший"},
      {"accusative adjective before feminine noun stays accusative",
       "src=gute a a хорош k1=03 f=43\nsrc=Frau n n женщин c30=3 k1=04 f=43\n. . .\n", 1, 1, 1, "хорошую"},
      {"год: the genitive plural is лет", "src=Jahre n n год c30=2 k1=05 f=22\n. . .\n", 1, 1, 1, "лет"},
      {"год: other plural cases keep their stem", "src=Jahren n n год c30=2 k1=05 f=32\n. . .\n", 1, 1, 1, "годам"},
      {"in the garden: the second locative", "src=im p p в c30=6 c32=3\nsrc=Garten n n сад c30=1 k1=01 f=31\n. . .\n",
       2, 1, 1, "саду"},
      {"the locative past an adjective and an unsaid article, -ю after a vowel",
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=alten a a стар k1=03 f=31\n"
       "src=Rand n n кра c30=1 k1=01 f=31\n. . .\n",
       4, 1, 1, "краю"},
      {"about the garden keeps -е", "src=über p p о c30=6 c32=4\nsrc=Garten n n сад c30=1 k1=01 f=31\n. . .\n", 2,
       1, 1, "саде"},
      {"a noun without the locative keeps -е", "src=im p p в c30=6 c32=3\nsrc=Haus n n дом c30=1 k1=01 f=31\n. . .\n",
       2, 1, 1, "доме"},
      {"наиболее before an attribute is самый, both inflected",
       "src=höchste a a \"наиболее высок\" k1=03 f=13\nsrc=Frau n n женщин c30=3 k1=04 f=13\n. . .\n", 1, 1, 1,
       "самая высокая"},
      {"самый takes о where a soft stem takes е",
       "src=blauesten a a \"наиболее син\" k1=03 f=21\nsrc=Tisches n n стол c30=1 k1=01 f=21\n. . .\n", 1, 1, 1,
       "самого синего"},
      {"человек in the plural is люди", "src=Menschen n n человек c30=2 k1=05 f=12\n. . .\n", 1, 1, 1, "люди"},
      {"люди in the instrumental", "src=mit p p с c30=5 c32=3\nsrc=Menschen n n человек c30=2 k1=05 f=32\n. . .\n", 2,
       1, 1, "людьми"},
      {"a numeral counts человек", "src=fünf a a пят c30=\\x02 k1=07 f=12\nsrc=Menschen n n человек c30=2 k1=05 f=12\n. . .\n",
       2, 1, 1, "человек"},
      {"from five on the accusative is the nominative, also before persons",
       "src=fünf a a пят c30=\\x02 k1=07 f=42\nsem=o src=Kinder n n дет c30=2 k1=05 f=42\n. . .\n", 1, 1, 1, "пять"},
      {"drei before persons takes the genitive",
       "src=drei a a тр c30=\\x02 k1=08 f=42\nsem=o src=Kinder n n дет c30=2 k1=05 f=42\n. . .\n", 1, 1, 1, "трех"},
      {"two to four count a plural-only noun by its singular of another stem",
       "src=vier a a четыр c30=\\x02 k1=08 f=12\nsem=o src=Kinder n n дет c30=2 k1=06 f=12\n. . .\n", 2, 1, 1,
       "ребенка"},
      {"from five on the plural stays",
       "src=fünf a a пят c30=\\x02 k1=07 f=12\nsem=o src=Kinder n n дет c30=2 k1=06 f=12\n. . .\n", 2, 1, 1,
       "детей"},
      {"a person counted as an object keeps the genitive plural",
       "src=drei a a тр c30=\\x02 k1=08 f=42\nsem=o src=Kinder n n дет c30=2 k1=06 f=42\n. . .\n", 2, 1, 1,
       "детей"},
      {"second try with the plural row",
       "src=neue a a нов k1=09 c32=3 f=13\nsrc=Frau n n женщин c30=3 k1=04 f=13\n. . .\n", 1, 1, 1, "новые"},
  };
  // In the numeral cases, пять before Kinder stays пять in the accusative, while drei takes трех
  // from row 08 form 2. vier counts Kinder by the singular ребенк (row 01 form 2, а), and from
  // five on детей stays plural.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds a fresh sentence, so readings pruned in one case do not carry into the
    // next.
    Build(c.sentence);
    // In the second-locative cases, в or на with c32=3 gives саду and краю, even past an adjective
    // and an unsaid article. о with c32=4, and a noun without that form, keep -е (саде, доме).
    SynthesizeTargetForms(cx);
    // For sie, reading 1 gives ее and reading 2 gives их, showing that both readings survive with
    // their own forms. The capitalised Sie gives Вас.
    EXPECT_EQ(FormAt(sn, c.w, c.e, c.reading), Russian(c.expected));
  }
}

// With no other-stem table installed, год is built from row 05 form 2, ов, giving годов rather
// than лет.
TEST_F(TargetSynthesisTest, WithoutATableOfOtherStemsANounKeepsItsOwn) {
  testsupport::ParadigmTables paradigms(tables, kRows);
  Build("src=Jahre n n год c30=2 k1=05 f=22\n. . .\n");
  SynthesizeTargetForms(cx);
  EXPECT_EQ(FormAt(sn, 1), Russian("годов"));
}

// Of three sie readings, вы is dropped and two stay; of the two euch readings, only one stays.
TEST_F(TargetSynthesisTest, SieKeepsTwoReadingsOthersOne) {
  Build("src=sie n n она c30=3 f=43 || src=sie n n они c30=2 f=42 || src=sie n n вы f=42\n. . .\n");
  SynthesizeTargetForms(cx);
  EXPECT_EQ(WordAt(sn, 1)->ReadingCount, 2);
  Build("src=euch n n вы c30=2 f=42 || src=euch n n вам c30=2 f=32\n. . .\n");
  SynthesizeTargetForms(cx);
  EXPECT_EQ(WordAt(sn, 1)->ReadingCount, 1);
}

// The noun reading of gute disagrees with the adjective first reading and is pruned before
// inflection. That leaves хорош with row 03, variant 3, form 1: ая.
TEST_F(TargetSynthesisTest, AdjectiveReadingsThatDisagreeArePrunedFirst) {
  testsupport::ParadigmTables paradigms(tables, kRows);
  Build("src=gute a a хорош k1=03 f=13 || src=gute n n добро k1=01 f=13\nsrc=Frau n n женщин c30=3 k1=04 f=13\n. . .\n");
  SynthesizeTargetForms(cx);
  EXPECT_EQ(WordAt(sn, 1)->ReadingCount, 1);
  EXPECT_EQ(FormAt(sn, 1), Russian("хорошая"));
}

// zwei carries the numeral code but is not ein, so AdjectiveForms skips it and no ending is added.
TEST_F(TargetSynthesisTest, RussianToGermanNumeralAdjectiveKeepsItsForm) {
  // No German rule set is installed here: the forms stay, the articles come.
  Build("src=два a a zwei c30=\\x02 f=12\nsrc=стола n n Tisch c30=1 f=21\n. . .\n", testkit::Direction::RussianToGerman);
  SynthesizeTargetForms(cx);
  EXPECT_EQ(FormAt(sn, 1), "zwei");
}

// A verb opens each sentence so the numeral is word 2 and the noun word 3. The dative case expects
// einem although the numeral's f=33 would pick er, so the gender used is the noun's neuter c30=4.
TEST_F(TargetSynthesisTest, RussianToGermanEinTakesTheCaseAndGenderOfItsNoun) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;
  } cases[] = {
      {"neuter accusative", "v v seh f=11\nsrc=одно a a ein c30=\\x02 f=44\nsrc=окно n n Fenster c30=4 f=44\n. . .\n", "ein"},
      {"feminine accusative", "v v kauf f=11\nsrc=одну a a ein c30=\\x02 f=43\nsrc=книгу n n Tasche c30=3 f=43\n. . .\n",
       "eine"},
      {"masculine accusative", "v v kauf f=11\nsrc=один a a ein c30=\\x02 f=41\nsrc=стол n n Tisch c30=1 f=41\n. . .\n",
       "einen"},
      {"dative of a neuter noun",
       "v v geb f=11\nsrc=одной a a ein c30=\\x02 f=33\nsrc=девочке n n Mädchen c30=4 f=33\n. . .\n", "einem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, testkit::Direction::RussianToGerman);
    SynthesizeTargetForms(cx);
    EXPECT_EQ(FormAt(sn, 2), c.expected);
    // The noun counted by ein stays in the singular.
    EXPECT_NE(EntryOf(FirstReadingOf(sn, 3), 1)->Code30.view(), "2");
  }
}

// SamyjEnding turns an adjective ending into the hard ending of самый. ий and ой give ый, ее gives
// ое, яя gives ая, юю gives ую and ими gives ыми. ого and ая, already hard, stay; ой in feminine
// form 2 also stays ой.
TEST(SamyjEndingTest, FollowsTheAdjectiveEnding) {
  struct Case {
    const char* ending;
    char gender;
    int form;
    const char* expected;
  } cases[] = {
      {"ий", '1', 1, "ый"}, {"ой", '1', 1, "ый"}, {"ой", '1', 4, "ый"},  {"ой", '3', 2, "ой"},
      {"ее", '4', 1, "ое"}, {"яя", '3', 1, "ая"}, {"юю", '3', 4, "ую"},  {"ими", '2', 5, "ыми"},
      {"ая", '3', 1, "ая"}, {"ого", '1', 2, "ого"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SamyjEnding(Russian(c.ending), c.gender, c.form).str(), Russian(c.expected)) << c.ending;
}

}  // namespace
}  // namespace mireld
