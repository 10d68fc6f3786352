/*
 * Tests the German target forms built for Russian-to-German sentences. Each case builds a sentence
 * from a text description with one line per word, runs the whole target synthesis, and compares
 * one entry of one reading with the expected text. The fixture swaps in German form rules that
 * build nothing, so what is checked is only the article, preposition or pronoun that is put in
 * front or chosen whole. The derjenige filter and the relative agreement predicate are also called
 * directly.
 */
#include "module/morphology/pronoun_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "module/morphology/target_synthesis.h"
#include "module/morphology/word_form_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

constexpr auto kRu = testkit::Direction::RussianToGerman;
using testkit::German;

std::string FormAt(Sentence& sn, int w, int e = 1, int reading = 1) {
  TReading* r = FirstReadingOf(sn, w);
  for (int i = 1; i < reading && r != nullptr; ++i) r = r->Next;
  return (r == nullptr || EntryOf(r, e) == nullptr) ? "<none>" : EntryOf(r, e)->Form.str();
}

// German forms that build nothing.
class NoGermanForms : public GermanFormRules {
 public:
  // Returns an empty form whatever it is asked, so no German ending rule adds to the tested text.
  platform::String255 Form(Sentence&, TReading*, std::int16_t, std::int16_t, std::string_view, char, std::int16_t,
                           bool) const override {
    return {};
  }
};

// Russian to German without the German rule sets, so that the forms show only
// what is put in front of them or chosen whole.
class PronounFormsTest : public testkit::ContextTest {
 protected:
  // The base setup runs first, because it builds the context that is then pointed at these rules.
  void SetUp() override {
    ContextTest::SetUp();
    // The pointer targets a member of the fixture, so it stays valid for every case of a test.
    cx.GermanForms = &noGermanForms_;
  }

 private:
  NoGermanForms noGermanForms_;
};
// `w` is the 1-based index of the word whose form is checked. The cases pair c30=1 with der/den, 3
// with die/der, 4 with das/des/dem and 2 with the plural den, so the article follows that value
// together with the case code in f.
TEST_F(PronounFormsTest, GermanArticlesBeforeNounGroups) {
  struct Case {
    const char* name;
    const char* sentence;
    int w;
    const char* expected;
  } cases[] = {
      {"feminine nominative at the start", "src=женщина n n Frau c30=3 f=13\nv v wohn f=31\n. . .\n", 1, "die Frau"},
      {"masculine accusative", "v v seh f=31\nsrc=стол n n Tisch c30=1 f=41\n. . .\n", 2, "den Tisch"},
      {"neuter genitive", "n n Bild c30=4 f=14\nsrc=дома n n Haus c30=4 f=24\n. . .\n", 2, "des Haus"},
      {"plural dative", "v v geb f=31\nsrc=детям n n Kinder c30=2 f=32\n. . .\n", 2, "den Kinder"},
      {"capitalised adjective at the start is lowered behind the article",
       "cap=1 a a Schöne f=13\nn n Frau c30=3 f=13\nv v wohn f=31\n. . .\n", 1, "die schöne"},
      {"after a preposition the article goes behind it",
       "v v wohn f=31\np p in c30=3 c32=6\nsrc=городе n n Stadt c30=3 f=63\n. . .\n", 3, "der Stadt"},
      {"after a verb in -ся the article stays with its noun",
       "src=радуется w w freu iv=s f=31\nsrc=подарку n n Geschenk c30=4 f=34\n. . .\n", 2, "dem Geschenk"},
      {"ihnen takes no article", "v v helf f=31\nsrc=им n n ihnen c30=2 f=32\n. . .\n", 2, "ihnen"},
      {"instrumental of means after a verb: mit and the dative article",
       "src=режет v v schneid f=31\nsrc=ножом n n Messer c30=4 f=51\n. . .\n", 2, "mit dem Messer"},
      {"instrumental with no verb before it is the agent: von and the dative article",
       "src=письмо n n Brief c30=1 f=11\nsrc=автором n n Autor c30=1 f=51\n. . .\n", 2, "von dem Autor"},
      {"a possessive takes the preposition and no article",
       "src=режет v v schneid f=31\nsrc=моим a a meinem pi=1 f=51\nsrc=ножом n n Messer c30=4 f=51\n. . .\n", 2,
       "mit meinem"},
      {"instrumental after пахнуть: nach", "src=пахнет v v riech f=31\nsrc=газом n n Gas c30=4 f=51\n. . .\n", 2,
       "nach dem Gas"},
      {"instrumental after работа gets als",
       "src=работает v v arbeit f=31\nsrc=врачом n n Arzt c30=1 f=51\n. . .\n", 2, "als Arzt"},
      {"instrumental after был gets no von, only the article", "src=был v v sei f=01\nsrc=врачом n n Arzt c30=1 f=51\n. . .\n", 2,
       "dem Arzt"},
  };
  // Build replaces the whole sentence on each case, so no case sees readings left by the one
  // before. SCOPED_TRACE names the failing case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, kRu);
    SynthesizeTargetForms(cx);
    // The expected text passes through testkit::German here, while the pronoun tests below compare
    // plain strings.
    EXPECT_EQ(FormAt(sn, c.w), German(c.expected));
  }
}

