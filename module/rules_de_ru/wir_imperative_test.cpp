/*
 * Checks the two wir-imperative passes. MarkWirImperative tags the verb of a sentence like Trinken
 * wir! with wc=i, and WirImperative, run afterwards, writes давайте and settles the verb's person.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/wir_imperative.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using WirImperativeTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(WirImperativeTest, MarkWirImperative) {
  // After marking, wc=i appears on every reading of the verb. In the full-stop case Machen still
  // has its capital, so UndoMovedWir puts wir back after it before the check. With lowercase
  // machen nothing moves, word 1 stays wir, and no verb is found. A sentence ending in ? fails the
  // end-mark check.
  RunEdits({
      {"every reading of the verb before wir is marked",
       "cap=1 src=Trinken v v п c30=0 f=12 || src=Trinken v v вып c30=3 f=12\nsrc=wir n n мы f=12\n"
       "src=etwas n d что-то f=44\nsrc=! !! !! !\n",
       MarkWirImperative,
       "cap=1 src=Trinken wc=i v v п c30=0 f=12 || src=Trinken wc=i v v вып c30=3 f=12\nsrc=wir n n мы f=12\n"
       "src=etwas n d что-то f=44\nsrc=! !! !! !\n"},
      {"with a full stop, wir that the clause passes put first goes back after the verb",
       "src=wir n n мы f=12\nsrc=Machen v v дела c30=0 f=12\nsrc=Pause n n пауз f=43\nsrc=. !! !! .\n",
       MarkWirImperative,
       "src=Machen wc=i v v дела c30=0 f=12\nsrc=wir n n мы f=12\nsrc=Pause n n пауз f=43\nsrc=. !! !! .\n"},
      {"a statement and a question are no imperative",
       "src=wir n n мы f=12\nsrc=machen v v дела c30=0 f=12\nsrc=Pause n n пауз f=43\nsrc=. !! !! .\n",
       MarkWirImperative,
       "src=wir n n мы f=12\nsrc=machen v v дела c30=0 f=12\nsrc=Pause n n пауз f=43\nsrc=. !! !! .\n"},
      {"a question is no imperative",
       "src=Gehen v v ид f=12\nsrc=wir n n мы f=12\nsrc=heim d d домой\nsrc=? !! !! ?\n", MarkWirImperative,
       "src=Gehen v v ид f=12\nsrc=wir n n мы f=12\nsrc=heim d d домой\nsrc=? !! !! ?\n"},
  });
}

TEST_F(WirImperativeTest, WirImperative) {
  // The input carries wc=i as MarkWirImperative leaves it, and the step clears it, rewrites wir as
  // давайте and moves it before the verb. The imperfective игра goes from f=12 to f=00 and the
  // perfective keeps f=12. An unmarked verb is left as it was.
  RunEdits({
      {"a perfective verb keeps its first person plural",
       "src=Trinken wc=i v v вып c30=3 f=12\nsrc=wir n n мы f=12\nsrc=etwas n d что-то f=44\nsrc=! !! !! !\n",
       WirImperative,
       "src=wir d d давайте f=12\nsrc=Trinken v v вып c30=3 f=12\nsrc=etwas n d что-то f=44\nsrc=! !! !! !\n"},
      {"an imperfective one is the infinitive",
       "src=Spielen wc=i v v игра c30=0 f=12\nsrc=wir n n мы f=12\nsrc=! !! !! !\n", WirImperative,
       "src=wir d d давайте f=12\nsrc=Spielen v v игра c30=0 f=00\nsrc=! !! !! !\n"},
      {"a verb the word rules did not mark is left alone",
       "src=Gehen v v ид f=12\nsrc=wir n n мы f=12\nsrc=! !! !! !\n", WirImperative,
       "src=Gehen v v ид f=12\nsrc=wir n n мы f=12\nsrc=! !! !! !\n"},
  });
}

}  // namespace
}  // namespace mireld
