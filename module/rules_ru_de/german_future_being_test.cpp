#include "module/rules_ru_de/german_future_being.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanFutureBeingTest : public testkit::ContextCaseTest {};

TEST_F(GermanFutureBeingTest, SeinAfterFutureBe) {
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

}  // namespace
}  // namespace mireld
