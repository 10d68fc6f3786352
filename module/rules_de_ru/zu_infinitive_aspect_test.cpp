#include <gtest/gtest.h>

#include "module/rules_de_ru/zu_infinitive_aspect.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ZuInfinitiveAspectTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// tun's two readings: imperfective (c30=0) and perfective (c30=3).
TEST_F(ZuInfinitiveAspectTest, ImperfectiveAfterNothingOrTime) {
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

}  // namespace
}  // namespace mireld
