/*
 * Checks the two aspect steps on zu-infinitives. Each expected sentence either loses the
 * perfective reading of the infinitive after zu or repeats the input unchanged when the context
 * does not apply.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "module/rules_de_ru/zu_infinitive_aspect.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ZuInfinitiveAspectTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// tun's two readings: imperfective (c30=0) and perfective (c30=3).
TEST_F(ZuInfinitiveAspectTest, ImperfectiveAfterNothingOrTime) {
  // FollowsNothingToHave walks back from zu: in Ich habe nichts it meets nichts first and habe
  // next, so the perfective сдела is dropped. The walk stops at a comma, which leaves the habe of
  // Er hat versucht, nichts zu tun outside the clause. The sagen case needs sag listed in
  // one_act_after_nothing. For Es ist Zeit, FollowsTimeForAnAct walks back to the comma, steps one
  // word past it and scans forward to zu, finding the base Es ist Zeit. When zu is word 1 there is
  // nothing before it and the check returns false at once.
  RunEdits({
      {"nichts zu with haben: Ich habe nichts zu tun → Мне нечего делать",
       "src=Ich n n мне f=11\n"
       "src=habe base=hab v v * f=11\n"
       "src=nichts d d нечего f=14\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=. . . .\n",
       ImperfectiveAfterNothingOrTime,
       "src=Ich n n мне f=11\n"
       "src=habe base=hab v v * f=11\n"
       "src=nichts d d нечего f=14\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00\n"
       "src=. . . .\n"},
      {"the past, a noun subject: Tom hatte nichts zu tun → Тому было нечего делать",
       "src=Tom n n Том f=11\n"
       "src=hatte base=hab v v * f=11\n"
       "src=nichts d d нечего f=14\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=. . . .\n",
       ImperfectiveAfterNothingOrTime,
       "src=Tom n n Том f=11\n"
       "src=hatte base=hab v v * f=11\n"
       "src=nichts d d нечего f=14\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00\n"
       "src=. . . .\n"},
      {"a verb of one act keeps both: Ich habe nichts zu sagen → Мне нечего сказать",
       "src=Ich n n мне f=11\n"
       "src=habe base=hab v v * f=11\n"
       "src=nichts d d нечего f=14\n"
       "src=zu p p к\n"
       "src=sagen base=sag v v говори c30=0 f=00 || src=sagen base=sag v v сказа c30=3 f=00\n"
       "src=. . . .\n",
       ImperfectiveAfterNothingOrTime,
       "src=Ich n n мне f=11\n"
       "src=habe base=hab v v * f=11\n"
       "src=nichts d d нечего f=14\n"
       "src=zu p p к\n"
       "src=sagen base=sag v v говори c30=0 f=00 || src=sagen base=sag v v сказа c30=3 f=00\n"
       "src=. . . .\n"},
      {"Es ist Zeit, a comma between: Es ist Zeit, jetzt zu tun → Пора сейчас делать",
       "src=Es base=\"Es ist Zeit\" d d пора\n"
       "src=, ** ** ,\n"
       "src=jetzt d d сейчас\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=. . . .\n",
       ImperfectiveAfterNothingOrTime,
       "src=Es base=\"Es ist Zeit\" d d пора\n"
       "src=, ** ** ,\n"
       "src=jetzt d d сейчас\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00\n"
       "src=. . . .\n"},
      {"haben in another clause: Er hat versucht, nichts zu tun stays",
       "src=Er n n он f=11\n"
       "src=hat base=hab v v * f=11\n"
       "src=versucht base=versuch v v пробова f=00\n"
       "src=, ** ** ,\n"
       "src=nichts d d ничего f=14\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=. . . .\n",
       ImperfectiveAfterNothingOrTime,
       "src=Er n n он f=11\n"
       "src=hat base=hab v v * f=11\n"
       "src=versucht base=versuch v v пробова f=00\n"
       "src=, ** ** ,\n"
       "src=nichts d d ничего f=14\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=. . . .\n"},
      {"no nichts: Ich habe Lust, das zu tun stays",
       "src=Ich n n я f=11\n"
       "src=habe base=hab v v * f=11\n"
       "src=Lust n n желани f=14\n"
       "src=, ** ** ,\n"
       "src=das n n это f=44\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=. . . .\n",
       ImperfectiveAfterNothingOrTime,
       "src=Ich n n я f=11\n"
       "src=habe base=hab v v * f=11\n"
       "src=Lust n n желани f=14\n"
       "src=, ** ** ,\n"
       "src=das n n это f=44\n"
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=. . . .\n"},
      {"zu opening the sentence: zu tun, ist schwer stays (it looked before word 1)",
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=, ** ** ,\n"
       "src=ist base=sei v v * f=13\n"
       "src=. . . .\n",
       ImperfectiveAfterNothingOrTime,
       "src=zu p p к\n"
       "src=tun base=tu v v дела c30=0 f=00 || src=tun base=tu v v сдела c30=3 f=00\n"
       "src=, ** ** ,\n"
       "src=ist base=sei v v * f=13\n"
       "src=. . . .\n"},
  });
}

// lesen's two readings: imperfective (c30=0) and perfective (c30=3).
TEST_F(ZuInfinitiveAspectTest, ImperfectiveAfterPhaseVerb) {
  // Both aspects sit on one word, so HasBothAspects lets the step consider it.
  const char* lesen = "src=lesen base=les v v чита c30=0 f=00 || src=lesen base=les v v прочита c30=3 f=00\n";
  // What lesen becomes when the step applies: the imperfective reading alone.
  const char* imperfective = "src=lesen base=les v v чита c30=0 f=00\n";
  // Concatenates the pieces into one sentence text so the cases can share the lesen lines.
  auto s = [](std::initializer_list<const char*> words) {
    std::string t;
    for (const char* w : words) t += w;
    return t;
  };
  // begann's reading нач stands in zu's own clause, and the case expects нач to be in phase_verbs.
  // zu has class 1 here, which does not matter because the step reads only the lowercased source
  // word.
  const std::string began = s({"src=Sie n n она f=13\nsrc=begann base=beginn v v нач c30=3 f=03\nsrc=zu 1 1 *\n", lesen,
                               "src=. . . .\n"});
  // FollowsPhaseVerb crosses one comma, past Bücher, to reach aufgehört. hat is classed d, so
  // SaysAPhase does not treat it as a verb.
  const std::string stopped = s({"src=Sie n n она f=13\nsrc=hat d d * vk=h\nsrc=aufgehört base=hör v v прекра c30=3\n"
                                 "src=, ** ** ,\nsrc=Bücher n n книг f=42\nsrc=zu 1 1 *\n", lesen, "src=. . . .\n"});
  // versucht is a verb, but пыта is not a phase verb, so both readings of lesen stay.
  const std::string wants = s({"src=Sie n n она f=13\nsrc=versucht base=versuch v v пыта c30=0 f=31\nsrc=zu 1 1 *\n",
                               lesen, "src=. . . .\n"});
  // Two commas lie between begann and zu. FollowsPhaseVerb passes the first and returns false at
  // the second, before it ever reaches begann.
  const std::string twoCommas = s({"src=Sie n n она f=13\nsrc=begann base=beginn v v нач c30=3 f=03\nsrc=, ** ** ,\n"
                                   "src=als 2 2 когда\nsrc=, ** ** ,\nsrc=zu 1 1 *\n", lesen, "src=. . . .\n"});
  // The expected texts built inline with s() are temporaries whose c_str() stays valid through
  // RunEdits, since they live to the end of the full expression. The named strings serve as both
  // input and expected output.
  RunEdits({
      {"after a verb of phase_verbs in its clause: Sie begann zu lesen → начала читать", began.c_str(),
       ImperfectiveAfterPhaseVerb,
       s({"src=Sie n n она f=13\nsrc=begann base=beginn v v нач c30=3 f=03\nsrc=zu 1 1 *\n", imperfective,
          "src=. . . .\n"}).c_str()},
      {"and in the clause before its comma: Sie hat aufgehört, Bücher zu lesen", stopped.c_str(),
       ImperfectiveAfterPhaseVerb,
       s({"src=Sie n n она f=13\nsrc=hat d d * vk=h\nsrc=aufgehört base=hör v v прекра c30=3\n"
          "src=, ** ** ,\nsrc=Bücher n n книг f=42\nsrc=zu 1 1 *\n", imperfective, "src=. . . .\n"}).c_str()},
      {"another verb leaves both: Sie versucht zu lesen", wants.c_str(), ImperfectiveAfterPhaseVerb, wants.c_str()},
      {"a verb two clauses back says nothing", twoCommas.c_str(), ImperfectiveAfterPhaseVerb, twoCommas.c_str()},
  });
}

}  // namespace
}  // namespace mireld
