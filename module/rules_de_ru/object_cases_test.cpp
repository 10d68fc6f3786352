/*
 * Tests ObjectCaseOfTheVerb with the sentence-case fixture, which reads each input text, runs the
 * step and compares the sentence with the expected text. The first test covers verbs of the case
 * table: a pronoun, a whole noun group, a dative person beside a genitive thing, third-person
 * pronouns written whole, and the groups the step passes over. The second covers verbs of the
 * preposition table, where the preposition joins the first written word of the group.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/object_cases.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ObjectCasesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Where a word keeps its line, the step passed it over: the dative person and the object pronoun
// beside a genitive thing (only the noun after them changes), the time noun of jeden Tag before
// meinen Vater, the group after aus, and the whole clause of sieht, a verb in neither table.
TEST_F(ObjectCasesTest, ObjectCaseOfTheVerb) {
  // In the позвонить case Sie, written as an empty form and not a noun, is passed over, so mich is
  // the first object. In the поздравлять and звонить cases a third-person pronoun written whole
  // also changes form, ему to его and она to ей, since ThirdPersonForm rewrites it with the case.
  RunEdits({
      {"позвонить: the dative of a pronoun that declines",
       "src=Rufen v v позвон c30=3 f=42\nsrc=Sie d d \"\"\nsrc=mich n n м k1=ю1 f=41\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=Rufen v v позвон c30=3 f=42\nsrc=Sie d d \"\"\nsrc=mich n n м k1=ю1 tc=3 f=41\nsrc=. !! !! .\n"},
      {"бояться: the genitive of the whole group",
       "src=ich n n я f=11\nsrc=fürchte w w бо c30=0 f=11\nsrc=den t d *\nsrc=großen a a больш f=41\n"
       "src=Hund n n собак f=41\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=ich n n я f=11\nsrc=fürchte w w бо c30=0 f=11\nsrc=den t d *\nsrc=großen a a больш tc=2 f=41\n"
       "src=Hund n n собак tc=2 f=41\nsrc=. !! !! .\n"},
      {"желать: the dative person beside stays, the thing wished is genitive (Ich wünsche dir viel Glück)",
       "src=ich n n я f=11\nsrc=wünsche v v жела c30=0 f=11\nsrc=dir n n тебе f=31\n"
       "src=Glück n n удач f=44\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=ich n n я f=11\nsrc=wünsche v v жела c30=0 f=11\nsrc=dir n n тебе f=31\n"
       "src=Glück n n удач tc=2 f=44\nsrc=. !! !! .\n"},
      {"... and a pronoun, whose accusative the genitive is, too (Ich wünsche euch eine gute Reise)",
       "src=ich n n я f=11\nsrc=wünsche v v жела c30=0 f=11\nsrc=euch n n вас f=42\n"
       "src=Reise n n поездк f=43\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=ich n n я f=11\nsrc=wünsche v v жела c30=0 f=11\nsrc=euch n n вас f=42\n"
       "src=Reise n n поездк tc=2 f=43\nsrc=. !! !! .\n"},
      {"поздравлять: a German dative, a pronoun written whole",
       "src=sie n n она f=13\nsrc=gratuliert v v поздравля c30=0 f=31\nsrc=ihm n n ему f=31\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=sie n n она f=13\nsrc=gratuliert v v поздравля c30=0 f=31\nsrc=ihm n n его tc=4 f=31\nsrc=. !! !! .\n"},
      {"благодарить: a German dative, the pronoun's case for synthesis",
       "src=ich n n я f=11\nsrc=danke v v благодар c30=0 f=11\nsrc=dir n n тебе f=31\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=ich n n я f=11\nsrc=danke v v благодар c30=0 f=11\nsrc=dir n n тебе tc=4 f=31\nsrc=. !! !! .\n"},
      {"поблагодарить: a noun group in the dative",
       "src=er n n он f=11\nsrc=dankte v v поблагодар c30=3 f=01\nsrc=seiner a r сво f=33\n"
       "src=Mutter n n матер f=33\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=er n n он f=11\nsrc=dankte v v поблагодар c30=3 f=01\nsrc=seiner a r сво tc=4 f=33\n"
       "src=Mutter n n матер tc=4 f=33\nsrc=. !! !! .\n"},
      {"she as the object: ей",
       "src=Ich n n я f=11\nsrc=rufe v v звон c30=0 f=11\nsrc=sie n n она f=43\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=Ich n n я f=11\nsrc=rufe v v звон c30=0 f=11\nsrc=sie n n ей tc=3 f=43\nsrc=. !! !! .\n"},
      {"a noun of a stretch of time is no object",
       "src=Ich n n я f=11\nsrc=rufe v v звон c30=0 f=11\nsrc=jeden a a кажд f=41\nsrc=Tag n n д f=41\n"
       "src=meinen a r сво f=41\nsrc=Vater n n отц f=41\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=Ich n n я f=11\nsrc=rufe v v звон c30=0 f=11\nsrc=jeden a a кажд f=41\nsrc=Tag n n д f=41\n"
       "src=meinen a r сво tc=3 f=41\nsrc=Vater n n отц tc=3 f=41\nsrc=. !! !! .\n"},
      {"a group after a preposition, and a verb the table lacks, stay",
       "src=Er n n он f=11\nsrc=ruft v v звон c30=0 f=31\nsrc=aus p p из c30=2\nsrc=Berlin n n Берлин f=31\n"
       "src=, ** ** ,\nsrc=sieht v v вид c30=0 f=31\nsrc=den t d *\nsrc=Hund n n собак f=41\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=Er n n он f=11\nsrc=ruft v v звон c30=0 f=31\nsrc=aus p p из c30=2\nsrc=Berlin n n Берлин f=31\n"
       "src=, ** ** ,\nsrc=sieht v v вид c30=0 f=31\nsrc=den t d *\nsrc=Hund n n собак f=41\nsrc=. !! !! .\n"},
  });
}

// Each case expects the preposition inside the quoted form of the group's first written word: den,
// written *, writes nothing, so по goes onto больш while every word of the group still gets the
// case. A third-person pronoun gets н between (по нему), and sehen, in neither table, leaves dich
// as it was.
TEST_F(ObjectCasesTest, ObjectCaseWithAPreposition) {
  RunEdits({
      {"скучать: по and the dative of a pronoun that declines (Ich vermisse dich → Я скучаю по тебе)",
       "src=ich n n я f=11\nsrc=vermisse v v скуча c30=0 f=11\nsrc=dich n n т k1=т1 f=41\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=ich n n я f=11\nsrc=vermisse v v скуча c30=0 f=11\nsrc=dich n n \"по т\" k1=т1 tc=3 f=41\n"
       "src=. !! !! .\n"},
      {"a pronoun of the third person written whole takes н (Wir vermissen ihn → Мы скучаем по нему)",
       "src=wir n n мы f=12\nsrc=vermissen v v скуча c30=0 f=12\nsrc=ihn n n его f=41\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=wir n n мы f=12\nsrc=vermissen v v скуча c30=0 f=12\nsrc=ihn n n \"по нему\" tc=3 f=41\n"
       "src=. !! !! .\n"},
      {"по before the group's first written word, past the article (den großen Hund → по большой собаке)",
       "src=ich n n я f=11\nsrc=vermisse v v скуча c30=0 f=11\nsrc=den t d *\nsrc=großen a a больш k1=01 f=41\n"
       "src=Hund n n собак c30=3 f=41\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=ich n n я f=11\nsrc=vermisse v v скуча c30=0 f=11\nsrc=den t d *\n"
       "src=großen a a \"по больш\" k1=01 tc=3 f=41\nsrc=Hund n n собак c30=3 tc=3 f=41\n"
       "src=. !! !! .\n"},
      {"another verb stays (Ich sehe dich)",
       "src=ich n n я f=11\nsrc=sehe v v виж c30=0 f=11\nsrc=dich n n т k1=т1 f=41\nsrc=. !! !! .\n",
       ObjectCaseOfTheVerb,
       "src=ich n n я f=11\nsrc=sehe v v виж c30=0 f=11\nsrc=dich n n т k1=т1 f=41\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
