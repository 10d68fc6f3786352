/*
 * Each case runs twice on a fresh build. First the step runs alone, and the written forms are
 * compared with step. Then BuildGermanSentence runs the whole German build, and they are compared
 * with built. A null built skips the second run.
 */
#include "module/rules_ru_de/german_what_is.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/rules_ru_de/german_sentence.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

struct Case {
  const char* name;
  const char* sentence;
  // The comments mark which run each field checks.
  const char* step;      // after WasIstForChtoTakoe alone
  const char* built;     // after the whole German sentence build
};

class GermanWhatIsTest : public testkit::ContextTest {};

TEST_F(GermanWhatIsTest, WasIstForChtoTakoe) {
  const std::vector<Case> cases = {
      {"a question of its own: was ist, the article gone",
       "cap=1 src=Что n n Was\nsrc=такое a a solche f=13\nsrc=любовь n n \"die Liebe\" f=13\nsrc=? ? ? ?\n",
       "Was ist Liebe ?", "Was ist Liebe ?"},
      {"after a comma: was opens a clause with its copula last",
       "src=ты n n du f=11\nsrc=знаешь v v weißt f=21\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=такое a a solche f=13\n"
       "src=страх n n \"die Angst\" f=11\nsrc=? ? ? ?\n",
       "du weißt , was ist Angst ?", "weißt du , was Angst ist ?"},
      {"a plural: sind", "cap=1 src=Что n n Was\nsrc=такое a a solche f=12\nsrc=компьютеры n n Computer f=12\nsrc=? ? ? ?\n",
       "Was sind Computer ?", "Was sind Computer ?"},
      {"a verb in the clause: такой stays",
       "cap=1 src=Что n n Was\nsrc=такое a a solches f=41\nsrc=он n n er\nsrc=сделал v v machte f=01\nsrc=? ? ? ?\n",
       "Was solches er machte ?", nullptr},
  };
  // SCOPED_TRACE names the failing case in the test output.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, testkit::Direction::RussianToGerman);
    WasIstForChtoTakoe(sn);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::German(c.step));
    if (c.built == nullptr) continue;
    // The sentence is built again because the first run already rewrote sn.
    Build(c.sentence, testkit::Direction::RussianToGerman);
    // The whole build puts the words in German order: after a comma the copula goes last (was
    // Angst ist), in a question it goes second.
    BuildGermanSentence(sn);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::German(c.built));
  }
}

TEST_F(GermanWhatIsTest, WasIstDasForChtoEtoTakoe) {
  const std::vector<Case> cases = {
      {"что это такое: was ist das",
       "cap=1 src=Что base=что d n was\nsrc=это base=эт a a dieses f=14,44\nsrc=такое base=так a a solches f=14,44\n"
       "src=? ? ? ?\n",
       "was das ist ?", "was ist das ?"},
      {"кто это такой: wer ist das",
       "cap=1 src=Кто base=кто d n wer\nsrc=это base=это n n das\nsrc=такой base=так a a solches f=11,41\nsrc=? ? ? ?\n",
       "wer das ist ?", "wer ist das ?"},
      {"a noun after такое: another construction, nothing changes",
       "cap=1 src=Что base=что d n was\nsrc=это base=эт a a dieses f=14,44\nsrc=такое base=так a a solches f=14,44\n"
       "src=место n n \"der Platz\" f=11\nsrc=? ? ? ?\n",
       "was dieses solches der Platz ?", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence, testkit::Direction::RussianToGerman);
    // After the step alone the words keep their Russian order (was das ist); only the whole build
    // puts ist second.
    WasIstDasForChtoEtoTakoe(sn);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::German(c.step));
    if (c.built == nullptr) continue;
    Build(c.sentence, testkit::Direction::RussianToGerman);
    BuildGermanSentence(sn);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::German(c.built));
  }
}

}  // namespace
}  // namespace mireld
