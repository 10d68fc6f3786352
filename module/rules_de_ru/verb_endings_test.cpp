/*
 * Table tests for the verb-ending resolvers, run through VerbGroupTest::Run. Each row gives a
 * name, the input sentence with one word per line and readings split by ||, the slot of the verb,
 * the search direction 'l' or 'r', and the sentence expected afterwards. On the verb, f= lists the
 * pairs written by Add and Append as a person digit followed by a gender or number digit. For
 * example, AllGenders yields f=01,03,04, Person::Third with Number::Singular is 31, and
 * Person::None with Number::None, the infinitive, is 00.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/verb_group_cases_test.h"

namespace mireld {
namespace {

// Adds a final word whose source is a full stop. Rows that search rightwards to the edge of the
// sentence end with it.
#define END "src=. \\0 \\0 .\n"

// These forms take no suffix rule. The expectations show the following: würde gains wc=k and wurde
// does not. sind writes both plurals, 12 and 32. A capitalised Ist gets a pair as the first word
// but none inside the sentence. An ambiguous sie before kam keeps its feminine reading, and kam
// gets 03. A modal after feminine sie gets 33 whatever its k1 key, and after das Kind it gets 31.
TEST_F(VerbGroupTest, FormsWithoutEnding) {
  // Where a row has trailing numbers, a first value of 1 goes with the names that expect a retry.
  // Rows ending 0, 1, 1 or 0, 2, 1 have a given subject at word 1 or 2. Those subjects carry tc=1
  // where the resolver marked them nominative. The zuzumachen row returns before marking, so Tür
  // stays without tc=1.
  Run({
      {"bin", "src=ich n n я\nsrc=bin v v быть vk=s\n", 2, 'l', "src=ich n n я\nsrc=bin v v быть vk=s f=11\n"},
      {"würde is conditional", "src=ich n n я\nsrc=würde v v x vk=w\n", 2, 'l',
       "src=ich n n я\nsrc=würde wc=k v v x vk=w f=01\n"},
      {"wurde is not", "src=ich n n я\nsrc=wurde v v x vk=w\n", 2, 'l', "src=ich n n я\nsrc=wurde v v x vk=w f=01\n"},
      {"sind: both plurals, no search", "src=sie n n они\nsrc=sind v v x vk=s\n", 2, 'l',
       "src=sie n n они\nsrc=sind v v x vk=s f=12,32\n"},
      {"an auxiliary opening a question is found in lower case", "src=Ist v v x vk=s\nsrc=er n n он\n" END, 1, 'r',
       "src=Ist v v x vk=s f=31\nsrc=er n n он\n" END},
      {"a capitalised auxiliary inside the sentence is no form", "src=er n n он\nsrc=Ist v v x vk=s\n" END, 2, 'l',
       "src=er n n он\nsrc=Ist v v x vk=s\n" END},
      {"strong past after er", "src=er n n он\nsrc=kam abl=2 v v x\n", 2, 'l', "src=er n n он\nsrc=kam abl=2 v v x f=01\n"},
      {"strong past after an ambiguous sie", "src=sie n n они c32=2 k1=a || src=sie n n она c32=3\nsrc=kam abl=2 v v x\n",
       2, 'l', "src=sie n n она c30=3 c32=3\nsrc=kam abl=2 v v x f=03\n"},
      {"weiß: wissen's present, as a modal's", "src=er n n он\nsrc=weiß base=wiss v v x\n", 2, 'l',
       "src=er n n он\nsrc=weiß base=wiss v v x f=31\n"},
      {"weiß after a noun", "src=Tom n n Том c32=1 f=11\nsrc=weiß base=wiss v v x\n", 2, 'l',
       "src=Tom n n Том c32=1 f=11\nsrc=weiß base=wiss v v x f=31\n"},
      {"strong past after es", "src=es n n оно\nsrc=kam abl=2 v v x\n", 2, 'l', "src=es n n оно\nsrc=kam abl=2 v v x f=04\n"},
      {"strong past after a feminine noun", "src=die t t \\0\nsrc=Frau n n женщина c32=3 f=13\nsrc=kam abl=2 v v x\n", 3,
       'l', "src=die t t \\0\nsrc=Frau n n женщина c32=3 f=13\nsrc=kam abl=2 v v x f=03\n"},
      {"modal after sie with a feminine key", "src=sie n n она c32=3\nsrc=muss v v должна vk=m k1=е3\n", 2, 'l',
       "src=sie n n она c32=3\nsrc=muss v v должна vk=m k1=е3 f=33\n"},
      {"должен after sie: the feminine, whatever the key (müssen: долж, к1)",
       "src=sie n n она c32=3\nsrc=muss v s долж vk=m k1=к1\n", 2, 'l',
       "src=sie n n она c32=3\nsrc=muss v s долж vk=m k1=к1 f=33\n"},
      {"a modal after its noun: the Russian noun's gender (das Kind: ребенок, должен)",
       "src=Kind n n ребенок c30=1 c32=4 f=14\nsrc=muss v s долж vk=m k1=к1\n", 2, 'l',
       "src=Kind n n ребенок c30=1 c32=4 tc=1 f=14\nsrc=muss v s долж vk=m k1=к1 f=31\n", 0, 1, 1},
      {"modal after sie behind damit", "src=damit 2 2 чтобы\nsrc=sie n n она c32=3\nsrc=muss v v должна vk=m k1=е3\n", 3,
       'l', "src=damit 2 2 чтобы\nsrc=sie n n она c32=3\nsrc=muss v v должна vk=m k1=е3 f=03\n", 0, 0, 0, 5},
      {"last word, no subject: defaults and retry", "src=gestern d d вчера\nsrc=kam abl=2 v v x\n" END, 2, 'l',
       "src=gestern d d вчера\nsrc=kam abl=2 v v x f=01,03,04\n" END, 1},
      {"sie after the verb behind a conjunction", "src=als 2 2 когда\nsrc=kam abl=2 v v x\nsrc=sie n n она c32=3\n", 2,
       'l', "src=als 2 2 когда\nsrc=kam abl=2 v v x\nsrc=sie n n она c32=3\n", 1},
  });
}

// These rows trace ResolveEndingTe. In er hat sagte the search stops at hat leftwards and retries.
// A lone plural sie is passed, and reaching the start gives 01,03,04 with no retry. könnte gains
// wc=k through the umlaut check. In fragte die Frau er, er is found further on and Frau keeps
// f=13,43. Without er, Frau is reduced to f=13 and the verb gets 03.
TEST_F(VerbGroupTest, PastEndings) {
  // The -tet rows all get 02 and rewrite the subject to вы. The -ten rows get 02 when a subject is
  // found, and a given она || они becomes они. The subjectless gefreuten turns reflexive, with its
  // k2 ending copied to k1.
  Run({
      {"wurde: the past stem with -e after er", "src=er n n он\nsrc=wurde abl=2 v v ста fc=23\n", 2, 'l',
       "src=er n n он\nsrc=wurde abl=2 v v ста fc=23 f=01\n"},
      {"werde: -e on the present stem is the first person", "src=ich n n я\nsrc=werde v v ста fc=23\n", 2, 'l',
       "src=ich n n я\nsrc=werde v v ста fc=23 f=11\n"},
      {"-te after an ambiguous sie", "src=sie n n они c32=2 || src=sie n n она c32=3\nsrc=machte v v x fc=22\n", 2, 'l',
       "src=sie n n она c30=3 c32=3\nsrc=machte v v x fc=22 f=03\n"},
      {"plural sie passed, start reached: defaults without retry", "src=sie n n они c32=2\nsrc=machte v v x fc=22\n", 2,
       'l', "src=sie n n они c32=2\nsrc=machte v v x fc=22 f=01,03,04\n"},
      {"no room leftwards asks for retry", "src=machte v v x fc=22\nsrc=er n n он\n", 1, 'l',
       "src=machte v v x fc=22\nsrc=er n n он\n", 1},
      {"subjunctive modal", "src=er n n он\nsrc=könnte v v мочь vk=m fc=22\n", 2, 'l',
       "src=er n n он\nsrc=könnte wc=k v v мочь vk=m fc=22 f=01\n"},
      {"stops at a verb of another form", "src=er n n он\nsrc=hat v v x vk=h\nsrc=sagte v v x fc=22\n", 3, 'l',
       "src=er n n он\nsrc=hat v v x vk=h\nsrc=sagte v v x fc=22\n", 1},
      {"nominative-or-accusative noun yields to er",
       "src=fragte v v x fc=22\nsrc=die t t \\0\nsrc=Frau n n женщина c32=3 f=13,43\nsrc=er n n он\n" END, 1, 'r',
       "src=fragte v v x fc=22 f=01\nsrc=die t t \\0\nsrc=Frau n n женщина c32=3 f=13,43\nsrc=er n n он\n" END},
      {"nominative-or-accusative noun alone",
       "src=fragte v v x fc=22\nsrc=die t t \\0\nsrc=Frau n n женщина c32=3 f=13,43\n" END, 1, 'r',
       "src=fragte v v x fc=22 f=03\nsrc=die t t \\0\nsrc=Frau n n женщина c32=3 tc=1 f=13\n" END},
      {"-tet: given subject is вы", "src=Sie n n она c32=3 f=11\nsrc=machtet v v x fc=36\n", 2, 'l',
       "src=Sie n n вы c32=8 tc=1 f=11\nsrc=machtet v v x fc=36 f=02\n", 0, 1, 1},
      {"-tet: ihr found", "src=ihr n n её c32=3 || src=ihr n n вы c32=8\nsrc=machtet v v x fc=36\n", 2, 'l',
       "src=ihr n n вы c32=8\nsrc=machtet v v x fc=36 f=02\n"},
      {"-ten with a capital Sie", "src=machten v v x fc=42\nsrc=Sie n n вы c32=8\n" END, 1, 'r',
       "src=machten v v x fc=42 f=02\nsrc=Sie n n вы c32=8\n" END},
      {"-ten without subject: reflexive", "src=gefreuten v v радовать pk=G fc=42 k2=ся ; p p \\0\n" END, 1, 'r',
       "src=gefreuten r r радовать pk=G fc=42 k1=ся k2=ся ; d d \\0\n" END},
      {"-ten: given ambiguous sie becomes они", "src=sie n n она c32=3 f=11 || src=sie n n они c32=2\nsrc=machten v v x fc=42\n",
       2, 'l', "src=sie n n они c30=2 c32=2 tc=1 f=11\nsrc=machten v v x fc=42 f=02\n", 0, 1, 1},
  });
}

// These rows cover ResolveEndingE and ResolveEndingT. For -e, ich gives 11, or 01 with wc=k on the
// abl=4 stem. First-word sie with käme gets 03,04. A polite Sie after the verb is passed, so the
// rightward edge fallback 31,11 is written. möge after die Frau gets tg=3 and 31.
TEST_F(VerbGroupTest, PresentEndings) {
  // For -t, ihr after gute is possessive, so the search passes it and retries. ihr gives 02 on a
  // past stem and 22 on a present stem. du needs a sibilant before the t, so hält retries. Frau
  // with f=13,43 is cut to f=13 without tc=1. In the last row six pairs exist already, so Add
  // overwrites the first with 31 and the appended 22 and 02 do not appear.
  Run({
      {"-e after ich", "src=ich n n я\nsrc=mache abl=1 v v x fc=23\n", 2, 'l',
       "src=ich n n я\nsrc=mache abl=1 v v x fc=23 f=11\n"},
      {"-e after ich, subjunctive stem", "src=ich n n я\nsrc=käme abl=4 v v x fc=23\n", 2, 'l',
       "src=ich n n я\nsrc=käme wc=k abl=4 v v x fc=23 f=01\n"},
      {"-e after first-word sie, subjunctive stem", "src=sie n n она c32=3\nsrc=käme abl=4 v v x fc=23\n", 2, 'l',
       "src=sie n n она c32=3\nsrc=käme wc=k abl=4 v v x fc=23 f=03,04\n"},
      {"-e after first-word sie read first as вы: она without вы's ending (Sie möchte → Она, not Онаы)",
       "src=sie n n в c32=8 k1=ы || src=sie n n она c32=3\nsrc=möchte v v x fc=23\n", 2, 'l',
       "src=sie n n она c30=3 c32=3\nsrc=möchte v v x fc=23 f=31\n"},
      {"-e after er, subjunctive stem", "src=er n n он\nsrc=käme abl=4 v v x fc=23\n", 2, 'l',
       "src=er n n он\nsrc=käme wc=k abl=4 v v x fc=23 f=01\n"},
      {"-e: polite Sie is passed", "src=dann d d тогда\nsrc=mache abl=1 v v x fc=23\nsrc=Sie n n вы c32=8\n" END, 2, 'r',
       "src=dann d d тогда\nsrc=mache abl=1 v v x fc=23 f=31,11\nsrc=Sie n n вы c32=8\n" END},
      {"-e of a modal takes the noun's gender",
       "src=die t t \\0\nsrc=Frau n n женщина c32=3 f=13\nsrc=möge v v мочь vk=m fc=23\n", 3, 'l',
       "src=die t t \\0\nsrc=Frau n n женщина c32=3 f=13\nsrc=möge v v мочь vk=m fc=23 tg=3 f=31\n"},
      {"-t: ihr after an adjective is possessive", "src=gute a a хороший\nsrc=ihr n n её\nsrc=kommt abl=1 v v x fc=38\n",
       3, 'l', "src=gute a a хороший\nsrc=ihr n n её\nsrc=kommt abl=1 v v x fc=38\n", 1},
      {"-t after ihr, past stem", "src=ihr n n её c32=3 || src=ihr n n вы c32=8\nsrc=kamt abl=2 v v x fc=38\n", 2, 'l',
       "src=ihr n n вы c32=8\nsrc=kamt abl=2 v v x fc=38 f=02\n"},
      {"-t after ihr, present stem", "src=ihr n n вы c32=8\nsrc=kommt abl=1 v v x fc=38\n", 2, 'l',
       "src=ihr n n вы c32=8\nsrc=kommt abl=1 v v x fc=38 f=22\n"},
      {"-t after du ending in st", "src=du n n ты\nsrc=hältst abl=1 v v x fc=38\n", 2, 'l',
       "src=du n n ты\nsrc=hältst abl=1 v v x fc=38 f=21\n"},
      {"-t after du and a stem in ß", "src=du n n ты\nsrc=weißt abl=1 v v x fc=38\n", 2, 'l',
       "src=du n n ты\nsrc=weißt abl=1 v v x fc=38 f=21\n"},
      {"-t after du and a stem in z", "src=du n n ты\nsrc=sitzt abl=1 v v x fc=38\n", 2, 'l',
       "src=du n n ты\nsrc=sitzt abl=1 v v x fc=38 f=21\n"},
      {"-t after du not ending in st", "src=du n n ты\nsrc=hält abl=1 v v x fc=38\n", 2, 'l',
       "src=du n n ты\nsrc=hält abl=1 v v x fc=38\n", 1},
      {"-t: nominative-or-accusative subject keeps its nominative",
       "src=die t t \\0\nsrc=Frau n n женщина c32=3 f=13,43\nsrc=kommt abl=1 v v x fc=38\n", 3, 'l',
       "src=die t t \\0\nsrc=Frau n n женщина c32=3 f=13\nsrc=kommt abl=1 v v x fc=38 f=31\n"},
      {"-t rightwards without subject: defaults", "src=kommt v v x fc=38\n" END, 1, 'r',
       "src=kommt v v x fc=38 f=31,22,02\n" END},
      {"a seventh pair is never written", "src=kommt v v x fc=38 f=11,11,11,11,11,11\n" END, 1, 'r',
       "src=kommt v v x fc=38 f=31,11,11,11,11,11\n" END},
  });
}

// These rows cover ResolveEndingEn. A preceding zu and the infix zu both give 00. zu after kann
// also marks wc=m, and zu loses its non-particle reading. An ambiguous sie becomes они with 32. A
// capitalised Sie inside the sentence becomes Вы with 22, but as the first word it becomes Они.
// wir gives 12, or 02 on a past stem or behind damit.
TEST_F(VerbGroupTest, InfinitiveAndPluralEndings) {
  // In the look-ahead rows, aber is passed, so wollen governs spielen, which gets 00. denn ends
  // the look-ahead, so Kinder becomes the subject and the verb gets 32. In sie würden kommen the
  // form is handed to würden. gefangen after hat needs no retry. The mixed Kinder becomes f=12.
  // Buch with f=44 is passed and the start asks for a retry. A subjectless kommen searching
  // rightwards gets 00,12,32.
  Run({
      {"zu: infinitive, zu keeps its particle readings", "src=zu 1 1 \\0 || src=zu p p к\nsrc=lesen v v читать fc=43\n", 2,
       'l', "src=zu 1 1 \\0\nsrc=lesen v v читать fc=43 f=00\n"},
      {"the infix zu: an infinitive also where the clause gives a subject",
       "src=Tür n n дверь c32=3 f=11\nsrc=zuzumachen wc=z v v закрыва fc=43\n", 2, 'l',
       "src=Tür n n дверь c32=3 f=11\nsrc=zuzumachen wc=z v v закрыва fc=43 f=00\n", 0, 1, 1},
      {"zu after a modal", "src=kann v v может vk=m\nsrc=zu 1 1 \\0\nsrc=lesen v v читать fc=43\n", 3, 'l',
       "src=kann v v может vk=m\nsrc=zu 1 1 \\0\nsrc=lesen wc=m v v читать fc=43 f=00\n"},
      {"sie becomes они", "src=sie n n она c32=3 f=11 || src=sie n n они c32=2 f=11\nsrc=kommen abl=1 v v x fc=43\n", 2,
       'l', "src=sie n n они c30=2 c32=2 tc=1 f=11\nsrc=kommen abl=1 v v x fc=43 f=32\n"},
      {"Sie inside the sentence becomes вы",
       "src=dann d d тогда\nsrc=kommen abl=1 v v x fc=43\ncap=1 src=Sie n n она c32=3 f=11\n" END, 2, 'r',
       "src=dann d d тогда\nsrc=kommen abl=1 v v x fc=43 f=22\ncap=1 src=Sie n n Вы c32=8 tc=1 f=11\n" END},
      {"Sie first in the sentence becomes они", "cap=1 src=Sie n n она c32=3 f=11\nsrc=kommen abl=1 v v x fc=43\n", 2,
       'l', "cap=1 src=Sie n n Они c30=2 c32=2 tc=1 f=11\nsrc=kommen abl=1 v v x fc=43 f=32\n"},
      {"wir, present stem", "src=wir n n мы\nsrc=kommen abl=1 v v x fc=43\n", 2, 'l',
       "src=wir n n мы\nsrc=kommen abl=1 v v x fc=43 f=12\n"},
      {"wir, past stem", "src=wir n n мы\nsrc=kamen abl=2 v v x fc=43\n", 2, 'l',
       "src=wir n n мы\nsrc=kamen abl=2 v v x fc=43 f=02\n"},
      {"given wir behind damit", "src=damit 2 2 чтобы\nsrc=wir n n мы f=11\nsrc=kommen abl=1 v v x fc=43\n", 3, 'l',
       "src=damit 2 2 чтобы\nsrc=wir n n мы tc=1 f=11\nsrc=kommen abl=1 v v x fc=43 f=02\n", 0, 2, 1},
      {"plural subject followed by a modal: infinitive",
       "src=spielen wc=m v v x fc=43\nsrc=Kinder n n дети c32=2 f=12\nsrc=aber 2 2 но\nsrc=wollen v v хотеть vk=m fc=43\n" END,
       1, 'r',
       "src=spielen wc=m v v x fc=43 f=00\nsrc=Kinder n n дети c32=2 f=12\nsrc=aber 2 2 но\n"
       "src=wollen v v хотеть vk=m fc=43\n" END},
      {"würden before the form: conditional infinitive",
       "src=sie n n они c32=2\nsrc=würden v v x vk=w\nsrc=kommen v v прийти fc=43\n", 3, 'l',
       "src=sie n n они c32=2\nsrc=würden \\0 v \"\" vk=w\nsrc=kommen wc=k v v прийти fc=43 f=02\n"},
      {"a conjunction ends the look-ahead",
       "src=spielen v v x fc=43\nsrc=Kinder n n дети c32=2 f=12\nsrc=denn 2 2 ведь\nsrc=wollen v v хотеть vk=m fc=43\n" END,
       1, 'r',
       "src=spielen v v x fc=43 f=32\nsrc=Kinder n n дети c32=2 tc=1 f=12\nsrc=denn 2 2 ведь\n"
       "src=wollen v v хотеть vk=m fc=43\n" END},
      {"no subject leftwards asks for retry", "src=dann d d тогда\nsrc=kommen v v x fc=43\n", 2, 'l',
       "src=dann d d тогда\nsrc=kommen v v x fc=43\n", 1},
      {"participle after haben needs no retry", "src=er n n он\nsrc=hat base=hab v v x vk=h\nsrc=gefangen v v x pk=G fc=43\n",
       3, 'l', "src=er n n он\nsrc=hat base=hab v v x vk=h\nsrc=gefangen v v x pk=G fc=43\n"},
      {"mixed-number noun becomes nominative plural",
       "src=spielen v v x fc=43\nsrc=Kinder n n дети c32=1 k2=мн f=11,12\n" END, 1, 'r',
       "src=spielen v v x fc=43 f=32\nsrc=Kinder n n дети c30=2 c32=2 k1=мн k2=мн tc=1 f=12\n" END},
      {"a passed noun at the sentence start asks for retry", "src=Buch n n книга c32=4 f=44\nsrc=lesen v v x fc=43\n", 2,
       'l', "src=Buch n n книга c32=4 f=44\nsrc=lesen v v x fc=43\n", 1},
      {"rightwards without subject: three alternatives", "src=kommen v v x fc=43\n" END, 1, 'r',
       "src=kommen v v x fc=43 f=00,12,32\n" END},
  });
}

#undef END

}  // namespace
}  // namespace mireld
