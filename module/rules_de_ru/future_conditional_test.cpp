/*
 * Checks the würde conditional and werden future rewriting of German verb groups, plus three word
 * queries, on sentences built one text line per word. RunEdits loads each input into the fixture's
 * sentence sn, runs the action from Resolve and compares the rewritten sentence with the expected
 * text. RunQueries loads a sentence and compares a predicate's result with a boolean. Words are
 * numbered from 1 in the order S receives them.
 */
#include "module/rules_de_ru/future_conditional.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Joins the word lines, each ended by a newline, and always appends one fixed closing line, so
// S({a, b}) yields three lines: a, b, then the closing word.
std::string S(std::initializer_list<const char*> words) {
  std::string s;
  for (const char* w : words) s += std::string(w) + "\n";
  return s + "src=. \\0 \\0 .\n";
}

class FutureConditionalTest : public testkit::ContextCaseTest {
 protected:
  // The infinitive at word inf (member 1) governed by the form at word w.
  std::function<void()> Resolve(int inf, int w, int subject = 0, int pairIndex = 1) {
    // Captures by value and reads the word table only when run, because RunEdits fills sn from the
    // input after this lambda is made.
    return [=, this] {
      TReading* r = sn.WordTable[inf].FirstReading;
      // The subject entry is 1 only when a subject word is given, otherwise 0. The infinitive and
      // the governing form both use entry 1. r starts as the infinitive's first reading and must
      // still be non-null afterwards.
      ResolveWuerdeConditional(sn, inf, subject, subject == 0 ? 0 : 1, r, 1, pairIndex, w, 1);
      EXPECT_NE(r, nullptr);
    };
  }
};

const char* kLesen = "src=lesen v v читать fc=43";
const char* kWuerde = "src=würde v v быть vk=w";

// Where a würde form appears it keeps its source and vk mark but loses its target word. The
// infinitive gains wc=k and one pair, except after буд (wc=m), after a bare-infinitive verb (no
// wc) or with pair index 7 (no pair).
TEST_F(FutureConditionalTest, Conditional) {
  // The inputs are c_str() of temporaries from S; they stay valid only until RunEdits returns.
  RunEdits({
      {"würde without a noun before it", S({"src=dann d d тогда", kWuerde, kLesen}).c_str(), Resolve(3, 2),
       S({"src=dann d d тогда", "src=würde \\0 v \"\" vk=w", "src=lesen wc=k v v читать fc=43 f=00"}).c_str()},
      {"sentence-initial würde", S({kWuerde, "src=er n n он f=11", kLesen}).c_str(), Resolve(3, 1),
       S({"src=würde \\0 v \"\" vk=w", "src=er n n он f=11", "src=lesen wc=k v v читать fc=43 f=01"}).c_str()},
      {"sie before würde becomes она",
       S({"src=weil c c потому_что", "src=sie n n они f=12 || src=sie n n она f=13", kLesen, kWuerde}).c_str(),
       Resolve(3, 4),
       S({"src=weil c c потому_что", "src=sie n n она c30=3 c32=3 f=12", "src=lesen wc=k v v читать fc=43 f=03",
          "src=würde \\0 v \"\" vk=w"})
           .c_str()},
      {"noun subject gives its gender", S({"src=Frau n n женщина f=13", kWuerde, kLesen}).c_str(), Resolve(3, 2),
       S({"src=Frau n n женщина f=13", "src=würde \\0 v \"\" vk=w", "src=lesen wc=k v v читать fc=43 f=03"})
           .c_str()},
      {"würden: plural without a search", S({"src=Frau n n женщина f=13", "src=würden v v быть vk=w", kLesen}).c_str(),
       Resolve(3, 2),
       S({"src=Frau n n женщина f=13", "src=würden \\0 v \"\" vk=w", "src=lesen wc=k v v читать fc=43 f=02"})
           .c_str()},
      {"already the Russian auxiliary: only the infinitive mark",
       S({kLesen, "src=wird v v буд vk=m"}).c_str(), Resolve(1, 2),
       S({"src=lesen wc=m v v читать fc=43 f=00", "src=wird v v буд vk=m"}).c_str()},
      {"bare-infinitive verb keeps its readings",
       S({"src=geht base=geh v v идти || src=geht base=geh a a идущий", kLesen}).c_str(), Resolve(2, 1),
       S({"src=geht base=geh v v идти || src=geht base=geh a a идущий", "src=lesen v v читать fc=43 f=00"}).c_str()},
      {"every reading of the infinitive: the word rules choose the aspect later",
       S({"src=er n n он f=11", kWuerde, "src=kaufen v v покупа c30=0 fc=43 || src=kaufen v v куп c30=3 fc=43"})
           .c_str(),
       Resolve(3, 2),
       S({"src=er n n он f=11", "src=würde \\0 v \"\" vk=w",
          "src=kaufen wc=k v v покупа c30=0 fc=43 f=01 || src=kaufen wc=k v v куп c30=3 fc=43 f=01"})
           .c_str()},
      {"pair index beyond six writes no pair", S({kWuerde, kLesen}).c_str(), Resolve(2, 1, 0, 7),
       S({"src=würde \\0 v \"\" vk=w", "src=lesen wc=k v v читать fc=43"}).c_str()},
  });
}

