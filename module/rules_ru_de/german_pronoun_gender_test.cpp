/*
 * Tests PronounOfGermanGender on short sentences. A third-person pronoun that stands for a
 * lifeless noun takes the German noun's gender, so кнопку, den Knopf, turns её into ihn. An
 * animal, a plural noun, a relative clause between, or a subject pronoun that names a person
 * leaves the pronoun as it is. Further cases show the order rules: a second object pronoun follows
 * the first, and an object pronoun passes a subject one.
 */
#include "module/rules_ru_de/german_pronoun_gender.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Adds nothing to testkit::ContextCaseTest, which supplies RunGermanText.
class GermanPronounGenderTest : public testkit::ContextCaseTest {};

// Trace of the first case: ее has the German form sie and a non-nominative Russian source, so its
// case is the accusative. The nearest agreeing singular noun is кнопку with the masculine Knopf,
// and the masculine accusative is ihn. In the last case Tür is feminine in both languages, so sie
// is already right and nothing is stored.
TEST_F(GermanPronounGenderTest, PronounOfGermanGender) {
  // RunGermanText gets the pass itself and a list of name, sentence description and expected
  // German text.
  RunGermanText(PronounOfGermanGender, {
      {"a feminine noun German says masculine: ihn",
       "src=нажмите v v \"drücken Sie\" f=42\nsrc=на p p auf\nsrc=кнопку n n \"den Knopf\" c30=1 c32=3 f=43\n"
       "src=и c c und\nsrc=держите v v \"halten Sie\" f=42\nsrc=ее n n sie c30=3 c32=3 f=40\nsrc=. . . .\n",
       "drücken Sie auf den Knopf und halten Sie ihn ."},
      {"neuter in German: es",
       "src=я n n ich c30=1 c32=1\nsrc=купил v v kaufte f=01\nsrc=книгу n n \"das Buch\" c30=4 c32=3 f=43\n"
       "src=и c c und\nsrc=прочитал v v las f=01\nsrc=ее n n sie c30=3 c32=3 f=40\nsrc=. . . .\n",
       "ich kaufte das Buch und las es ."},
      {"a subject pronoun, and the dative after a preposition",
       "src=мы n n wir\nsrc=купили v v kauften f=02\nsrc=лодку n n \"das Boot\" c30=4 c32=3 f=43\nsrc=, , , ,\n"
       "src=но c c aber\nsrc=она n n sie c30=3 c32=3 f=00\nsrc=сломалась w w zerbrach f=03\nsrc=. . . .\n",
       "wir kauften das Boot , aber es zerbrach ."},
      {"его of a neuter Russian noun, masculine in German",
       "src=я n n ich c30=1 c32=1\nsrc=получил v v erhielt f=01\nsrc=письмо n n \"den Brief\" c30=1 c32=4 f=44\n"
       "src=и c c und\nsrc=ответил v v antwortete f=01\nsrc=на p p auf\nsrc=него n n ihn c30=1 c32=1 f=40\n"
       "src=. . . .\n",
       "ich erhielt den Brief und antwortete auf ihn ."},
      {"an object pronoun passes the subject pronoun of a person",
       "src=мама sem=о n n \"die Mama\" c30=3 c32=3 f=13\nsrc=купила v v kaufte f=03\n"
       "src=книгу n n \"das Buch\" c30=4 c32=3 f=43\nsrc=, , , ,\nsrc=и c c und\nsrc=она n n sie c30=3 c32=3 f=00\n"
       "src=ее n n sie c30=3 c32=3 f=40\nsrc=прочитала v v las f=03\nsrc=. . . .\n",
       "die Mama kaufte das Buch , und sie es las ."},
      {"a second object pronoun follows the first",
       "src=возьми v v nimm f=41\nsrc=книгу n n \"das Buch\" c30=4 c32=3 f=43\nsrc=, , , ,\nsrc=открой v v öffne f=41\n"
       "src=ее n n sie c30=3 c32=3 f=40\nsrc=и c c und\nsrc=положи v v leg f=41\nsrc=ее n n sie c30=3 c32=3 f=40\n"
       "src=. . . .\n",
       "nimm das Buch , öffne es und leg es ."},
      {"an animal keeps the Russian gender",
       "src=я n n ich c30=1 c32=1\nsrc=увидел v v sah f=01\nsrc=собаку sem=о n n \"den Hund\" c30=1 c32=3 f=43\n"
       "src=и c c und\nsrc=позвал v v rief f=01\nsrc=ее n n sie c30=3 c32=3 f=40\nsrc=. . . .\n",
       "ich sah den Hund und rief sie ."},
      {"a subject pronoun after an object pronoun of its gender is a person",
       "src=я n n ich c30=1 c32=1\nsrc=дал v v gab f=01\nsrc=ей n n ihr c30=3 c32=3 f=30\n"
       "src=книгу n n \"das Buch\" c30=4 c32=3 f=43\nsrc=, , , ,\nsrc=и c c und\nsrc=она n n sie c30=3 c32=3 f=00\n"
       "src=ушла v v ging f=03\nsrc=. . . .\n",
       "ich gab ihr das Buch , und sie ging ."},
      {"a relative clause between: the pronoun is its subject",
       "src=книга n n \"das Buch\" c30=4 c32=3 f=13\nsrc=, , , ,\nsrc=которую base=котор 4 4 das f=43\n"
       "src=она n n sie c30=3 c32=3 f=00\nsrc=читает v v liest f=31\nsrc=. . . .\n",
       "das Buch , das sie liest ."},
      {"a plural noun is no antecedent of её",
       "src=я n n ich c30=1 c32=1\nsrc=взял v v nahm f=01\nsrc=книги n n \"die Bücher\" c30=4 c32=3 f=42\n"
       "src=и c c und\nsrc=дал v v gab f=01\nsrc=ей n n ihr c30=3 c32=3 f=30\nsrc=. . . .\n",
       "ich nahm die Bücher und gab ihr ."},
      {"the same gender in German: nothing changes",
       "src=я n n ich c30=1 c32=1\nsrc=открыл v v öffnete f=01\nsrc=дверь n n \"die Tür\" c30=3 c32=3 f=43\n"
       "src=и c c und\nsrc=закрыл v v schloss f=01\nsrc=ее n n sie c30=3 c32=3 f=40\nsrc=. . . .\n",
       "ich öffnete die Tür und schloss sie ."},
  });
}

}  // namespace
}  // namespace mireld
