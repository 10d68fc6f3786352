/*
 * Runs the four passes of predicate_forms.h, and two passes from impersonal_es.h, over sentences
 * in the fixture's text form. Each word is on its own line, its readings are split by "||", and
 * each reading carries source, base, two class letters, Russian stem and features. Each case in a
 * RunEdits list names what it checks and gives the sentence before, the pass to run and the
 * sentence expected after. A case whose expected text equals its input asserts that the pass
 * leaves the sentence alone. The tg a pass writes follows the Russian form: here tg=1 for я, ты or
 * Том, tg=2 for мы or дети, tg=3 for она or еда, and tg=4 for оно.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/impersonal_es.h"
#include "module/rules_de_ru/predicate_forms.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using PredicateFormsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Sie is given two readings, Вы (f=12) and она (f=13). Next to the singular copula ist (f=31), the
// pass drops the Вы reading. This holds whether Sie stands before ist, has nicht between them, or
// follows ist in a question. With sind (f=32), both readings remain, since its number fits Вы as
// well.
TEST_F(PredicateFormsTest, SieOfASingularCopula) {
  // The second case holds two copulas in one sentence, and both the Sie before the first ist and
  // the sie after the second are resolved, not only the first.
  RunEdits({
      {"a noun predicate: Sie ist keine Lehrerin → Она не учительница",
       "cap=1 src=Sie base=Sie n n Вы f=12 || src=Sie base=sie n n она f=13\nsrc=ist base=sei v v не vk=s f=31\n"
       "src=keine t d *\nsrc=Lehrerin n n учительниц c30=3 f=13\nsrc=. !! !! .\n",
       SieOfASingularCopula,
       "cap=1 src=Sie base=sie n n она f=13\nsrc=ist base=sei v v не vk=s f=31\n"
       "src=keine t d *\nsrc=Lehrerin n n учительниц c30=3 f=13\nsrc=. !! !! .\n"},
      {"nicht before the copula, a question's copula before sie",
       "cap=1 src=Sie base=Sie n n Вы f=12 || src=Sie base=sie n n она f=13\nsrc=nicht d d не\n"
       "src=ist base=sei v v * vk=s f=31\nsrc=hier d d здесь\nsrc=, ** ** ,\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=sie base=Sie n n Вы f=12 || src=sie base=sie n n она f=13\nsrc=? !! !! ?\n",
       SieOfASingularCopula,
       "cap=1 src=Sie base=sie n n она f=13\nsrc=nicht d d не\n"
       "src=ist base=sei v v * vk=s f=31\nsrc=hier d d здесь\nsrc=, ** ** ,\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=sie base=sie n n она f=13\nsrc=? !! !! ?\n"},
      {"sind, whose number Вы shares, stays",
       "cap=1 src=Sie base=Sie n n Вы f=12 || src=Sie base=sie n n она f=13\nsrc=sind base=sei v v * vk=s f=32\n"
       "src=hier d d здесь\nsrc=. !! !! .\n",
       SieOfASingularCopula,
       "cap=1 src=Sie base=Sie n n Вы f=12 || src=Sie base=sie n n она f=13\nsrc=sind base=sei v v * vk=s f=32\n"
       "src=hier d d здесь\nsrc=. !! !! .\n"},
  });
}

// ShortPredicateAfterPronoun turns a predicate adjective from the full form (second class letter
// a) into the short form (s) and adds tg from the pronoun. ich with bin gives tg=1, and wir with
// waren gives tg=2 on every reading of glücklich. Sie with ist is first narrowed to она and gets
// tg=3. es in a clause closed by ist gets tg=4. Neither nicht and sehr between copula and
// adjective nor a copula opening a question (Bist du bereit) stops it.
TEST_F(PredicateFormsTest, ShortPredicateAfterPronoun) {
  // With furchtbar froh, the first adjective becomes the adverb ужасно and only the last takes the
  // short form, here the rule lexicon's рад with k1=01. The sentence is left unchanged in four
  // cases: an adjective inside a noun group (ein guter Lehrer), a comparative (fc=51, k1=04), an
  // adjective followed by a span=0 word with empty classes, and sein as an infinitive after a
  // modal.
  RunEdits({
      {"ich: masculine short form",
       "cap=1 src=Ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=gesund base=gesund a a здоров k1=A2\n"
       "src=. !! !! .\n",
       ShortPredicateAfterPronoun,
       "cap=1 src=Ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\n"
       "src=gesund base=gesund a s здоров k1=A2 tg=1\nsrc=. !! !! .\n"},
      {"wir with nicht and sehr: plural, every reading",
       "src=wir base=wir n n мы f=12\nsrc=nicht base=nicht d d не\nsrc=waren base=sei v v б vk=s f=02\n"
       "src=sehr base=sehr d d очень\nsrc=glücklich base=glücklich a a удачлив k1=A2 || src=glücklich base=glücklich a a "
       "счастлив k1=A2\nsrc=. !! !! .\n",
       ShortPredicateAfterPronoun,
       "src=wir base=wir n n мы f=12\nsrc=nicht base=nicht d d не\nsrc=waren base=sei v v б vk=s f=02\n"
       "src=sehr base=sehr d d очень\nsrc=glücklich base=glücklich a s удачлив k1=A2 tg=2 || src=glücklich "
       "base=glücklich a s счастлив k1=A2 tg=2\nsrc=. !! !! .\n"},
      {"Sie with a singular copula is она",
       "cap=1 src=Sie base=Sie n n Вы f=12 || src=Sie base=sie n n она f=13\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=krank base=krank a a больн k1=A2\nsrc=. !! !! .\n",
       ShortPredicateAfterPronoun,
       "cap=1 src=Sie base=sie n n она f=13\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=krank base=krank a s больн k1=A2 tg=3\nsrc=. !! !! .\n"},
      {"an adjective before another one is the adverb",
       "src=ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=furchtbar base=furchtbar a a ужасн k1=A2\n"
       "src=froh base=froh a a радостн k1=A2\nsrc=. !! !! .\n",
       ShortPredicateAfterPronoun,
       "src=ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=furchtbar base=furchtbar d d ужасно\n"
       "src=froh base=froh a s рад k1=01 tg=1\nsrc=. !! !! .\n"},
      {"a question that opens with the copula",
       "cap=1 src=Bist base=sei v v * vk=s f=21\nsrc=du base=du n n ты f=11\nsrc=bereit base=bereit a a готов k1=A2\n"
       "src=? !! !! ?\n",
       ShortPredicateAfterPronoun,
       "cap=1 src=Bist base=sei v v * vk=s f=21\nsrc=du base=du n n ты f=11\n"
       "src=bereit base=bereit a s готов k1=A2 tg=1\nsrc=? !! !! ?\n"},
      {"the copula closing a clause",
       "src=wenn base=wenn c c если\nsrc=es base=es n n оно f=14\nsrc=kalt base=kalt a a холодн k1=A2\n"
       "src=ist base=sei v v * vk=s f=31\nsrc=, ** ** ,\n",
       ShortPredicateAfterPronoun,
       "src=wenn base=wenn c c если\nsrc=es base=es n n оно f=14\nsrc=kalt base=kalt a s холодн k1=A2 tg=4\n"
       "src=ist base=sei v v * vk=s f=31\nsrc=, ** ** ,\n"},
      {"an adjective of a noun group stays",
       "src=ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=ein base=ein t t * f=11\n"
       "src=guter base=gut a a хорош k1=A2\nsrc=Lehrer base=Lehrer n n учител f=11\nsrc=. !! !! .\n",
       ShortPredicateAfterPronoun,
       "src=ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=ein base=ein t t * f=11\n"
       "src=guter base=gut a a хорош k1=A2\nsrc=Lehrer base=Lehrer n n учител f=11\nsrc=. !! !! .\n"},
      {"a comparative stays",
       "src=ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=größer base=groß a a больш fc=51 k1=04\n"
       "src=. !! !! .\n",
       ShortPredicateAfterPronoun,
       "src=ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=größer base=groß a a больш fc=51 k1=04\n"
       "src=. !! !! .\n"},
      {"before a word the dictionaries lack",
       "src=ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=furchtbar base=furchtbar a a ужасн k1=A2\n"
       "span=0 src=froh \"\" \"\" froh\nsrc=. !! !! .\n",
       ShortPredicateAfterPronoun,
       "src=ich base=ich n n я f=11\nsrc=bin base=sei v v * vk=s f=11\nsrc=furchtbar base=furchtbar a a ужасн k1=A2\n"
       "span=0 src=froh \"\" \"\" froh\nsrc=. !! !! .\n"},
      {"the infinitive sein is no copula of the pronoun",
       "src=ich base=ich n n я f=11\nsrc=will base=woll v v хоч f=11\nsrc=glücklich base=glücklich a a счастлив k1=A2\n"
       "src=sein base=sei v v быть vk=s\nsrc=. !! !! .\n",
       ShortPredicateAfterPronoun,
       "src=ich base=ich n n я f=11\nsrc=will base=woll v v хоч f=11\nsrc=glücklich base=glücklich a a счастлив k1=A2\n"
       "src=sein base=sei v v быть vk=s\nsrc=. !! !! .\n"},
  });
}

// ShortPredicateOfNoun takes tg from the Russian noun, not from the German article. Das Essen
// gives ед and tg=3, and Kinder gives tg=2. froh is replaced by the rule lexicon's рад (k1=01)
// instead of shortening радостн. A copula that opens a question and one that ends a subordinate
// clause both find their noun, so one sentence yields tg=1 for Tom and tg=3 for Maria.
TEST_F(PredicateFormsTest, ShortPredicateOfNoun) {
  // The span=0 line after "nicht ganz" carries the phrase's further word совсем. The pass must
  // pass over it and still reach gesund. heiß keeps its full form because the short-form list
  // lacks it. freier keeps its full form because it stands before its noun Mann.
  RunEdits({
      {"a state after a noun: the short form in the Russian noun's gender (Das Essen ist fertig → Еда готова)",
       "src=Das t t * f=14\nsrc=Essen n n ед c30=3 f=14\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=fertig base=fertig a a готов k1=A1\nsrc=. !! !! .\n",
       ShortPredicateOfNoun,
       "src=Das t t * f=14\nsrc=Essen n n ед c30=3 f=14\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=fertig base=fertig a s готов k1=A1 tg=3\nsrc=. !! !! .\n"},
      {"a predicate word of the rule lexicon is its own Russian word (Meine Mutter ist froh → Моя мать рада)",
       "src=Mutter n n матер c30=3 f=13\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=froh base=froh a a радостн k1=A1\nsrc=. !! !! .\n",
       ShortPredicateOfNoun,
       "src=Mutter n n матер c30=3 f=13\nsrc=ist base=sei v v * vk=s f=31\n"
       "src=froh base=froh a s рад k1=01 tg=3\nsrc=. !! !! .\n"},
      {"a plural noun, nicht and sehr passed over",
       "src=Kinder n n дет c30=1 f=12\nsrc=nicht d d не\nsrc=sind base=sei v v * vk=s f=32\n"
       "src=sehr d d очень\nsrc=krank base=krank a a больн k1=AO\nsrc=. !! !! .\n",
       ShortPredicateOfNoun,
       "src=Kinder n n дет c30=1 f=12\nsrc=nicht d d не\nsrc=sind base=sei v v * vk=s f=32\n"
       "src=sehr d d очень\nsrc=krank base=krank a s больн k1=AO tg=2\nsrc=. !! !! .\n"},
      {"a question opening with the copula, and the copula ending a clause",
       "src=Ist base=sei v v * vk=s f=31\nsrc=Tom n n Том c30=1 f=11\nsrc=verheiratet base=verheiratet a a женат k1=A1\n"
       "src=, ** ** ,\nsrc=dass c c что\nsrc=Maria n n Мари c30=3 f=13\n"
       "src=gesund base=gesund a a здоров k1=A1\nsrc=ist base=sei v v * vk=s f=31\nsrc=? !! !! ?\n",
       ShortPredicateOfNoun,
       "src=Ist base=sei v v * vk=s f=31\nsrc=Tom n n Том c30=1 f=11\nsrc=verheiratet base=verheiratet a s женат k1=A1 tg=1\n"
       "src=, ** ** ,\nsrc=dass c c что\nsrc=Maria n n Мари c30=3 f=13\n"
       "src=gesund base=gesund a s здоров k1=A1 tg=3\nsrc=ist base=sei v v * vk=s f=31\nsrc=? !! !! ?\n"},
      {"the place of a phrase's further word is passed over: Tom ist nicht ganz gesund → Том не совсем здоров",
       "src=Tom n n Том c30=1 f=11\nsrc=\"nicht ganz\" d d не\nsrc=ist base=sei v v * vk=s f=31\nspan=0 \"\" \"\" совсем\n"
       "src=gesund base=gesund a a здоров k1=A1\nsrc=. !! !! .\n",
       ShortPredicateOfNoun,
       "src=Tom n n Том c30=1 f=11\nsrc=\"nicht ganz\" d d не\nsrc=ist base=sei v v * vk=s f=31\nspan=0 \"\" \"\" совсем\n"
       "src=gesund base=gesund a s здоров k1=A1 tg=1\nsrc=. !! !! .\n"},
      {"an adjective the list lacks keeps its full form: Die Suppe ist heiß → Суп горячий",
       "src=Suppe n n суп c30=1 f=13\nsrc=ist base=sei v v * vk=s f=31\nsrc=heiß base=heiß a a горяч k1=A1\nsrc=. !! !! .\n",
       ShortPredicateOfNoun,
       "src=Suppe n n суп c30=1 f=13\nsrc=ist base=sei v v * vk=s f=31\nsrc=heiß base=heiß a a горяч k1=A1\nsrc=. !! !! .\n"},
      {"an adjective before its noun is no predicate: Tom ist ein freier Mann",
       "src=Tom n n Том c30=1 f=11\nsrc=ist base=sei v v * vk=s f=31\nsrc=ein t t * f=11\n"
       "src=freier base=frei a a свободн k1=A1\nsrc=Mann n n мужчин c30=1 f=11\nsrc=. !! !! .\n",
       ShortPredicateOfNoun,
       "src=Tom n n Том c30=1 f=11\nsrc=ist base=sei v v * vk=s f=31\nsrc=ein t t * f=11\n"
       "src=freier base=frei a a свободн k1=A1\nsrc=Mann n n мужчин c30=1 f=11\nsrc=. !! !! .\n"},
  });
}

// PastCopulaAgreesWithNoun writes tg only on a singular past copula (f=01); waren (f=02) is left
// as it is. The gender comes from the Russian noun: Wasser is вод with c30=3, so war gets tg=3.
// For Haustür, whose Russian is two parts split by ";", the second part двер with c30=3 decides,
// not the adjective входн. The subject may also follow the copula (Gestern war das Wetter).
TEST_F(PredicateFormsTest, PastCopulaAgreesWithNoun) {
  // For pronouns, es gives tg=4, sie before nicht gives tg=3, and Sie with war is first reduced to
  // она. When war ends its clause, the pass looks back past the predicate kalt to Wetter. When a
  // word such as gestern follows war, no noun before it is taken. A noun in another case (dem
  // Mann, f=31) is no subject, so war stays bare.
  RunEdits({
      {"a feminine Russian noun for a German neuter",
       "cap=1 src=Das base=das t d * c32=4\ncap=1 src=Wasser base=Wasser n n вод c30=3 c32=4 f=14,44\n"
       "src=war base=sei v v б vk=s f=01\nsrc=kalt base=kalt a a холодн k1=A2\nsrc=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "cap=1 src=Das base=das t d * c32=4\ncap=1 src=Wasser base=Wasser n n вод c30=3 c32=4 f=14,44\n"
       "src=war base=sei v v б vk=s tg=3 f=01\nsrc=kalt base=kalt a a холодн k1=A2\nsrc=. !! !! .\n"},
      {"the subject after the copula",
       "cap=1 src=Gestern base=gestern d d вчера\nsrc=war base=sei v v б vk=s f=01\nsrc=das base=das t d * c32=4\n"
       "src=Wetter base=Wetter n n погод c30=3 c32=4 f=14\nsrc=schön base=schön a a красив k1=A2\nsrc=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "cap=1 src=Gestern base=gestern d d вчера\nsrc=war base=sei v v б vk=s tg=3 f=01\nsrc=das base=das t d * c32=4\n"
       "src=Wetter base=Wetter n n погод c30=3 c32=4 f=14\nsrc=schön base=schön a a красив k1=A2\nsrc=. !! !! .\n"},
      {"a Russian noun of two words: its noun's gender (Haustür: входная дверь)",
       "src=Die base=die t d * c32=3\nsrc=Haustür base=Haustür n a входн c32=3 f=13 ; \" \" n двер c30=3\n"
       "src=war base=sei v v б vk=s f=01\nsrc=offen base=offen a a открыт k1=A2\nsrc=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "src=Die base=die t d * c32=3\nsrc=Haustür base=Haustür n a входн c32=3 f=13 ; \" \" n двер c30=3\n"
       "src=war base=sei v v б vk=s tg=3 f=01\nsrc=offen base=offen a a открыт k1=A2\nsrc=. !! !! .\n"},
      {"a plural copula is left to its number",
       "src=Kinder base=Kind n n дет c30=2 c32=2 f=12\nsrc=waren base=sei v v б vk=s f=02\n"
       "src=müde base=müde a a устал k1=A2\nsrc=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "src=Kinder base=Kind n n дет c30=2 c32=2 f=12\nsrc=waren base=sei v v б vk=s f=02\n"
       "src=müde base=müde a a устал k1=A2\nsrc=. !! !! .\n"},
      {"es: оно было",
       "src=es base=es n n оно c30=4 f=14\nsrc=war base=sei v v б vk=s f=01\nsrc=gut base=gut a a хорош k1=A2\n"
       "src=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "src=es base=es n n оно c30=4 f=14\nsrc=war base=sei v v б vk=s tg=4 f=01\nsrc=gut base=gut a a хорош k1=A2\n"
       "src=. !! !! .\n"},
      {"sie before nicht: она была",
       "src=dass c c что\nsrc=sie base=sie n n она f=13\nsrc=nicht base=nicht d d не\nsrc=war base=sei v v б vk=s f=01\n"
       "src=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "src=dass c c что\nsrc=sie base=sie n n она f=13\nsrc=nicht base=nicht d d не\n"
       "src=war base=sei v v б vk=s tg=3 f=01\nsrc=. !! !! .\n"},
      {"Sie with a singular copula is она",
       "cap=1 src=Sie base=Sie n n Вы f=12 || src=Sie base=sie n n она f=13\nsrc=war base=sei v v б vk=s f=01\n"
       "src=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "cap=1 src=Sie base=sie n n она f=13\nsrc=war base=sei v v б vk=s tg=3 f=01\nsrc=. !! !! .\n"},
      {"a clause the copula ends: the noun before its predicate",
       "src=weil c c потому\nsrc=das base=das t d * c32=4\nsrc=Wetter base=Wetter n n погод c30=3 c32=4 f=14\n"
       "src=so d d так\nsrc=kalt base=kalt a a холодн k1=A2\nsrc=war base=sei v v б vk=s f=01\nsrc=, ** ** ,\n"
       "src=blieben v v остал f=02\nsrc=wir n n мы f=12\nsrc=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "src=weil c c потому\nsrc=das base=das t d * c32=4\nsrc=Wetter base=Wetter n n погод c30=3 c32=4 f=14\n"
       "src=so d d так\nsrc=kalt base=kalt a a холодн k1=A2\nsrc=war base=sei v v б vk=s tg=3 f=01\nsrc=, ** ** ,\n"
       "src=blieben v v остал f=02\nsrc=wir n n мы f=12\nsrc=. !! !! .\n"},
      {"a copula that does not end its clause looks no further back",
       "src=das base=das t d * c32=4\nsrc=Wetter base=Wetter n n погод c30=3 c32=4 f=14\n"
       "src=kalt base=kalt a a холодн k1=A2\nsrc=war base=sei v v б vk=s f=01\nsrc=gestern d d вчера\nsrc=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "src=das base=das t d * c32=4\nsrc=Wetter base=Wetter n n погод c30=3 c32=4 f=14\n"
       "src=kalt base=kalt a a холодн k1=A2\nsrc=war base=sei v v б vk=s f=01\nsrc=gestern d d вчера\nsrc=. !! !! .\n"},
      {"a noun in another case is no subject",
       "src=dem base=der t t * f=31\nsrc=Mann base=Mann n n мужчин c30=1 c32=1 f=31\nsrc=war base=sei v v б vk=s f=01\n"
       "src=kalt base=kalt a a холодн k1=A2\nsrc=. !! !! .\n",
       PastCopulaAgreesWithNoun,
       "src=dem base=der t t * f=31\nsrc=Mann base=Mann n n мужчин c30=1 c32=1 f=31\nsrc=war base=sei v v б vk=s f=01\n"
       "src=kalt base=kalt a a холодн k1=A2\nsrc=. !! !! .\n"},
  });
}

// Pairs the past copula with two passes from impersonal_es.h. ImpersonalEs turns Es into an
// adverb-class word with stem *, writes tg=4 on war and replaces kalt with the adverb холодно.
// PredicateOfEto keeps Das as это, but it too gives war tg=4 and turns gut into хорошо. tg=4 is
// the same value PastCopulaAgreesWithNoun writes after оно.
TEST_F(PredicateFormsTest, ImpersonalEsWithPastCopula) {
  RunEdits({
      {"es war with an adjective: было and the -о form",
       "cap=1 src=Es n n оно f=14\nsrc=war base=sei v v б vk=s f=01\nsrc=kalt a a холодн\nsrc=. !! !! .\n", ImpersonalEs,
       "cap=1 src=Es d d * f=14\nsrc=war base=sei v v б vk=s tg=4 f=01\nsrc=kalt d d холодно\nsrc=. !! !! .\n"},
      {"das war with an adjective",
       "cap=1 src=Das n n это f=14\nsrc=war base=sei v v б vk=s f=01\nsrc=gut a a хорош\nsrc=. !! !! .\n", PredicateOfEto,
       "cap=1 src=Das n n это f=14\nsrc=war base=sei v v б vk=s tg=4 f=01\nsrc=gut d d хорошо\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
