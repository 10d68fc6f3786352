/*
 * Checks the clause passes on small sentences written in the testkit sentence notation; each case
 * names an input, the pass to run and the expected table. A GermanRuleSteps stub turns off the
 * clause finder, verb groups, auxiliaries and werden constructions. As a result, each expectation
 * shows only what the passes themselves change.
 */
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/clause_passes.h"

#include <gtest/gtest.h>

#include "module/rules_de_ru/german_rule_steps.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The passes on their own: no clause finder, verb groups, auxiliaries or
// werden constructions.
class NoOtherSteps : public GermanRuleSteps {
 public:
  bool FindsClauses() const override { return false; }
  bool FindsAuxiliaries() const override { return false; }
  void WordRules(Sentence&) const override {}
  void ResolveVerbGroup(Sentence&, std::uint8_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                        Direction, std::uint8_t&) const override {}
  void ResolveWuerdeConditional(Sentence&, std::int16_t, std::int16_t, std::int16_t, TReading*&, std::int16_t,
                                std::int16_t, std::int16_t, std::int16_t) const override {}
  // With HasWerdenReading false, only a modal can be a governing verb, so werden and sein
  // participles fall back on FindAuxiliary, which returns at once here.
  bool HasWerdenReading(Sentence&, std::int16_t, std::int16_t) const override { return false; }
  // Answering false lets ModalInfinitive prune imperfective readings whenever aspect readings are
  // found.
  bool HasReflexiveVerbReading(Sentence&, std::int16_t) const override { return false; }
};
const NoOtherSteps kNoOtherSteps;

using ClausePassesTest = testkit::ContextCaseTest;

// end = WordCount makes the pass cover words 1 .. WordCount - 1, leaving the final "." out.
void WholeSentencePassive(MorphologyContext& cx) {
  Sentence& sn = cx.sentence;
  GermanPassiveRules(cx, sn.WordCount, kNoOtherSteps);
}
void ModalInfinitiveRules(Sentence& sn) { GermanModalInfinitiveRules(sn, kNoOtherSteps); }

// Mann keeps only accusative pairs because Peter precedes it; without Peter it stays 11,41. er has
// a single pair, so the sie after sees becomes accusative instead. goes, which is not transitive,
// leaves sie alone.
TEST_F(ClausePassesTest, Pronouns) {
  RunEdits({
      {"das before a verb is eto", "src=das t t тот || src=das n n эт || src=das 4 4 который\nv v is\nsrc=. d d .\n",
       GermanPronounRules, "src=das n n эт c30=4 c32=4 f=14\nv v is\nsrc=. d d .\n"},
      {"object before a transitive verb after its subject",
       "src=Peter n n Петр f=11\nsrc=den t t the\nsrc=Mann n n man f=11,41 || src=Mann n n men f=11,42\n"
       "v v sees iv=t\nsrc=. d d .\n",
       GermanPronounRules,
       "src=Peter n n Петр f=11\nsrc=den t t the\nsrc=Mann n n man f=41 || src=Mann n n men f=42\n"
       "v v sees iv=t\nsrc=. d d .\n"},
      {"object without a subject before it stays",
       "src=den t t the\nsrc=Mann n n man f=11,41\nv v sees iv=t\nsrc=. d d .\n", GermanPronounRules,
       "src=den t t the\nsrc=Mann n n man f=11,41\nv v sees iv=t\nsrc=. d d .\n"},
      {"sie after er and a transitive verb", "src=er n n он f=13\nv v sees iv=t\nsrc=sie n n она f=13\nsrc=. d d .\n",
       GermanPronounRules, "src=er n n он f=13\nv v sees iv=t\nsrc=sie n n она f=43\nsrc=. d d .\n"},
      {"intransitive verb leaves sie", "src=er n n он f=13\nv v goes\nsrc=sie n n она f=13\nsrc=. d d .\n",
       GermanPronounRules, "src=er n n он f=13\nv v goes\nsrc=sie n n она f=13\nsrc=. d d .\n"},
  });
}

// With worden, the participle's source class turns to w and worden becomes a placeholder. With
// sein, the class becomes s but sein stays, as the stub finds no governing verb, and a zu before
// the participle blocks both. In the sie cases, sees is word 1 of 4, so w < end - 1 holds and the
// first sie reading is kept as feminine.
TEST_F(ClausePassesTest, Passive) {
  RunEdits({
      {"participle with worden", "n n house\nv v built pk=g\nsrc=worden v v стать\nsrc=. d d .\n",
       WholeSentencePassive, "n n house\nw v built pk=g\nsrc=worden \\0 \\0 *\nsrc=. d d .\n"},
      {"participle with sein is recoded s", "n n house\nv v built pk=g\nsrc=sein v v быть\nsrc=. d d .\n",
       WholeSentencePassive, "n n house\ns v built pk=g\nsrc=sein v v быть\nsrc=. d d .\n"},
      {"participle after zu", "src=zu d d to\nv v built pk=g\nsrc=worden v v стать\nsrc=. d d .\n",
       WholeSentencePassive, "src=zu d d to\nv v built pk=g\nsrc=worden v v стать\nsrc=. d d .\n"},
      {"sie after a plain verb is she",
       "v v sees f=13\nsrc=sie n n они c32=2 || src=sie n n она c32=3\nv v goes\nsrc=. d d .\n", WholeSentencePassive,
       "v v sees f=03\nsrc=sie n n она c32=3\nv v goes\nsrc=. d d .\n"},
      {"sie already singular keeps its form",
       "v v sees f=13\nsrc=sie n n ей c32=3 || src=sie n n они c32=2\nv v goes\nsrc=. d d .\n", WholeSentencePassive,
       "v v sees f=03\nsrc=sie n n ей c32=3\nv v goes\nsrc=. d d .\n"},
  });
}