// The auxiliary gains an f=| pair and the infinitive gains pk=f. With c30=3 the infinitive copies
// the auxiliary's pair and moves right after it. With c30=0 the auxiliary becomes буд with k1=е4
// and the infinitive gets f=00. When the readings carry both codes, both stay and the verb gets
// f=00.
TEST_F(FutureConditionalTest, Future) {
  RunEdits({
      {"wir werden: the verb takes the auxiliary's person",
       S({"src=wir base=wir n n мы f=12", "src=werden v v становиться vk=w", "src=lesen v v читать fc=43 c30=3"})
           .c_str(),
       Resolve(3, 2),
       S({"src=wir base=wir n n мы f=12", "src=werden v v становиться vk=w f=|12",
          "src=lesen v v читать c30=3 pk=f fc=43 f=12"})
           .c_str()},
      {"Code30 0: infinitive after буд",
       S({"src=wir base=wir n n мы f=12", "src=werden v v становиться vk=w", "src=lesen v v читать fc=43 c30=0"})
           .c_str(),
       Resolve(3, 2),
       S({"src=wir base=wir n n мы f=12", "src=werden v v буд vk=m k1=е4 f=|12",
          "src=lesen v v читать c30=0 pk=f fc=43 f=00"})
           .c_str()},
      {"the verb moves next to the auxiliary",
       S({"src=er n n он f=11", "src=wird v v становиться vk=w", "src=Buch n n книга f=44",
          "src=lesen v v читать fc=43 c30=3"})
           .c_str(),
       Resolve(4, 2),
       S({"src=er n n он f=11", "src=wird v v становиться vk=w f=|31", "src=lesen v v читать c30=3 pk=f fc=43 f=31",
          "src=Buch n n книга f=44"})
           .c_str()},
      {"sein after the future writes nothing: Er wird krank sein → Он будет болен",
       S({"src=er n n он f=11", "src=wird v v становиться vk=w", "src=krank a a больн", "src=sein v v б fc=43 c30=0"})
           .c_str(),
       Resolve(4, 2),
       S({"src=er n n он f=11", "src=wird v v буд vk=m k1=е4 f=|31", "src=sein d d \"\" c30=0 pk=f fc=43 f=00",
          "src=krank a a больн"})
           .c_str()},
      {"both target codes: both readings stay and the verb gets no person",
       S({"src=du n n ты f=11", "src=wirst v v становиться vk=w || src=wirst v v становиться",
          "src=lesen v v читать fc=43 c30=3 || src=lesen w w читать fc=43 c30=0"})
           .c_str(),
       Resolve(3, 2),
       S({"src=du n n ты f=11", "src=wirst v v становиться vk=w f=|21",
          "src=lesen v v читать c30=3 pk=f fc=43 f=00 || src=lesen w w читать c30=0 fc=43 f=|00"})
           .c_str()},
  });
}

TEST_F(FutureConditionalTest, Queries) {
  // HasWerdenReading looks past the first reading but also needs the verb class, as the last two
  // cases show.
  RunQueries({
      {"subject pronoun", "cap=1 src=Sie n n вы\n", [&] { return IsSubjectPronoun(sn, 1); }, true},
      {"not a pronoun", "src=Sieb n n сито\n", [&] { return IsSubjectPronoun(sn, 1); }, false},
      {"bleib takes a bare infinitive", "src=bleibt base=bleib v v оставаться\n",
       [&] { return TakesBareInfinitive(sn, 1); }, true},
      {"werden reading in a later reading", "src=wird v v быть || src=wird v v становиться vk=w\n",
       [&] { return HasWerdenReading(sn, 1, 1); }, true},
      {"werden needs the verb code", "src=wird a a быть vk=w\n", [&] { return HasWerdenReading(sn, 1, 1); }, false},
  });
}

}  // namespace
}  // namespace mireld
