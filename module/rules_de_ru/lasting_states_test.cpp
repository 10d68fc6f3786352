/*
 * Tests StateAfterBleiben with RunEdits cases of a name, the input rows, the rule and the expected
 * rows. Where the rule acts, the participle's row changes class and gains one feature pair whose
 * gender comes from the subject. The last two cases have no participle in bleiben's clause and
 * expect no edit.
 */
#include "module/rules_de_ru/lasting_states.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using LastingStatesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(LastingStatesTest, StateAfterBleiben) {
  // In the first case geschlossen has two readings joined by ||, and KeepPerfectiveReadings
  // deletes all but the perfective one. The second case takes the plural from the verb's own first
  // pair, past the group am Sonntag. In the third, Montag before bleibt is not taken as the
  // subject, so the noun after the verb gives the gender. In the fifth, the comma ends
  // ParticipleAfter's search before gegangen.
  RunEdits({
      {"the perfective's short participle in the Russian noun's gender (Das Museum bleibt geschlossen)",
       "src=Museum n n музе c30=1 f=14\nsrc=bleibt base=bleib v w оста f=31\n"
       "src=geschlossen base=schließ v v закрыва c30=0 pk=g || src=geschlossen base=schließ v v закр c30=3 pk=g\n"
       "src=. !! !! .\n",
       StateAfterBleiben,
       "src=Museum n n музе c30=1 f=14\nsrc=bleibt base=bleib v w оста f=31\n"
       "src=geschlossen base=schließ s v закр c30=3 pk=g f=31\nsrc=. !! !! .\n"},
      {"a plural verb, a group between (Die Geschäfte bleiben am Sonntag geschlossen)",
       "src=Geschäfte n n магазин c30=1 f=12\nsrc=bleiben base=bleib v w оста f=32\nsrc=am p p в c32=4\n"
       "src=Sonntag n n воскресень f=41\nsrc=geschlossen base=schließ v v закр c30=3 pk=g\nsrc=. !! !! .\n",
       StateAfterBleiben,
       "src=Geschäfte n n магазин c30=1 f=12\nsrc=bleiben base=bleib v w оста f=32\nsrc=am p p в c32=4\n"
       "src=Sonntag n n воскресень f=41\nsrc=geschlossen base=schließ s v закр c30=3 pk=g f=32\nsrc=. !! !! .\n"},
      {"the subject after the verb (Am Montag bleibt die Straße gesperrt)",
       "src=Am p p в c32=4\nsrc=Montag n n понедельник f=41\nsrc=bleibt base=bleib v w оста f=31\n"
       "src=die t d * f=13\nsrc=Straße n n улиц c30=3 f=13\nsrc=gesperrt base=sperr v v закр c30=3 pk=g\n"
       "src=. !! !! .\n",
       StateAfterBleiben,
       "src=Am p p в c32=4\nsrc=Montag n n понедельник f=41\nsrc=bleibt base=bleib v w оста f=31\n"
       "src=die t d * f=13\nsrc=Straße n n улиц c30=3 f=13\nsrc=gesperrt base=sperr s v закр c30=3 pk=g f=33\n"
       "src=. !! !! .\n"},
      {"no participle: Er bleibt zu Hause stays",
       "src=er n n он f=11\nsrc=bleibt base=bleib v w оста f=31\nsrc=zu p p в c32=3\nsrc=Hause n n дом f=34\n"
       "src=. !! !! .\n",
       StateAfterBleiben,
       "src=er n n он f=11\nsrc=bleibt base=bleib v w оста f=31\nsrc=zu p p в c32=3\nsrc=Hause n n дом f=34\n"
       "src=. !! !! .\n"},
      {"a participle of the next clause is not bleiben's (Er blieb, bis sie gegangen war)",
       "src=er n n он f=11\nsrc=blieb base=bleib v w оста f=01\nsrc=, ** ** ,\nsrc=bis c c пока\n"
       "src=sie n n она f=13\nsrc=gegangen base=geh v v ушл c30=3 pk=g\nsrc=. !! !! .\n",
       StateAfterBleiben,
       "src=er n n он f=11\nsrc=blieb base=bleib v w оста f=01\nsrc=, ** ** ,\nsrc=bis c c пока\n"
       "src=sie n n она f=13\nsrc=gegangen base=geh v v ушл c30=3 pk=g\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
