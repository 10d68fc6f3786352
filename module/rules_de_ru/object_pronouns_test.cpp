/*
 * Tests the two steps that give sie, Sie and es the accusative after a subject, using the
 * sentence-case fixture: each case gives an input sentence, the step and the expected sentence.
 * Where the step acts, only the pronoun's f field differs between input and expected text; where
 * it must not act, the expected text repeats the input, so a wrong accusative shows up as a
 * difference.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/object_pronouns.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ObjectPronounsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The changing cases follow the ways SieAfterSubjectIsObject accepts: a finite verb after the
// subject pronoun Ich, where both readings of sie change because the step walks every reading; the
// polite Sie right after du; and a verb after the noun Tom.
TEST_F(ObjectPronounsTest, SieAfterSubjectIsObject) {
  // The unchanged cases show each refusal: an adverb before the verb is no subject, das is among
  // the neuter pronouns left out, a group opened by welch- is an asked object (AskedGroup walks
  // back from Sprachen to Welche), and bin, with base sei, is a copula.
  RunEdits({
      {"after a verb that follows the subject pronoun: both readings",
       "src=Ich base=ich n n я f=11\nsrc=habe base=hab v v име iv=t\n"
       "src=sie base=sie n n она f=13 || src=sie base=sie n n они f=13\nsrc=angerufen base=anruf v v позвон\n"
       "src=. !! !! .\n",
       SieAfterSubjectIsObject,
       "src=Ich base=ich n n я f=11\nsrc=habe base=hab v v име iv=t\n"
       "src=sie base=sie n n она f=43 || src=sie base=sie n n они f=43\nsrc=angerufen base=anruf v v позвон\n"
       "src=. !! !! .\n"},
      {"right after a subject pronoun that follows the verb; the polite Sie",
       "src=Kennst base=kenn v v зна\nsrc=du base=du n n ты f=11\nsrc=Sie base=Sie n n Вы f=12\nsrc=? !! !! ?\n",
       SieAfterSubjectIsObject,
       "src=Kennst base=kenn v v зна\nsrc=du base=du n n ты f=11\nsrc=Sie base=Sie n n Вы f=42\nsrc=? !! !! ?\n"},
      {"after a verb that follows a nominative noun",
       "src=Tom base=Tom n n Том f=11,31,41\nsrc=kennt base=kenn v v зна\nsrc=sie base=sie n n она f=13\n"
       "src=. !! !! .\n",
       SieAfterSubjectIsObject,
       "src=Tom base=Tom n n Том f=11,31,41\nsrc=kennt base=kenn v v зна\nsrc=sie base=sie n n она f=43\n"
       "src=. !! !! .\n"},
      {"after a verb that follows an adverb sie is the subject",
       "src=Heute base=heute d d сегодня\nsrc=kommt base=komm v v прид\nsrc=sie base=sie n n она f=13\n"
       "src=. !! !! .\n",
       SieAfterSubjectIsObject,
       "src=Heute base=heute d d сегодня\nsrc=kommt base=komm v v прид\nsrc=sie base=sie n n она f=13\n"
       "src=. !! !! .\n"},
      {"das before the verb is as often the object",
       "src=Das base=das n n это f=14\nsrc=weiß base=wiss v v зна\nsrc=sie base=sie n n она f=13\nsrc=. !! !! .\n",
       SieAfterSubjectIsObject,
       "src=Das base=das n n это f=14\nsrc=weiß base=wiss v v зна\nsrc=sie base=sie n n она f=13\nsrc=. !! !! .\n"},
      {"a group that asks with welch- is the object",
       "src=Welche base=welch a a как f=12,42\nsrc=Sprachen base=Sprache n n язык f=12,42\n"
       "src=haben base=hab v v име iv=t\nsrc=Sie base=Sie n n Вы f=12\nsrc=? !! !! ?\n",
       SieAfterSubjectIsObject,
       "src=Welche base=welch a a как f=12,42\nsrc=Sprachen base=Sprache n n язык f=12,42\n"
       "src=haben base=hab v v име iv=t\nsrc=Sie base=Sie n n Вы f=12\nsrc=? !! !! ?\n"},
      {"sein takes a second nominative",
       "src=Ich base=ich n n я f=11\nsrc=bin base=sei v v *\nsrc=sie base=sie n n она f=13\nsrc=. !! !! .\n",
       SieAfterSubjectIsObject,
       "src=Ich base=ich n n я f=11\nsrc=bin base=sei v v *\nsrc=sie base=sie n n она f=13\nsrc=. !! !! .\n"},
  });
}

// EsAfterSubjectIsObject accepts more than the sie step: es right after sie or Sie (bevor Sie es
// öffnen), and es after a verb right after und, oder or aber with no comma two words back, that
// verb sharing the subject of the verb before it.
TEST_F(ObjectPronounsTest, EsAfterSubjectIsObject) {
  // Those extra ways are tested on both sides: the und case changes es although Buch before und is
  // no subject, and the comma before aber keeps es unchanged, leaving that clause to the clause
  // steps. IsEs also needs es to have a single reading, as each case here has.
  RunEdits({
      {"after a verb that follows the subject pronoun",
       "src=Ich base=ich n n я f=11\nsrc=habe base=hab v v име\nsrc=es base=es n n оно f=14\n"
       "src=gesehen base=seh v v вид\nsrc=. !! !! .\n",
       EsAfterSubjectIsObject,
       "src=Ich base=ich n n я f=11\nsrc=habe base=hab v v име\nsrc=es base=es n n оно f=44\n"
       "src=gesehen base=seh v v вид\nsrc=. !! !! .\n"},
      {"right after a subject pronoun that follows the verb",
       "src=Kannst base=könn v v мо\nsrc=du base=du n n ты f=11\nsrc=es base=es n n оно f=14\n"
       "src=erklären base=erklär v v объясн\nsrc=? !! !! ?\n",
       EsAfterSubjectIsObject,
       "src=Kannst base=könn v v мо\nsrc=du base=du n n ты f=11\nsrc=es base=es n n оно f=44\n"
       "src=erklären base=erklär v v объясн\nsrc=? !! !! ?\n"},
      {"after a verb that follows an adverb es is the subject",
       "src=Hier base=hier d d здесь\nsrc=riecht base=riech v v пахн\nsrc=es base=es n n оно f=14\n"
       "src=. !! !! .\n",
       EsAfterSubjectIsObject,
       "src=Hier base=hier d d здесь\nsrc=riecht base=riech v v пахн\nsrc=es base=es n n оно f=14\n"
       "src=. !! !! .\n"},
      {"after a copula es is its second nominative",
       "src=Tom base=Tom n n Том f=11\nsrc=ist base=sei v v *\nsrc=es base=es n n оно f=14\n"
       "src=. !! !! .\n",
       EsAfterSubjectIsObject,
       "src=Tom base=Tom n n Том f=11\nsrc=ist base=sei v v *\nsrc=es base=es n n оно f=14\n"
       "src=. !! !! .\n"},
      {"right after sie or Sie: of two pronouns the nominative comes first (bevor Sie es öffnen)",
       "src=bevor base=bevor c c прежде\nsrc=Sie base=Sie n n Вы f=12\nsrc=es base=es n n оно f=14\n"
       "src=öffnen base=öffn v v открыва\nsrc=. !! !! .\n",
       EsAfterSubjectIsObject,
       "src=bevor base=bevor c c прежде\nsrc=Sie base=Sie n n Вы f=12\nsrc=es base=es n n оно f=44\n"
       "src=öffnen base=öffn v v открыва\nsrc=. !! !! .\n"},
      {"after a verb right after und, which shares the subject before it (und öffnete es)",
       "src=Buch base=Buch n n книг f=44\nsrc=und base=und c c и\nsrc=öffnete base=öffn v v открыва\n"
       "src=es base=es n n оно f=14\nsrc=. !! !! .\n",
       EsAfterSubjectIsObject,
       "src=Buch base=Buch n n книг f=44\nsrc=und base=und c c и\nsrc=öffnete base=öffn v v открыва\n"
       "src=es base=es n n оно f=44\nsrc=. !! !! .\n"},
      {"a comma before aber: the clause steps look for its subject",
       "src=Buch base=Buch n n книг f=44\nsrc=, ** ** ,\nsrc=aber base=aber c c но\n"
       "src=vergaß base=vergess v v забы\nsrc=es base=es n n оно f=14\nsrc=. !! !! .\n",
       EsAfterSubjectIsObject,
       "src=Buch base=Buch n n книг f=44\nsrc=, ** ** ,\nsrc=aber base=aber c c но\n"
       "src=vergaß base=vergess v v забы\nsrc=es base=es n n оно f=14\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
