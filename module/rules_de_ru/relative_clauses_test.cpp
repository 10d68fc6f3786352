/*
 * Tests the step that rewrites a German relative pronoun as который and the step that moves the
 * relative clause's final verb up behind it. Inputs are one word per line in the test kit's text
 * form. In the expected text the pronoun line is rewritten to the котор stem with tc, tg and f
 * fields, and the other lines change only where a rule edits them. Cases whose input and expected
 * text match check that a sentence not taken as a relative clause is left alone.
 */
#include "module/rules_de_ru/relative_clauses.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using RelativeClausesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Mann and Frau carry sem=o; Mann's accusative gets a different tc from the inanimate Brief case.
// After a preposition the expected pronoun line has no tc field, since the preposition gives the
// case. In the Auto case the object's pair is turned to the accusative and the participle's to the
// noun's gender. In the perfect case gesagt changes, but kam after the dass clause keeps its pair.
TEST_F(RelativeClausesTest, RelativePronounAsKotoryj) {
  // The last three cases must come out unchanged. Park is masculine while die allows no masculine,
  // so no antecedent is found. In the Frosch case the word before the closing mark is a noun, not
  // a verb. In the Macht case the word before the verb is zu, so the clause has no finite verb.
  RunEdits({
      {"der: the subject, in the gender of the Russian noun",
       "cap=1 src=Mann sem=o n n мужчин c30=1 c32=1 f=11\nsrc=, ** ** ,\nsrc=der t d * c32=1\n"
       "src=dort d d там\nsrc=steht v v сто f=31\nsrc=, ** ** ,\nsrc=ist v v * vk=s f=31\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Mann sem=o n n мужчин c30=1 c32=1 f=11\nsrc=, ** ** ,\nsrc=der 4 r котор c32=1 k1=31 tc=1 tg=1 f=11\n"
       "src=dort d d там\nsrc=steht v v сто f=31\nsrc=, ** ** ,\nsrc=ist v v * vk=s f=31\nsrc=. !! !! .\n"},
      {"die with a subject of its own: the accusative, feminine in Russian for a neuter German noun",
       "cap=1 src=Buch n n книг c30=3 c32=4 f=44\nsrc=, ** ** ,\nsrc=das 4 r котор c32=4 k1=31\n"
       "src=ich n n я f=11\nsrc=gelesen v v прочита f=01\nsrc=habe d d * vk=\" \"\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Buch n n книг c30=3 c32=4 f=44\nsrc=, ** ** ,\nsrc=das 4 r котор c32=4 k1=31 tc=4 tg=3 f=44\n"
       "src=ich n n я f=11\nsrc=gelesen v v прочита f=01\nsrc=habe d d * vk=\" \"\nsrc=. !! !! .\n"},
      {"the accusative of a masculine person is the genitive's form (которого)",
       "cap=1 src=Mann sem=o n n мужчин c30=1 c32=1 f=41\nsrc=, ** ** ,\nsrc=den t d * c32=1\n"
       "src=ich n n я f=11\nsrc=kenne v v зна f=11\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Mann sem=o n n мужчин c30=1 c32=1 f=41\nsrc=, ** ** ,\nsrc=den 4 r котор c32=1 k1=31 tc=2 tg=1 f=41\n"
       "src=ich n n я f=11\nsrc=kenne v v зна f=11\nsrc=. !! !! .\n"},
      {"a plural verb for a singular noun: the pronoun is the object",
       "cap=1 src=Buch n n книг c30=3 c32=4 f=14\nsrc=, ** ** ,\nsrc=das t d * c32=4\n"
       "src=die t d *\ncap=1 src=Kinder n n дет c30=2 f=12,42\nsrc=lesen v v чита f=32\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Buch n n книг c30=3 c32=4 f=14\nsrc=, ** ** ,\nsrc=das 4 r котор c32=4 k1=31 tc=4 tg=3 f=44\n"
       "src=die t d *\ncap=1 src=Kinder n n дет c30=2 f=12,42\nsrc=lesen v v чита f=32\nsrc=. !! !! .\n"},
      {"after a preposition the preposition gives the case",
       "cap=1 src=Stadt n n город c30=1 c32=3 f=13\nsrc=, ** ** ,\nsrc=in p p в c30=6\nsrc=der t d * c32=1\n"
       "src=ich n n я f=11\nsrc=wohne v v жив f=11\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Stadt n n город c30=1 c32=3 f=13\nsrc=, ** ** ,\nsrc=in p p в c30=6\n"
       "src=der 4 r котор c32=1 k1=31 tg=1 f=33\nsrc=ich n n я f=11\nsrc=wohne v v жив f=11\nsrc=. !! !! .\n"},
      {"the subject's past verb and predicate adjective take the noun's gender; its object the accusative",
       "cap=1 src=Frau sem=o n n женщин c30=3 c32=3 f=43\nsrc=, ** ** ,\nsrc=die t d * c32=3\n"
       "src=das t d *\ncap=1 src=Auto n n машин c30=3 c32=4 f=14\nsrc=gekauft v v купил f=01\n"
       "src=hat d d * vk=\" \"\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Frau sem=o n n женщин c30=3 c32=3 f=43\nsrc=, ** ** ,\nsrc=die 4 r котор c32=3 k1=31 tc=1 tg=3 f=13\n"
       "src=das t d *\ncap=1 src=Auto n n машин c30=3 c32=4 f=44\nsrc=gekauft v v купил f=03\n"
       "src=hat d d * vk=\" \"\nsrc=. !! !! .\n"},
      {"the main clause after it: sein's predicate in the gender of the noun that opens the sentence",
       "cap=1 src=Brief n n пис c30=4 c32=1 f=11\nsrc=, ** ** ,\nsrc=den t d * c32=1\nsrc=ich n n я f=11\n"
       "src=schrieb v v написал f=01\nsrc=, ** ** ,\nsrc=ist base=sei v v * vk=s f=31\nsrc=lang a a длинн\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Brief n n пис c30=4 c32=1 f=11\nsrc=, ** ** ,\nsrc=den 4 r котор c32=1 k1=31 tc=1 tg=4 f=41\n"
       "src=ich n n я f=11\nsrc=schrieb v v написал f=01\nsrc=, ** ** ,\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=lang a a длинн tg=4\nsrc=. !! !! .\n"},
      {"the main clause's perfect: its participle takes the gender, up to the next clause",
       "cap=1 src=Frau sem=o n n женщин c30=3 c32=3 f=13\nsrc=, ** ** ,\nsrc=die t d * c32=3\nsrc=dort d d там\n"
       "src=wohnt v v жив f=31\nsrc=, ** ** ,\nsrc=hat d d * vk=\" \"\nsrc=gesagt v v сказал f=01\nsrc=, ** ** ,\n"
       "src=dass c c что\nsrc=er n n он f=11\nsrc=kam v v пришёл f=01\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Frau sem=o n n женщин c30=3 c32=3 f=13\nsrc=, ** ** ,\nsrc=die 4 r котор c32=3 k1=31 tc=1 tg=3 f=13\n"
       "src=dort d d там\nsrc=wohnt v v жив f=31\nsrc=, ** ** ,\nsrc=hat d d * vk=\" \"\nsrc=gesagt v v сказал f=03\n"
       "src=, ** ** ,\nsrc=dass c c что\nsrc=er n n он f=11\nsrc=kam v v пришёл f=01\nsrc=. !! !! .\n"},
      {"dessen goes after the noun it owns",
       "cap=1 src=Frau n n женщин c30=3 c32=3 f=13\nsrc=, ** ** ,\nsrc=deren 4 r котор c32=3 k1=31\n"
       "cap=1 src=Sohn n n сын c30=1 f=11\ncap=1 src=Arzt n n врач c30=1 f=11\nsrc=ist v v * vk=s f=31\n"
       "src=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Frau n n женщин c30=3 c32=3 f=13\nsrc=, ** ** ,\ncap=1 src=Sohn n n сын c30=1 f=11\n"
       "src=deren 4 r котор c32=3 k1=31 tc=2 tg=3 f=23\ncap=1 src=Arzt n n врач c30=1 f=11\n"
       "src=ist v v * vk=s f=31\nsrc=. !! !! .\n"},
      {"no noun of its gender before the comma: an article",
       "cap=1 src=Park n n парк c30=1 c32=1 f=41\nsrc=, ** ** ,\nsrc=die t d * c32=3\n"
       "cap=1 src=Kinder n n дет c30=2 f=12\nsrc=spielen v v игра f=32\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Park n n парк c30=1 c32=1 f=41\nsrc=, ** ** ,\nsrc=die t d * c32=3\n"
       "cap=1 src=Kinder n n дет c30=2 f=12\nsrc=spielen v v игра f=32\nsrc=. !! !! .\n"},
      {"a verb second after das: a main clause",
       "cap=1 src=Frosch n n лягушк c30=3 c32=1 f=11\nsrc=, ** ** ,\nsrc=das n n эт f=14\n"
       "src=ist v v * vk=s f=31\nsrc=eine t d *\ncap=1 src=Kröte n n жаб c30=3 f=13\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Frosch n n лягушк c30=3 c32=1 f=11\nsrc=, ** ** ,\nsrc=das n n эт f=14\n"
       "src=ist v v * vk=s f=31\nsrc=eine t d *\ncap=1 src=Kröte n n жаб c30=3 f=13\nsrc=. !! !! .\n"},
      {"a zu-infinitive has no finite verb: die Macht, die Dinge zu ändern",
       "cap=1 src=Macht n n мощ c30=3 c32=3 f=33\nsrc=, ** ** ,\nsrc=die t d * c32=3\n"
       "cap=1 src=Dinge n n вещ c30=2 f=42\nsrc=zu d d *\nsrc=ändern v v изменить f=00\nsrc=. !! !! .\n",
       RelativePronounAsKotoryj,
       "cap=1 src=Macht n n мощ c30=3 c32=3 f=33\nsrc=, ** ** ,\nsrc=die t d * c32=3\n"
       "cap=1 src=Dinge n n вещ c30=2 f=42\nsrc=zu d d *\nsrc=ändern v v изменить f=00\nsrc=. !! !! .\n"},
  });
}

