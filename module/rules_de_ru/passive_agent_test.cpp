/*
 * Checks PassiveAgentInInstrumental on sentences given as rows, one word per line, and compares
 * the rows after the rule with the rows expected. Four kinds of clause are expected to change:
 * wurde with a participle, soll with a participle followed by werden, ist with a short participle,
 * and werden with a verb read as w. The other cases pin where the rule must leave the rows alone:
 * a reflexive future with sich, a perfect with habe, von paired with bis or nach, and a von group
 * whose passive stands in another clause behind a comma.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/passive_agent.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using PassiveAgentTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In each changed case the von or vom row turns from a p p preposition with a written form into d
// d with the form *, keeping its c30 and c32 values. The words of the group after it gain tc=5. An
// article row whose form is already *, such as einem, gains nothing, while the adjective and the
// noun do. A group with mit or zur after the agent does not stop the rule, and that following
// group is left as it was.
TEST_F(PassiveAgentTest, PassiveAgentInInstrumental) {
  // Each case gives a name, the input rows, the rule to run and the rows expected after it. The
  // abgeholt von Eltern case shows that the agent may follow the participle as well as precede it.
  // The last case keeps von Arzt unchanged: its own clause has only kam, and the operiert wurde
  // passive lies in the relative clause after the comma, so only the clause of von is expected to
  // count. The habe case shows that a participle row with pk=g does not make a passive by itself.
  RunEdits({
      {"wurde and a participle: the group after von is instrumental, von unsaid",
       "src=Buch n n книг f=14\nsrc=wurde v v * f=31\nsrc=von p p от c30=2 c32=3\nsrc=einem t d * f=31\n"
       "src=jungen a a молод f=31\nsrc=Autor n n автор f=31\nsrc=geschrieben v v напис pk=g\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Buch n n книг f=14\nsrc=wurde v v * f=31\nsrc=von d d * c30=2 c32=3\nsrc=einem t d * f=31\n"
       "src=jungen a a молод tc=5 f=31\nsrc=Autor n n автор tc=5 f=31\nsrc=geschrieben v v напис pk=g\n"
       "src=. !! !! .\n"},
      {"vom, and werden after the participle",
       "src=Gesetz n n закон f=14\nsrc=soll v v долж vk=m f=31\nsrc=vom p p от c30=2 c32=3\n"
       "src=Parlament n n парламент f=34\nsrc=verabschiedet v v прин pk=G\nsrc=werden v v * f=00\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Gesetz n n закон f=14\nsrc=soll v v долж vk=m f=31\nsrc=vom d d * c30=2 c32=3\n"
       "src=Parlament n n парламент tc=5 f=34\nsrc=verabschiedet v v прин pk=G\nsrc=werden v v * f=00\n"
       "src=. !! !! .\n"},
      {"sein and the short passive participle",
       "src=Haus n n дом f=14\nsrc=ist v v * f=31\nsrc=von p p от c30=2 c32=3\nsrc=meinem a a мо f=31\n"
       "src=Vater n n отец f=31\nsrc=gebaut s v построен\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Haus n n дом f=14\nsrc=ist v v * f=31\nsrc=von d d * c30=2 c32=3\nsrc=meinem a a мо tc=5 f=31\n"
       "src=Vater n n отец tc=5 f=31\nsrc=gebaut s v построен\nsrc=. !! !! .\n"},
      {"werden and the -ся form Russian gives a passive without a short participle",
       "src=Kinder n n дет f=12\nsrc=werden d d * f=32\nsrc=abgeholt w v забира f=32\nsrc=von p p от c30=2 c32=3\n"
       "src=Eltern n n родител f=32\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Kinder n n дет f=12\nsrc=werden d d * f=32\nsrc=abgeholt w v забира f=32\nsrc=von d d * c30=2 c32=3\n"
       "src=Eltern n n родител tc=5 f=32\nsrc=. !! !! .\n"},
      {"a reflexive verb's future is no passive",
       "src=Er n n он f=11\nsrc=wird v v * f=31\nsrc=trennen w v раздел f=31\nsrc=sich d d \"\"\nsrc=von p p от c30=2 c32=3\n"
       "src=Frau n n жен f=33\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Er n n он f=11\nsrc=wird v v * f=31\nsrc=trennen w v раздел f=31\nsrc=sich d d \"\"\nsrc=von p p от c30=2 c32=3\n"
       "src=Frau n n жен f=33\nsrc=. !! !! .\n"},
      {"a perfect with haben is no passive",
       "src=ich n n я f=11\nsrc=habe v v * f=11\nsrc=von p p от c30=2 c32=3\nsrc=ihm n n него f=31\n"
       "src=gehört v v слыша pk=g\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=ich n n я f=11\nsrc=habe v v * f=11\nsrc=von p p от c30=2 c32=3\nsrc=ihm n n него f=31\n"
       "src=gehört v v слыша pk=g\nsrc=. !! !! .\n"},
      {"a group after the agent is one of its own (vom Parlament mit großer Mehrheit verabschiedet)",
       "src=Gesetz n n закон f=14\nsrc=wurde v v * f=31\nsrc=vom p p от c30=2 c32=3\nsrc=Parlament n n парламент f=34\n"
       "src=mit p p с c30=5 c32=3\nsrc=Mehrheit n n большинств f=33\nsrc=verabschiedet v v принят pk=G\n"
       "src=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Gesetz n n закон f=14\nsrc=wurde v v * f=31\nsrc=vom d d * c30=2 c32=3\n"
       "src=Parlament n n парламент tc=5 f=34\nsrc=mit p p с c30=5 c32=3\nsrc=Mehrheit n n большинств f=33\n"
       "src=verabschiedet v v принят pk=G\nsrc=. !! !! .\n"},
      {"a person's goal after zur: von ihren Eltern zur Schule gebracht",
       "src=Kinder n n дет f=12\nsrc=wurden v v * f=32\nsrc=von p p от c30=2 c32=3\n"
       "src=Eltern sem=o n n родител f=32\nsrc=zur p p в c30=4 c32=3\nsrc=Schule n n школ f=33\n"
       "src=gebracht v v принес pk=g\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Kinder n n дет f=12\nsrc=wurden v v * f=32\nsrc=von d d * c30=2 c32=3\n"
       "src=Eltern sem=o n n родител tc=5 f=32\nsrc=zur p p в c30=4 c32=3\nsrc=Schule n n школ f=33\n"
       "src=gebracht v v принес pk=g\nsrc=. !! !! .\n"},
      {"from one hour to another (von 9 bis 18 Uhr) stays",
       "src=Museum n n музе f=14\nsrc=wird v v * f=31\nsrc=von p p от c30=2 c32=3\nsrc=Montag n n понедельник f=31\n"
       "src=bis p p до c30=2 c32=4\nsrc=Freitag n n пятниц f=41\nsrc=geöffnet v v открыт pk=g\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Museum n n музе f=14\nsrc=wird v v * f=31\nsrc=von p p от c30=2 c32=3\nsrc=Montag n n понедельник f=31\n"
       "src=bis p p до c30=2 c32=4\nsrc=Freitag n n пятниц f=41\nsrc=geöffnet v v открыт pk=g\nsrc=. !! !! .\n"},
      {"from a place to another",
       "src=Brief n n письм f=14\nsrc=wurde v v * f=31\nsrc=von p p из c30=2 c32=3\nsrc=Berlin n n Берлин f=34\n"
       "src=nach p p в c30=4 c32=3\nsrc=Hamburg n n Гамбург f=34\nsrc=gebracht v v принес pk=g\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Brief n n письм f=14\nsrc=wurde v v * f=31\nsrc=von p p из c30=2 c32=3\nsrc=Berlin n n Берлин f=34\n"
       "src=nach p p в c30=4 c32=3\nsrc=Hamburg n n Гамбург f=34\nsrc=gebracht v v принес pk=g\nsrc=. !! !! .\n"},
      {"the passive of another clause does not count",
       "src=Er n n он f=11\nsrc=kam v v приш f=01\nsrc=von p p от c30=2 c32=3\nsrc=Arzt n n врач f=31\n"
       "src=, ** ** ,\nsrc=der 4 4 котор f=11\nsrc=operiert v v оперирова pk=G\nsrc=wurde v v * f=31\nsrc=. !! !! .\n",
       PassiveAgentInInstrumental,
       "src=Er n n он f=11\nsrc=kam v v приш f=01\nsrc=von p p от c30=2 c32=3\nsrc=Arzt n n врач f=31\n"
       "src=, ** ** ,\nsrc=der 4 4 котор f=11\nsrc=operiert v v оперирова pk=G\nsrc=wurde v v * f=31\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
