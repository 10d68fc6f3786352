/*
 * Runs KoennteAsMogBy on small word tables. Rows of könnte forms that the step accepts gain wc=k
 * in the expected table. When the polite Sie asks a question, the form also gains не and Sie moves
 * after the verb. Plain konnte and a clause that wenn opens stay as they came.
 */
#include "module/rules_de_ru/conditional_modals.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ConditionalModalsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The favour case needs both conditions: the last row is ?, and Sie stands right before the verb
// (AddresseeOf finds v - 1). Only then does the verb's form get не and the move happen. The same
// words ending in a full stop are only marked. In the если бы case the clause starts right after
// the comma, and that word is the condition word, so InCondition holds.
TEST_F(ConditionalModalsTest, KoennteAsMogBy) {
  RunEdits({
      {"könnte's past takes бы (Ich könnte dir helfen → Я мог бы тебе помочь)",
       "src=ich n n я f=11\nsrc=könnte base=könn v v мо f=01\nsrc=dir n n тебе f=31\nsrc=helfen v v помоч\n"
       "src=. !! !! .\n",
       KoennteAsMogBy,
       "src=ich n n я f=11\nsrc=könnte base=könn wc=k v v мо f=01\nsrc=dir n n тебе f=31\nsrc=helfen v v помоч\n"
       "src=. !! !! .\n"},
      {"könnten in the plural too; asked of the polite Sie, a favour: не and the verb first (Könnten Sie mir helfen? → Не могли бы Вы ...)",
       "src=Sie n n Вы f=12\nsrc=Könnten base=könn v v мо f=02\nsrc=mir n n мне f=31\nsrc=helfen v v помоч\n"
       "src=? !! !! ?\n",
       KoennteAsMogBy,
       "src=Könnten base=könn wc=k v v \"не мо\" f=02\nsrc=Sie n n Вы f=12\nsrc=mir n n мне f=31\n"
       "src=helfen v v помоч\nsrc=? !! !! ?\n"},
      {"a statement asks no favour (Sie könnten mir helfen.)",
       "src=Sie n n Вы f=12\nsrc=könnten base=könn v v мо f=02\nsrc=mir n n мне f=31\nsrc=helfen v v помоч\n"
       "src=. !! !! .\n",
       KoennteAsMogBy,
       "src=Sie n n Вы f=12\nsrc=könnten base=könn wc=k v v мо f=02\nsrc=mir n n мне f=31\nsrc=helfen v v помоч\n"
       "src=. !! !! .\n"},
      {"in a clause wenn opens если бы says it (wenn du kommen könntest)",
       "src=wenn c c если\nsrc=du n n ты f=11\nsrc=könntest base=könn v v мо f=01\nsrc=kommen v v прийт\n"
       "src=. !! !! .\n",
       KoennteAsMogBy,
       "src=wenn c c если\nsrc=du n n ты f=11\nsrc=könntest base=könn v v мо f=01\nsrc=kommen v v прийт\n"
       "src=. !! !! .\n"},
      {"... also where если бы has taken wenn's place (..., wenn wir uns treffen könnten)",
       "src=, ** ** ,\nsrc=wenn d d \"если бы\"\nsrc=wir n n мы f=12\nsrc=könnten base=könn v v мо f=02\n"
       "src=treffen v v встретит\nsrc=. !! !! .\n",
       KoennteAsMogBy,
       "src=, ** ** ,\nsrc=wenn d d \"если бы\"\nsrc=wir n n мы f=12\nsrc=könnten base=könn v v мо f=02\n"
       "src=treffen v v встретит\nsrc=. !! !! .\n"},
      {"konnte, the plain past, stays (Ich konnte nicht kommen)",
       "src=ich n n я f=11\nsrc=konnte base=könn v v мо f=01\nsrc=kommen v v прийт\nsrc=. !! !! .\n",
       KoennteAsMogBy,
       "src=ich n n я f=11\nsrc=konnte base=könn v v мо f=01\nsrc=kommen v v прийт\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
