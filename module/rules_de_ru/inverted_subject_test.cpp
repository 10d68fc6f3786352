/*
 * Tests NounSubjectAfterVerb with RunEdits cases of a name, the input rows of a sentence, the rule
 * and the expected rows. Where the rule acts, the expected rows show the group's noun with one
 * added field. Unless a question word opens the clause, that group is also moved before its verb.
 * The last two cases expect no edit at all.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/inverted_subject.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using InvertedSubjectTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(InvertedSubjectTest, NounSubjectAfterVerb) {
  // The fourth case runs three clauses through one sentence. Maria stands before the first sieht,
  // so that clause stays. In und heute sieht Tom den Mann only Tom moves. In dann kauft Bücher the
  // plural noun does not match the singular verb. In the fifth case kaufte opens its clause after
  // und, in a sentence ending in a full stop, which VerbFirstWithoutSubject rejects.
  RunEdits({
      {"a question that opens with the verb: the name before it, in the nominative",
       "src=Trinkt v v п f=31\nsrc=Tom n n Том f=11,31,41\nsrc=Bier n n пив f=44\nsrc=? !! !! ?\n",
       NounSubjectAfterVerb,
       "src=Tom n n Том tc=1 f=11,31,41\nsrc=Trinkt v v п f=31\nsrc=Bier n n пив f=44\nsrc=? !! !! ?\n"},
      {"after an adverbial, a feminine group the agreement read as accusative",
       "src=Um p p в c30=4\nsrc=acht a a восем f=43\nsrc=Uhr n n час f=43\nsrc=beginnt v v начина f=31,22\n"
       "src=die t d * f=43\nsrc=Schule n n школ f=43\nsrc=. !! !! .\n",
       NounSubjectAfterVerb,
       "src=Um p p в c30=4\nsrc=acht a a восем f=43\nsrc=Uhr n n час f=43\nsrc=die t d * f=43\n"
       "src=Schule n n школ tc=1 f=43\nsrc=beginnt v v начина f=31,22\nsrc=. !! !! .\n"},
      {"a question word keeps the verb before the subject; a pronoun object is passed",
       "src=Was n n что f=14,44\nsrc=gefällt v v нрав f=31\nsrc=dir n n тебе f=31\nsrc=Maria n n Мари f=43\n"
       "src=? !! !! ?\n",
       NounSubjectAfterVerb,
       "src=Was n n что f=14,44\nsrc=gefällt v v нрав f=31\nsrc=dir n n тебе f=31\nsrc=Maria n n Мари tc=1 f=43\n"
       "src=? !! !! ?\n"},
      {"a subject before the verb, a masculine accusative, a plural with a singular verb",
       "src=Maria n n Мари f=13\nsrc=sieht v v вид f=31\nsrc=das t d * f=44\nsrc=Kind n n ребенк f=44\n"
       "src=und c c и\nsrc=heute d d сегодня\nsrc=sieht v v вид f=31\nsrc=Tom n n Том f=11\nsrc=den t d * f=41\n"
       "src=Mann n n мужчин f=41\nsrc=, ** ** ,\nsrc=dann d d потом\nsrc=kauft v v покупа f=31\n"
       "src=Bücher n n книг f=42\nsrc=. !! !! .\n",
       NounSubjectAfterVerb,
       "src=Maria n n Мари f=13\nsrc=sieht v v вид f=31\nsrc=das t d * f=44\nsrc=Kind n n ребенк f=44\n"
       "src=und c c и\nsrc=heute d d сегодня\nsrc=Tom n n Том tc=1 f=11\nsrc=sieht v v вид f=31\n"
       "src=den t d * f=41\nsrc=Mann n n мужчин f=41\nsrc=, ** ** ,\nsrc=dann d d потом\nsrc=kauft v v покупа f=31\n"
       "src=Bücher n n книг f=42\nsrc=. !! !! .\n"},
      {"a verb that opens a statement or follows und has its subject before",
       "src=Tom n n Том f=11\nsrc=kam v v приш f=01\nsrc=und c c и\nsrc=kaufte v v куп f=01\n"
       "src=das t d * f=44\nsrc=Buch n n книг f=44\nsrc=. !! !! .\n",
       NounSubjectAfterVerb,
       "src=Tom n n Том f=11\nsrc=kam v v приш f=01\nsrc=und c c и\nsrc=kaufte v v куп f=01\n"
       "src=das t d * f=44\nsrc=Buch n n книг f=44\nsrc=. !! !! .\n"},
      {"the copula Russian leaves out is no verb for it",
       "src=Ist v v * vk=s f=31\nsrc=Maria n n Мари f=13\nsrc=da d d здесь\nsrc=? !! !! ?\n", NounSubjectAfterVerb,
       "src=Ist v v * vk=s f=31\nsrc=Maria n n Мари f=13\nsrc=da d d здесь\nsrc=? !! !! ?\n"},
  });
}

}  // namespace
}  // namespace mireld
