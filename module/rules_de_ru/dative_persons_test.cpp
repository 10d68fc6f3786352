/*
 * Runs DativePersonOfTheVerb on word tables and compares each result with its expected table.
 * Where the rule acts, the uns entry gains the tc field that SetCaseOfWord writes, or has its
 * existing tc replaced by that value.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/dative_persons.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using DativePersonsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(DativePersonsTest, DativePersonOfTheVerb) {
  // The first three cases turn uns dative. After zeigt it changes directly. After Teilen it
  // changes even though uns already carries a tc and a comma, not a noun group, follows it. After
  // Bringen it changes because die Rechnung comes right after it. In the fourth case nach follows
  // uns instead of a noun group, so ThingFollows fails for bringt. The fifth case keeps the uns
  // after fragt, and in the clause after the comma the preposition check skips für uns.
  RunEdits({
      {"a verb of telling: uns is the dative (Er zeigt uns die Stadt)",
       "src=er n n он f=11\nsrc=zeigt base=zeig v v показыва f=31\nsrc=uns n n н k1=ю2 f=32,42\n"
       "src=die t d * f=43\nsrc=Stadt base=Stadt n n город f=43\nsrc=. !! !! .\n",
       DativePersonOfTheVerb,
       "src=er n n он f=11\nsrc=zeigt base=zeig v v показыва f=31\nsrc=uns n n н k1=ю2 tc=3 f=32,42\n"
       "src=die t d * f=43\nsrc=Stadt base=Stadt n n город f=43\nsrc=. !! !! .\n"},
      {"also given the accusative, and with a clause as the thing (Teilen Sie uns mit, ob ...)",
       "src=Teilen base=teil v v сообщ f=42\nsrc=Sie d d * f=12\nsrc=uns n n н k1=ю2 tc=4 f=42\n"
       "src=, !! !! ,\nsrc=ob c c ли\nsrc=. !! !! .\n",
       DativePersonOfTheVerb,
       "src=Teilen base=teil v v сообщ f=42\nsrc=Sie d d * f=12\nsrc=uns n n н k1=ю2 tc=3 f=42\n"
       "src=, !! !! ,\nsrc=ob c c ли\nsrc=. !! !! .\n"},
      {"a verb of bringing before the thing: the dative (Bringen Sie uns die Rechnung)",
       "src=Bringen base=bring v v принес f=42\nsrc=uns n n н k1=ю2 f=32,42\nsrc=die t d * f=43\n"
       "src=Rechnung base=Rechnung n n счет f=43\nsrc=. !! !! .\n",
       DativePersonOfTheVerb,
       "src=Bringen base=bring v v принес f=42\nsrc=uns n n н k1=ю2 tc=3 f=32,42\nsrc=die t d * f=43\n"
       "src=Rechnung base=Rechnung n n счет f=43\nsrc=. !! !! .\n"},
      {"a verb of bringing with a place: the person is brought (Sie bringt uns nach Hause)",
       "src=sie n n она f=13\nsrc=bringt base=bring v v нес f=31\nsrc=uns n n н k1=ю2 f=32,42\n"
       "src=nach p p в c32=3\nsrc=Hause base=Haus n n дом f=34\nsrc=. !! !! .\n",
       DativePersonOfTheVerb,
       "src=sie n n она f=13\nsrc=bringt base=bring v v нес f=31\nsrc=uns n n н k1=ю2 f=32,42\n"
       "src=nach p p в c32=3\nsrc=Hause base=Haus n n дом f=34\nsrc=. !! !! .\n"},
      {"a verb of no such kind, and uns after a preposition, stay (Er fragt uns; für uns)",
       "src=er n n он f=11\nsrc=fragt base=frag v v спрашива f=31\nsrc=uns n n н k1=ю2 f=32,42\n"
       "src=, !! !! ,\nsrc=sagt base=sag v v говор f=31\nsrc=für p p для c32=4\nsrc=uns n n н k1=ю2 f=42\n"
       "src=. !! !! .\n",
       DativePersonOfTheVerb,
       "src=er n n он f=11\nsrc=fragt base=frag v v спрашива f=31\nsrc=uns n n н k1=ю2 f=32,42\n"
       "src=, !! !! ,\nsrc=sagt base=sag v v говор f=31\nsrc=für p p для c32=4\nsrc=uns n n н k1=ю2 f=42\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
