/*
 * Tests the three werden-to-sein steps, each over its own table. A table row holds a case name, a
 * sentence given one word per line, and the German expected after that one step alone. The
 * expected texts keep the input's word order, so several read in Russian order. A replaced form
 * stays where werden stood, and only SeinAfterFutureBe adds a word.
 */
#include "module/rules_ru_de/german_future_being.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanFutureBeingTest : public testkit::ContextCaseTest {};

TEST_F(GermanFutureBeingTest, SeinAfterFutureBe) {
  // sein is inserted before the clause's closing comma or full stop. An infinitive in the clause
  // makes NominativeNounAfter fail, because it finds a second verb. An adverb with no nominative
  // noun after werde leaves the sentence unchanged.
  RunGermanText(SeinAfterFutureBe, {
      {"what there will be: sein at the clause end",
       "src=завтра d d morgen\nsrc=будет v v wird f=31\nsrc=концерт n n \"das Konzert\" f=11\nsrc=. . . .\n",
       "morgen wird das Konzert sein ."},
      {"what someone will be, before a comma",
       "src=она n n sie f=13\nsrc=будет v v wird f=31\nsrc=учителем n n Lehrer f=11\nsrc=, , , ,\n"
       "src=а c c und\nsrc=он n n er f=11\nsrc=. . . .\n",
       "sie wird Lehrer sein , und er ."},
      {"an infinitive in the clause: the future's werden",
       "src=я n n ich f=11\nsrc=буду v v werde f=11\nsrc=читать v v lesen f=00\nsrc=книгу n n \"das Buch\" f=43\nsrc=. . . .\n",
       "ich werde lesen das Buch ."},
      {"no noun after it: nothing", "src=я n n ich f=11\nsrc=буду v v werde f=11\nsrc=дома d d daheim\nsrc=. . . .\n",
       "ich werde daheim ."},
  });
}

TEST_F(GermanFutureBeingTest, PresentOfSeinAfterWenn) {
  // Wenn keeps its capital in the input yet still matches, since the clause opener is compared in
  // its plain form. Each of these leaves the future form in place: es before wird, no subject
  // before it, an infinitive after it, or dass as the opener.
  RunGermanText(PresentOfSeinAfterWenn, {
      {"after wenn, with its capital: the present of sein",
       "cap=1 src=Когда 2 2 Wenn\nsrc=ты n n du f=11\nsrc=будешь v v wirst f=21\nsrc=дома d d daheim\nsrc=, , , ,\n"
       "src=позвони v v ruf f=41\nsrc=. . . .\n",
       "Wenn du bist daheim , ruf ."},
      {"after falls, the plural",
       "src=если 2 2 falls\nsrc=мы n n wir f=12\nsrc=будем v v werden f=12\nsrc=свободны a a frei\nsrc=. . . .\n",
       "falls wir sind frei ."},
      {"an infinitive after it: the future stays",
       "src=если 2 2 wenn\nsrc=ты n n du f=11\nsrc=будешь v v wirst f=21\nsrc=работать v v arbeiten f=00\nsrc=. . . .\n",
       "wenn du wirst arbeiten ."},
      {"the es of an impersonal predicate says becoming: wird stays",
       "src=когда 2 2 wenn\nsrc= n n es f=14\nsrc=будет v v wird f=31\nsrc=холодно d d kalt\nsrc=. . . .\n",
       "wenn es wird kalt ."},
      {"what there will be after it: wird stays",
       "src=если 2 2 wenn\nsrc=будет v v wird f=31\nsrc=дождь n n \"der Regen\" f=11\nsrc=. . . .\n",
       "wenn wird der Regen ."},
      {"after dass: the future stays",
       "src=что 2 2 dass\nsrc=он n n er f=11\nsrc=будет v v wird f=31\nsrc=дома d d daheim\nsrc=. . . .\n",
       "dass er wird daheim ."},
  });
}

TEST_F(GermanFutureBeingTest, SeinAfterFuturePredicateAdjective) {
  // Only the rows whose adjective carries wc=s are named as stripped short forms, and only those
  // rows gain sein. Three others stay unchanged: the passive participle, whose base доставленн
  // ends as a listed participle base; the adjective with an infinitive after it; and стал, which
  // does not begin with буд.
  RunGermanText(SeinAfterFuturePredicateAdjective, {
      {"a stripped short form: sein goes with it",
       "src=я n n ich f=11\nsrc=буду v v werde f=11\nsrc=за p p für\nsrc=помощь n n \"die Hilfe\" f=43\n"
       "wc=s src=благодарен a a dankbar\nsrc=. . . .\n",
       "ich werde für die Hilfe dankbar sein ."},
      {"in a subordinate clause, before the comma",
       "src=если 2 2 wenn\nsrc=мы n n wir f=12\nsrc=будем v v werden f=12\nwc=s src=свободны a a frei\n"
       "src=, , , ,\nsrc=позвоним v v anrufen f=12\nsrc=. . . .\n",
       "wenn wir werden frei sein , anrufen ."},
      {"a short passive participle: the passive's werden alone",
       "src=заказ n n \"die Bestellung\" f=11\nsrc=будет v v wird f=31\n"
       "wc=s src=доставлен base=доставленн a a geliefert\nsrc=. . . .\n",
       "die Bestellung wird geliefert ."},
      {"an adjective no copula step stripped: nothing",
       "src=будет v v wird f=31\nsrc=интересный a a interessant\nsrc=. . . .\n", "wird interessant ."},
      {"an infinitive the adjective governs: not yet",
       "src=мы n n wir f=12\nsrc=будем v v werden f=12\nwc=s src=рады a a froh\nsrc=помочь v v helfen f=00\n"
       "src=. . . .\n",
       "wir werden froh helfen ."},
      {"the werden of a past form: nothing",
       "src=он n n er f=11\nsrc=стал v v wurde f=01\nwc=s src=богат a a reich\nsrc=. . . .\n",
       "er wurde reich ."},
  });
}

}  // namespace
}  // namespace mireld
