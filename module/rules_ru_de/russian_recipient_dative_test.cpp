/*
 * Runs RecipientDativeAfterGiving over six Russian-to-German sentences. Each is given as input and
 * expected output in the testkit's format, one word per line. The cases cover a giving verb before
 * им and a verb with only a dative object. They also cover им opening the sentence with its verb
 * after it, a clause with no such verb, the verb in another clause, and another pronoun, ей.
 */
#include "module/rules_ru_de/russian_recipient_dative.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The fixture adds nothing to ContextCaseTest; RunPass comes from it.
class RussianRecipientDativeTest : public testkit::ContextCaseTest {};

// им comes with two pairs: the instrumental of он (51) and the dative of они
// (32).
TEST_F(RussianRecipientDativeTest, RecipientDativeAfterGiving) {
  // Where the rule fires, only им's f= list changes, from 51,32 to 32. Where both pairs stay, the
  // expected output equals the input line for line. The last case shows the rule looks only at им:
  // ей keeps 33,53 even right after дал.
  RunPass(
      {
          {"a verb of giving before it: the dative plural",
           "src=я n n ich\nsrc=дал base=да v v geb f=01\nsrc=им n n er f=51,32\nsrc=книгу n n Buch f=43\n. . .\n",
           "src=я n n ich\nsrc=дал base=да v v geb f=01\nsrc=им n n er f=32\nsrc=книгу n n Buch f=43\n. . .\n"},
          {"a verb whose only object is the dative person",
           "src=мы n n wir\nsrc=помогаем base=помога v v helf f=12\nsrc=им n n er f=51,32\n. . .\n",
           "src=мы n n wir\nsrc=помогаем base=помога v v helf f=12\nsrc=им n n er f=32\n. . .\n"},
          {"first in the sentence, the verb after it",
           "cap=1 src=Им n n er f=51,32\nsrc=показали base=пока v v zeig f=02\nsrc=дорогу n n Weg f=43\n. . .\n",
           "cap=1 src=Им n n er f=32\nsrc=показали base=пока v v zeig f=02\nsrc=дорогу n n Weg f=43\n. . .\n"},
          {"no such verb: both stay",
           "src=он n n er\nsrc=гордится base=горд w w stolz f=31\nsrc=им n n er f=51,32\n. . .\n",
           "src=он n n er\nsrc=гордится base=горд w w stolz f=31\nsrc=им n n er f=51,32\n. . .\n"},
          {"the verb of giving in another clause: both stay",
           "src=я n n ich\nsrc=дал base=да v v geb f=01\nsrc=, , , ,\nsrc=он n n er\n"
           "src=доволен base=довол a a zufrieden f=11\nsrc=им n n er f=51,32\n. . .\n",
           "src=я n n ich\nsrc=дал base=да v v geb f=01\nsrc=, , , ,\nsrc=он n n er\n"
           "src=доволен base=довол a a zufrieden f=11\nsrc=им n n er f=51,32\n. . .\n"},
          {"another pronoun after a verb of giving keeps its pairs",
           "src=дал base=да v v geb f=01\nsrc=ей n n sie f=33,53\n. . .\n",
           "src=дал base=да v v geb f=01\nsrc=ей n n sie f=33,53\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &RecipientDativeAfterGiving);
}

}  // namespace
}  // namespace mireld
