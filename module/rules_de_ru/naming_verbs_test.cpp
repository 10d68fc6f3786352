/*
 * Tests NameAsZovut on word dumps. The cases cover an animate noun subject, a pronoun subject with
 * two names joined by und, ich with a name, a question with the subject after the verb, a thing
 * that takes the -ся verb, and das, which blocks the step.
 */
#include "module/rules_de_ru/naming_verbs.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using NamingVerbsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The expected dumps show the writes. The verb becomes a fixed word: d d зовут, or звали for the
// past hießen. A pronoun subject is written whole (sie → их, Ich → меня), while a noun subject
// gains tc=4 from the accusative case set. Each name gains tc=1 from the nominative, so Tom's tc=4
// becomes tc=1.
TEST_F(NamingVerbsTest, NameAsZovut) {
  // Stadt lacks the animate sem=o, so the reading whose form is the row's thing verb (называ)
  // moves to the front and Stadt is made nominative. With Das as subject the sentence is left
  // exactly as it was.
  RunEdits({
      {"an animate noun: accusative, зовут, the name nominative (Meine Schwester heißt Maria → Мою сестру зовут Мария)",
       "src=Meine t t * f=13\nsrc=Schwester sem=o n n сестр c30=3 f=13\nsrc=heißt base=heiß v v знач f=31\n"
       "src=Maria sem=o n n Мари c30=3 f=43\nsrc=. !! !! .\n",
       NameAsZovut,
       "src=Meine t t * f=13\nsrc=Schwester sem=o n n сестр c30=3 tc=4 f=13\nsrc=heißt base=heiß d d зовут f=31\n"
       "src=Maria sem=o n n Мари c30=3 tc=1 f=43\nsrc=. !! !! .\n"},
      {"a subject pronoun written whole, the past, two names (sie hießen Anna und Maria → Их звали Анна и Мария)",
       "src=sie n n они f=12\nsrc=hießen base=heiß v v знач f=02\nsrc=Anna sem=o n n Анн c30=3 f=43\n"
       "src=und c c и\nsrc=Maria sem=o n n Мари c30=3 f=43\nsrc=. !! !! .\n",
       NameAsZovut,
       "src=sie d d их f=12\nsrc=hießen base=heiß d d звали f=02\nsrc=Anna sem=o n n Анн c30=3 tc=1 f=43\n"
       "src=und c c и\nsrc=Maria sem=o n n Мари c30=3 tc=1 f=43\nsrc=. !! !! .\n"},
      {"ich, a masculine name: меня зовут, the name nominative (Ich heiße Tom → Меня зовут Том, not Тома)",
       "src=Ich n n я f=11\nsrc=heiße base=heiß v v знач f=11\nsrc=Tom sem=o n n Том c30=1 tc=4 f=11\nsrc=. !! !! .\n",
       NameAsZovut,
       "src=Ich d d меня f=11\nsrc=heiße base=heiß d d зовут f=11\nsrc=Tom sem=o n n Том c30=1 tc=1 f=11\nsrc=. !! !! .\n"},
      {"a question, the subject after the verb (Wie heißt dein Vater? → Как зовут твоего отца?)",
       "src=Wie d d как\nsrc=heißt base=heiß v v знач f=31\nsrc=dein t t * f=11\nsrc=Vater sem=o n n отц c30=1 f=11\n"
       "src=? !! !! ?\n",
       NameAsZovut,
       "src=Wie d d как\nsrc=heißt base=heiß d d зовут f=31\nsrc=dein t t * f=11\nsrc=Vater sem=o n n отц c30=1 tc=4 f=11\n"
       "src=? !! !! ?\n"},
      {"a thing takes the -ся verb, its group nominative (Wie heißt die Stadt? → Как называется город?)",
       "src=Wie d d как\nsrc=heißt base=heiß v v знач f=31 || src=heißt base=heiß v w называ f=31\n"
       "src=die t t * f=43\nsrc=Stadt n n город c30=1 f=43\nsrc=? !! !! ?\n",
       NameAsZovut,
       "src=Wie d d как\nsrc=heißt base=heiß v w называ f=31 || src=heißt base=heiß v v знач f=31\n"
       "src=die t t * f=43\nsrc=Stadt n n город c30=1 tc=1 f=43\nsrc=? !! !! ?\n"},
      {"das is no one named (Das heißt nichts → Это ничего не значит)",
       "src=Das n n это f=14\nsrc=heißt base=heiß v v знач f=31\nsrc=nichts n n ничего f=14\nsrc=. !! !! .\n",
       NameAsZovut,
       "src=Das n n это f=14\nsrc=heißt base=heiß v v знач f=31\nsrc=nichts n n ничего f=14\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
