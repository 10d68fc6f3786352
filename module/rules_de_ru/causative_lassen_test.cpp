/*
 * Tests CausativeLassen on six word tables. In two, lassen goes unsaid and the infinitive takes
 * its place, pair and aspect; in one, lassen follows a modal. Three must stay: an animate object,
 * an infinitive without iv=t and a pronoun object.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/causative_lassen.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using CausativeLassenTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(CausativeLassenTest, CausativeLassen) {
  // In the first case lasse becomes d d * with its pair kept; reparieren moves right after it,
  // loses the perfective reading отремонтир and takes lasse's pair 11; Auto's tc goes from 3 to 4.
  // In the second, ließ with f=03 keeps the perfective постро instead. In the third, the
  // infinitive already stands after lassen, so nothing moves, and both meine and Brille get tc=4.
  // In the last, ihn is the first noun not after a preposition; being a pronoun it blocks the
  // rule, and Haus after im is never taken as the object.
  RunEdits({
      {"a present: the infinitive's imperfective in lassen's person and place, the thing its accusative object",
       "src=Ich n n я f=11\nsrc=lasse base=lass v v позволя c30=0 f=11\nsrc=das t d *\nsrc=Auto n n машин tc=3 f=14,44\n"
       "src=reparieren v v отремонтир c30=3 iv=t f=00 || src=reparieren v v ремонтир c30=0 iv=t f=00\nsrc=. !! !! .\n",
       CausativeLassen,
       "src=Ich n n я f=11\nsrc=lasse base=lass d d * c30=0 f=11\nsrc=reparieren v v ремонтир c30=0 iv=t f=11\n"
       "src=das t d *\nsrc=Auto n n машин tc=4 f=14,44\nsrc=. !! !! .\n"},
      {"a past: the perfective in the past's gender",
       "src=Sie n n она f=13\nsrc=ließ base=lass v v позвол c30=3 f=03\nsrc=das t d *\nsrc=Haus n n дом f=14,44\n"
       "src=bauen v v стро c30=0 iv=t f=00 || src=bauen v v постро c30=3 iv=t f=00\nsrc=. !! !! .\n",
       CausativeLassen,
       "src=Sie n n она f=13\nsrc=ließ base=lass d d * c30=3 f=03\nsrc=bauen v v постро c30=3 iv=t f=03\n"
       "src=das t d *\nsrc=Haus n n дом tc=4 f=14,44\nsrc=. !! !! .\n"},
      {"lassen an infinitive after a modal: the infinitive stays one, in lassen's place",
       "src=Ich n n я f=11\nsrc=will base=woll v v хо f=11\nsrc=lassen base=lass v v позвол c30=3 f=00\n"
       "src=reparieren v v ремонтир c30=0 iv=t f=00\nsrc=meine a a сво f=14\nsrc=Brille n n очк f=12\nsrc=. !! !! .\n",
       CausativeLassen,
       "src=Ich n n я f=11\nsrc=will base=woll v v хо f=11\nsrc=lassen base=lass d d * c30=3 f=00\n"
       "src=reparieren v v ремонтир c30=0 iv=t f=00\nsrc=meine a a сво tc=4 f=14\nsrc=Brille n n очк tc=4 f=12\n"
       "src=. !! !! .\n"},
      {"a person or animal is let act: Lass den Hund fressen",
       "src=Lass base=lass v v позволь f=41\nsrc=den t d *\nsrc=Hund sem=o n n собак f=41\n"
       "src=fressen v v е c30=0 iv=t f=00\nsrc=. !! !! .\n",
       CausativeLassen,
       "src=Lass base=lass v v позволь f=41\nsrc=den t d *\nsrc=Hund sem=o n n собак f=41\n"
       "src=fressen v v е c30=0 iv=t f=00\nsrc=. !! !! .\n"},
      {"an infinitive without an object lets the thing act: Lassen Sie den Kuchen abkühlen",
       "src=Lassen base=lass v v позвол f=41\nsrc=Sie n n * f=41\nsrc=den t d *\nsrc=Kuchen n n торт f=41\n"
       "src=abkühlen v v осты c30=3 f=00\nsrc=. !! !! .\n",
       CausativeLassen,
       "src=Lassen base=lass v v позвол f=41\nsrc=Sie n n * f=41\nsrc=den t d *\nsrc=Kuchen n n торт f=41\n"
       "src=abkühlen v v осты c30=3 f=00\nsrc=. !! !! .\n"},
      {"a pronoun object and a noun after a preposition stay: Ich lasse ihn im Haus arbeiten",
       "src=Ich n n я f=11\nsrc=lasse base=lass v v позволя f=11\nsrc=ihn n n его f=41\nsrc=im p p в c30=6\n"
       "src=Haus n n дом f=64\nsrc=streichen v v краси c30=0 iv=t f=00\nsrc=. !! !! .\n",
       CausativeLassen,
       "src=Ich n n я f=11\nsrc=lasse base=lass v v позволя f=11\nsrc=ihn n n его f=41\nsrc=im p p в c30=6\n"
       "src=Haus n n дом f=64\nsrc=streichen v v краси c30=0 iv=t f=00\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
