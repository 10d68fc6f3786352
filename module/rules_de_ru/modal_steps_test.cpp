#include <gtest/gtest.h>

#include "module/rules_de_ru/modal_steps.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ModalStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(ModalStepsTest, ModalAsDolzhen) {
  RunEdits({
      {"sollen after a pronoun, after its не",
       "src=du n n ты f=11\nsrc=nicht d d не\nsrc=sollst base=soll v v долженств vk=m f=21\nsrc=töten v v убива f=00\n"
       "src=. !! !! .\n",
       ModalAsDolzhen,
       "src=du n n ты f=11\nsrc=nicht d d не\nsrc=sollst base=soll d d должен vk=m f=21\nsrc=töten v v убива f=00\nsrc=. !! !! .\n"},
      {"a feminine noun subject, a plural, a past",
       "src=Maria n n Мари c30=3 f=13\nsrc=soll base=soll v v долженств vk=m f=31\nsrc=kommen v v прийти f=00\n"
       "src=und c c и\nsrc=wir n n мы f=12\nsrc=sollen base=soll v v долженств vk=m f=12\nsrc=gehen v v идти f=00\n"
       "src=und c c и\nsrc=sie n n она f=11\nsrc=sollte base=soll v v долженств vk=m f=03\nsrc=bleiben v v остаться f=00\n"
       "src=. !! !! .\n",
       ModalAsDolzhen,
       "src=Maria n n Мари c30=3 f=13\nsrc=soll base=soll d d должна vk=m f=31\nsrc=kommen v v прийти f=00\nsrc=und c c и\n"
       "src=wir n n мы f=12\nsrc=sollen base=soll d d должны vk=m f=12\nsrc=gehen v v идти f=00\nsrc=und c c и\n"
       "src=sie n n она f=11\nsrc=sollte base=soll d d \"должна была\" vk=m f=03\nsrc=bleiben v v остаться f=00\nsrc=. !! !! .\n"},
      {"dürfen with не is не должен, without it stays мочь",
       "src=Sie n n Вы f=12\nsrc=nicht d d не\nsrc=dürfen base=dürf v v мо vk=m f=32\nsrc=rauchen v v курить f=00\n"
       "src=, ** ** ,\nsrc=ich n n я f=11\nsrc=darf base=dürf v v мо vk=m f=11\nsrc=rauchen v v курить f=00\n"
       "src=. !! !! .\n",
       ModalAsDolzhen,
       "src=Sie n n Вы f=12\nsrc=nicht d d не\nsrc=dürfen base=dürf d d должны vk=m f=32\nsrc=rauchen v v курить f=00\n"
       "src=, ** ** ,\nsrc=ich n n я f=11\nsrc=darf base=dürf v v мо vk=m f=11\nsrc=rauchen v v курить f=00\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
