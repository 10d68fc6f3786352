/*
 * Runs ReportedClauseAsChto and KonjunktivOfSeinUnsaid through RunEdits. Each case gives a title,
 * a sentence in the fixture's one-line-per-word text, the step, and the text expected after the
 * step. An expectation equal to the input means the step must leave the sentence alone, so those
 * inputs are built once and passed twice.
 */
#include "module/rules_de_ru/reported_speech.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ReportedSpeechTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Sie meint, / Er sagte, ... as the steps leave them.
constexpr const char* kSheThinks = "src=Sie base=sie n n она f=13\nsrc=meint base=mein v v дума f=31\nsrc=, ** ** ,\n";

// Joins the shared opening clause kSheThinks with the rest of a sentence.
std::string After(const char* clause, const char* rest) { return std::string(clause) + rest; }

TEST_F(ReportedSpeechTest, ReportedClauseAsChto) {
  // er is a subject pronoun and komme is a verb before the full stop, so что is put before он, the
  // first written word after the comma.
  const std::string pronoun = After(kSheThinks, "src=er n n он f=11\nsrc=komme v v прихо f=31\nsrc=. !! !! .\n");
  // die is unsaid (*), so что joins мост. eröffnet, of subclass w, is the verb HasVerb finds,
  // since werde is no longer of a verb class.
  const std::string group = After(kSheThinks, "src=die t d *\nsrc=Brücke n n мост f=11\n"
                                              "src=werde d d *\nsrc=eröffnet v w откр f=31\nsrc=. !! !! .\n");
  // er, already written as у него with class d, still opens with a subject by its source text.
  // habe, now нет of class d, keeps vk=h, the verb kind that HasVerb accepts.
  const std::string written = After(kSheThinks, "src=er d d \"у него\"\nsrc=habe d d нет vk=h\nsrc=keine d d *\n"
                                                "src=Zeit n n врем f=23\nsrc=. !! !! .\n");
  // was is a question word, so OpensWithSubject refuses it and the sentence stays.
  const std::string question = After(kSheThinks, "src=was n n что f=14\nsrc=er n n он f=11\n"
                                                 "src=sagt base=sag v v говори f=31\nsrc=. !! !! .\n");
  // sagte after the comma makes SayerAfter true, which skips the comma before the clause in front
  // of it is looked at.
  const std::string sayer = "src=ich n n я f=11\nsrc=weiß base=wiss v v зна f=11\nsrc=nicht d d не\n"
                            "src=, ** ** ,\nsrc=Tom n n Том f=11\nsrc=sagte base=sag v v сказа f=01\nsrc=. !! !! .\n";
  const std::string other = "src=Sie base=sie n n она f=13\nsrc=kam v v приш f=01\nsrc=, ** ** ,\n"
                            "src=er n n он f=11\nsrc=ging v v ушё f=01\nsrc=. !! !! .\n";
  RunEdits({
      {"a pronoun opens what is said: Sie meint, er komme morgen → что он", pronoun.c_str(), ReportedClauseAsChto,
       After(kSheThinks, "src=er n n \"что он\" f=11\nsrc=komme v v прихо f=31\nsrc=. !! !! .\n").c_str()},
      {"что goes before the first word written, a reflexive verb counts: die Brücke werde eröffnet", group.c_str(),
       ReportedClauseAsChto,
       After(kSheThinks, "src=die t d *\nsrc=Brücke n n \"что мост\" f=11\n"
                         "src=werde d d *\nsrc=eröffnet v w откр f=31\nsrc=. !! !! .\n").c_str()},
      {"words a step wrote still tell the subject and the verb: er habe keine Zeit → что у него нет", written.c_str(),
       ReportedClauseAsChto,
       After(kSheThinks, "src=er d d \"что у него\"\nsrc=habe d d нет vk=h\nsrc=keine d d *\n"
                         "src=Zeit n n врем f=23\nsrc=. !! !! .\n").c_str()},
      {"an indirect question has its own word: Sie meint, was er sagt", question.c_str(), ReportedClauseAsChto,
       question.c_str()},
      {"a verb of saying after the comma tells who said it: ..., sagte Tom", sayer.c_str(), ReportedClauseAsChto,
       sayer.c_str()},
      {"no verb of saying before the comma", other.c_str(), ReportedClauseAsChto, other.c_str()},
  });
}

// The step matches б with k1=дб, writes *, and drops k1. As the input has no f=, it adds the
// person of the ending: f=31 for sei, f=32 for seien. The imperative Sei before ! and sei before
// denn keep their readings.
TEST_F(ReportedSpeechTest, KonjunktivOfSeinUnsaid) {
  RunEdits({
      {"sei after its subject: unsaid, the third person singular (er sei krank)",
       "src=er n n он f=11\nsrc=sei base=sei v v б k1=дб vk=s\nsrc=krank a a больн\nsrc=. !! !! .\n",
       KonjunktivOfSeinUnsaid,
       "src=er n n он f=11\nsrc=sei base=sei v v * vk=s f=31\nsrc=krank a a больн\nsrc=. !! !! .\n"},
      {"seien: the plural", "src=sie n n они f=12\nsrc=seien base=sei v v б k1=дб vk=s\nsrc=müde a a устал\n"
       "src=. !! !! .\n",
       KonjunktivOfSeinUnsaid,
       "src=sie n n они f=12\nsrc=seien base=sei v v * vk=s f=32\nsrc=müde a a устал\nsrc=. !! !! .\n"},
      {"the imperative that opens the sentence stays (Sei ruhig!)",
       "src=Sei base=sei v v б k1=дб vk=s\nsrc=ruhig a a спокойн\nsrc=! !! !! !\n", KonjunktivOfSeinUnsaid,
       "src=Sei base=sei v v б vk=s k1=дб\nsrc=ruhig a a спокойн\nsrc=! !! !! !\n"},
      {"es sei denn stays", "src=es n n оно f=14\nsrc=sei base=sei v v б k1=дб vk=s\nsrc=denn c c *\nsrc=. !! !! .\n",
       KonjunktivOfSeinUnsaid,
       "src=es n n оно f=14\nsrc=sei base=sei v v б vk=s k1=дб\nsrc=denn c c *\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