// go, with fc=43 and plain, moves after can and gets f=00 with the AfterModal mark, while gladly
// stays in place. Gehen leaving word 1 loses its capital, and a zu before go stops the move.
TEST_F(ClausePassesTest, ModalAfterItsInfinitive) {
  RunEdits({
      {"infinitive before the modal", "src=weil 2 2 because\nn n he\nv v go fc=43\nv v can vk=m f=13\nsrc=. d d .\n",
       ModalInfinitiveRules,
       "src=weil 2 2 because\nn n he\nv v can vk=m f=13\nwc=m v v go fc=43 f=00\nsrc=. d d .\n"},
      {"adverbs between", "n n he\nv v go fc=43\nd d gladly\nv v can vk=m\nsrc=. d d .\n", ModalInfinitiveRules,
       "n n he\nv v can vk=m\nd d gladly\nwc=m v v go fc=43 f=00\nsrc=. d d .\n"},
      {"a word leaving the front loses its capital",
       "cap=1 src=Gehen v v go fc=43\nv v can vk=m\nn n he\nsrc=. d d .\n", ModalInfinitiveRules,
       "v v can vk=m\nsrc=gehen wc=m v v go fc=43 f=00\nn n he\nsrc=. d d .\n"},
      {"infinitive after zu stays", "src=zu d d to\nv v go fc=43\nv v can vk=m\nsrc=. d d .\n",
       ModalInfinitiveRules, "src=zu d d to\nv v go fc=43\nv v can vk=m\nsrc=. d d .\n"},
  });
}

void WholeSentenceClauses(Sentence& sn) { GermanClauseRules(sn, sn.WordCount, kNoOtherSteps); }

// The stub's ResolveVerbGroup changes nothing, so only the marked infinitive differs. kommen
// before kann and ".", or schwimmen before können and ",", get f=00. A word after können, or a
// werden verb (vk=w), leaves the input as it was.
TEST_F(ClausePassesTest, InfinitiveBeforeItsFinalModal) {
  RunEdits({
      {"an infinitive right before the modal that ends the clause is the modal's",
       "src=dass 2 2 что\nsrc=Tom n n Том f=11,12\nsrc=kommen v v прийти fc=43\nsrc=kann v v может vk=m\n"
       "src=. d d .\n",
       WholeSentenceClauses,
       "src=dass 2 2 что\nsrc=Tom n n Том f=11,12\nsrc=kommen wc=m v v прийти fc=43 f=00\nsrc=kann v v может vk=m\n"
       "src=. d d .\n"},
      {"before a comma too",
       "src=wenn 2 2 если\nsrc=Kinder n n дети f=12\nsrc=schwimmen v v плавать fc=43\n"
       "src=können v v могут vk=m fc=43\nsrc=, d d ,\nsrc=gut d d хорошо\n",
       WholeSentenceClauses,
       "src=wenn 2 2 если\nsrc=Kinder n n дети f=12\nsrc=schwimmen wc=m v v плавать fc=43 f=00\n"
       "src=können v v могут vk=m fc=43\nsrc=, d d ,\nsrc=gut d d хорошо\n"},
      {"a modal with words after it in its clause",
       "src=Kinder n n дети f=12\nsrc=schwimmen v v плавают fc=43\nsrc=können v v могут vk=m fc=43\n"
       "src=sie n n они\nsrc=. d d .\n",
       WholeSentenceClauses,
       "src=Kinder n n дети f=12\nsrc=schwimmen v v плавают fc=43\nsrc=können v v могут vk=m fc=43\n"
       "src=sie n n они\nsrc=. d d .\n"},
      {"werden is no modal",
       "src=dass 2 2 что\nsrc=er n n он f=11\nsrc=kommen v v прийти fc=43\nsrc=wird v v * vk=w\nsrc=. d d .\n",
       WholeSentenceClauses,
       "src=dass 2 2 что\nsrc=er n n он f=11\nsrc=kommen v v прийти fc=43\nsrc=wird v v * vk=w\nsrc=. d d .\n"},
  });
}

// RemoveFeatureChar drops every nominative pair, 11 and 12 alike. SetSingleFeature leaves one pair
// with the accusative case, and a member number past the reading's members changes nothing.
TEST_F(ClausePassesTest, FeatureEdits) {
  RunEdits({
      {"remove a case", "n n x f=11,41,12\n",
       [&] { RemoveFeatureChar(sn.WordTable[1].FirstReading, 1, Case::Nominative); }, "n n x f=41\n"},
      {"single feature", "n n x f=11,42\n",
       [&] { SetSingleFeature(sn.WordTable[1].FirstReading, 1, Case::Accusative); }, "n n x f=41|42\n"},
      {"missing member is left alone", "n n x f=11\n",
       [&] { SetSingleFeature(sn.WordTable[1].FirstReading, 2, Case::Accusative); }, "n n x f=11\n"},
  });
}

}  // namespace
}  // namespace mireld