// The expected pronoun follows the German gender of the noun before the comma (Stadt gives die
// although its Russian noun is masculine). When nothing agrees, the pronoun's own gender decides,
// as Frau with который gives der.
TEST_F(PronounFormsTest, RelativePronounTakesTheGenderOfItsAntecedent) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;
  } cases[] = {
      {"neuter antecedent", "n n Haus c30=4 c32=4 f=14\nsrc=\",\" , , \",\"\nsrc=которое 4 4 welch f=14\nv v steh f=31\n. . .\n",
       "das"},
      {"masculine antecedent, dative", "n n Mann c30=1 c32=1 f=11\nsrc=\",\" , , \",\"\nsrc=которому 4 4 welch f=31\nv v helf f=31\n. . .\n",
       "dem"},
      {"feminine target of a masculine source noun",
       "n n Stadt c30=3 c32=1 f=11\nsrc=\",\" , , \",\"\nsrc=который 4 4 welch f=11\nv v lieg f=31\n. . .\n", "die"},
      {"no agreeing noun: its own gender", "n n Frau c30=3 c32=3 f=13\nsrc=\",\" , , \",\"\nsrc=который 4 4 welch f=11\nv v steh f=31\n. . .\n",
       "der"},
      {"котор as the source word", "n n Auto c30=4 c32=4 f=14\nsrc=котор r r welch f=14\nv v steh f=31\n. . .\n", "das"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, kRu);
    SynthesizeTargetForms(cx);
    // The pronoun is word 3 after a comma and word 2 otherwise. For "котор as the source word"
    // there is no comma, so the index is 3 - 1 = 2.
    EXPECT_EQ(FormAt(sn, 3 - (FirstReadingOf(sn, 2)->SourceText.view() == "," ? 0 : 1)), c.expected);
  }
}

// который as the analysis reads it (an adjective of stem котор): after its
// comma, or the comma and a preposition, the whole relative pronoun by the
// German gender of the noun before it and its own case; elsewhere it asks.
TEST_F(PronounFormsTest, KotorAfterItsCommaIsTheRelativePronoun) {
  // `w` is where который stands: 3 right after the comma, 4 when a preposition comes between. The
  // last case has no comma, so the noun's article is put in front of welch.
  struct Case {
    const char* name;
    const char* sentence;
    int w;
    const char* expected;
  } cases[] = {
      // the cases
      {"masculine nominative", "n n Mensch c30=1 c32=1 f=41\nsrc=, , , ,\nbase=котор src=который a a welch f=11\n"
       "v v leb f=31\n. . .\n", 3, "der"},
      {"neuter accusative", "n n Buch c30=4 c32=3 f=11\nsrc=, , , ,\nbase=котор src=которую a a welch f=43\n"
       "n n du\n. . .\n", 3, "das"},
      {"plural dative", "n n Kinder c30=2 c32=2 f=12\nsrc=, , , ,\nbase=котор src=которым a a welch f=32\n"
       "v v helf f=31\n. . .\n", 3, "denen"},
      {"genitive right after the comma: the animate accusative",
       "n n Junge c30=1 c32=1 f=11\nsrc=, , , ,\nbase=котор src=которого a a welch f=21\nn n ich\n. . .\n", 3,
       "den"},
      // after a preposition
      {"prepositional: the dative", "n n Stadt c30=3 c32=1 f=61\nsrc=, , , ,\np p in c32=6\n"
       "base=котор src=котором a a welch f=61\nn n ich\n. . .\n", 4, "der"},
      {"genitive: the dative", "n n Freund c30=1 c32=1 f=11\nsrc=, , , ,\np p bei c32=2\n"
       "base=котор src=которого a a welch f=21\nv v ist f=31\n. . .\n", 4, "dem"},
      {"a preposition of one German case gives it", "n n Buch c30=4 c32=3 f=63\nsrc=, , , ,\np p über c30=4 c32=6\n"
       "base=котор src=которой a a welch f=63\nn n ihr\n. . .\n", 4, "das"},
      // no comma before: a question word, an adjective with its noun's article
      {"opening a question", "base=котор src=которая a a welch f=13\nn n Buch c30=4 c32=3 f=13\n? ? ?\n", 1,
       "das welch"},
  };
  // Each case runs the full synthesis on a freshly built sentence.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, kRu);
    SynthesizeTargetForms(cx);
    EXPECT_EQ(FormAt(sn, c.w), c.expected);
  }
}

// Three readings of тот (base т) are built for each gender letter. The filter must keep exactly
// one: '3' and the plural '2' both keep diejenige.
TEST_F(PronounFormsTest, DerjenigeReadingsByGender) {
  struct Case {
    char g;
    const char* kept;
  } cases[] = {{'1', "derjenige"}, {'3', "diejenige"}, {'2', "diejenige"}, {'4', "dasjenige"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g);
    Build("base=т src=тот a a derjenige k0=17 || base=т src=тот a a diejenige k0=17 || "
          "base=т src=тот a a dasjenige k0=17\n. . .\n",
          kRu);
    // The filter is called directly on word 1, with no synthesis run first.
    FilterDerjenigeReadings(sn, 1, c.g);
    EXPECT_EQ(WordAt(sn, 1)->ReadingCount, 1);
    EXPECT_EQ(FormAt(sn, 1), c.kept);
  }
  // Another base word is left alone.
  Build("base=этот src=этот a a derjenige k0=17 || base=этот src=этот a a diejenige k0=17\n. . .\n", kRu);
  // With base этот, neither reading is removed, whatever the gender.
  FilterDerjenigeReadings(sn, 1, '1');
  EXPECT_EQ(WordAt(sn, 1)->ReadingCount, 2);
}

// Only these five triples are pinned: three accepted and two refused, with the arguments in the
// header's order pg, pc, ng.
TEST(RelativeAgreementTest, Pairs) {
  EXPECT_TRUE(RelativeAgreementTest('3', '1', '3'));
  EXPECT_TRUE(RelativeAgreementTest('1', '1', '4'));
  EXPECT_TRUE(RelativeAgreementTest('2', '3', '1'));
  EXPECT_FALSE(RelativeAgreementTest('2', '1', '1'));
  EXPECT_FALSE(RelativeAgreementTest('4', '1', '1'));
}

}  // namespace
}  // namespace mireld