// Only a nominative который, after a comma, pulls its clause's final verb forward. In the second
// case nicht moves along with gekauft ahead of das Auto, and the emptied auxiliary hat stays last.
// The third pronoun's pair is no nominative, so its sentence must come out unchanged.
TEST_F(RelativeClausesTest, VerbAfterRelativePronoun) {
  // Input pronoun lines already carry the котор rewrite, as the first step would leave them.
  RunEdits({
      {"the subject который: the verb after it",
       "src=Freund n n друг f=11\nsrc=, ** ** ,\nsrc=der 4 r котор tc=1 tg=1 f=11\nsrc=in p p в\n"
       "cap=1 src=Berlin n n Берлин f=31\nsrc=wohnt v v жив f=31\nsrc=. !! !! .\n",
       VerbAfterRelativePronoun,
       "src=Freund n n друг f=11\nsrc=, ** ** ,\nsrc=der 4 r котор tc=1 tg=1 f=11\nsrc=wohnt v v жив f=31\n"
       "src=in p p в\ncap=1 src=Berlin n n Берлин f=31\nsrc=. !! !! .\n"},
      {"a participle with its не before the emptied auxiliary",
       "src=Mann n n мужчин f=11\nsrc=, ** ** ,\nsrc=der 4 r котор tc=1 tg=1 f=11\nsrc=das t d *\n"
       "src=Auto n n машин f=44\nsrc=nicht d d не\nsrc=gekauft v v купил f=01\nsrc=hat d d * vk=\" \"\n"
       "src=. !! !! .\n",
       VerbAfterRelativePronoun,
       "src=Mann n n мужчин f=11\nsrc=, ** ** ,\nsrc=der 4 r котор tc=1 tg=1 f=11\nsrc=nicht d d не\n"
       "src=gekauft v v купил f=01\nsrc=das t d *\nsrc=Auto n n машин f=44\nsrc=hat d d * vk=\" \"\n"
       "src=. !! !! .\n"},
      {"an object который stays with the subject of its clause",
       "src=Brief n n пис f=11\nsrc=, ** ** ,\nsrc=den 4 r котор tc=1 tg=4 f=41\nsrc=ich n n я f=11\n"
       "src=gestern d d вчера\nsrc=schrieb v v написал f=01\nsrc=. !! !! .\n",
       VerbAfterRelativePronoun,
       "src=Brief n n пис f=11\nsrc=, ** ** ,\nsrc=den 4 r котор tc=1 tg=4 f=41\nsrc=ich n n я f=11\n"
       "src=gestern d d вчера\nsrc=schrieb v v написал f=01\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
