/*
 * Checks the two need rules by running each on sentences written one word per line and comparing
 * the edited lines with the expected ones. Each case holds a name, the input, the rule applied and
 * the expected output. The cases that expect no change show where a rule must leave a sentence
 * alone.
 */
#include "module/rules_de_ru/need_verbs.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using NeedVerbsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The object noun's c30 reappears as the verb's tg (3 for Hilfe, 2 for Geld), and that noun gains
// tc=1. Where no noun follows, as with zu kommen or Was, tg is 4, and with niemanden it is 1.
TEST_F(NeedVerbsTest, NeedAsNuzhen) {
  // The subject's target form turns dative (я to мне, он to ему, т to тебе), and every word of a
  // noun-group subject gains tc=3. A не already on the verb stays in front of нуж. In the
  // niemanden case не is added although the input verb has none, while niemanden becomes никто.
  // The polite Sie with an empty form is written Вам. The last two cases, dich and suche, must
  // come out unchanged.
  RunEdits({
      {"a pronoun, a feminine noun: Ich brauche Hilfe → Мне нужна помощь",
       "cap=1 src=Ich n n я f=11\nsrc=brauche base=brauch v w нужда k1=AQ f=11\nsrc=Hilfe n n помощ c30=3 f=13\n"
       "src=. !! !! .\n",
       NeedAsNuzhen,
       "cap=1 src=Ich d d мне f=11\nsrc=brauche base=brauch v s нуж k1=к1 tg=3 f=11\n"
       "src=Hilfe n n помощ c30=3 tc=1 f=13\nsrc=. !! !! .\n"},
      {"a noun group, the past, a Russian plural: Meine Eltern brauchten Geld → Моим родителям нужны были деньги",
       "src=Meine t a мо f=12\nsrc=Eltern n n родител c30=2 f=12\nsrc=brauchten base=brauch v w нужда k1=AQ f=02\n"
       "src=Geld n n ден c30=2 f=14\nsrc=. !! !! .\n",
       NeedAsNuzhen,
       "src=Meine t a мо tc=3 f=12\nsrc=Eltern n n родител c30=2 tc=3 f=12\n"
       "src=brauchten base=brauch v s нуж k1=к1 tg=2 f=02\nsrc=Geld n n ден c30=2 tc=1 f=14\nsrc=. !! !! .\n"},
      {"kein left its не on the verb: Er braucht keine Hilfe → Ему не нужна помощь",
       "src=er n n он f=11\nsrc=braucht base=brauch v w \"не нужда\" k1=AQ f=31\nsrc=keine t d *\n"
       "src=Hilfe n n помощ c30=3 f=23\nsrc=. !! !! .\n",
       NeedAsNuzhen,
       "src=er d d ему f=11\nsrc=braucht base=brauch v s \"не нуж\" k1=к1 tg=3 f=31\nsrc=keine t d *\n"
       "src=Hilfe n n помощ c30=3 tc=1 f=23\nsrc=. !! !! .\n"},
      {"niemanden is никто, with не: Sie braucht niemanden → Ей не нужен никто",
       "cap=1 src=Sie n n она f=13\nsrc=braucht base=brauch v w нужда k1=AQ f=31\nsrc=niemanden n n никого f=41\n"
       "src=. !! !! .\n",
       NeedAsNuzhen,
       "cap=1 src=Sie d d ей f=13\nsrc=braucht base=brauch v s \"не нуж\" k1=к1 tg=1 f=31\n"
       "src=niemanden d d никто f=41\nsrc=. !! !! .\n"},
      {"a zu-infinitive, nicht before the verb: Du brauchst nicht zu kommen → Тебе не нужно прийти",
       "cap=1 src=Du n n т f=11\nsrc=nicht d d не\nsrc=brauchst base=brauch v w нужда k1=AQ f=21\n"
       "src=zu d d *\nsrc=kommen base=komm v v при f=00\nsrc=. !! !! .\n",
       NeedAsNuzhen,
       "cap=1 src=Du d d тебе f=11\nsrc=nicht d d не\nsrc=brauchst base=brauch v s нуж k1=к1 tg=4 f=21\n"
       "src=zu d d *\nsrc=kommen base=komm v v при f=00\nsrc=. !! !! .\n"},
      {"the verb ends its clause: dass er Geld braucht → что ему деньги нужны",
       "src=dass c c что\nsrc=er n n он f=11\nsrc=Geld n n ден c30=2 f=14\n"
       "src=braucht base=brauch v w нужда k1=AQ f=31\nsrc=. !! !! .\n",
       NeedAsNuzhen,
       "src=dass c c что\nsrc=er d d ему f=11\nsrc=Geld n n ден c30=2 tc=1 f=14\n"
       "src=braucht base=brauch v s нуж k1=к1 tg=2 f=31\nsrc=. !! !! .\n"},
      {"the polite Sie after the verb: Brauchen Sie Hilfe? → Нужна Вам помощь?",
       "cap=1 src=Brauchen base=brauch v w нужда k1=AQ\nsrc=Sie d d \"\" f=12\nsrc=Hilfe n n помощ c30=3 f=13\n"
       "src=? !! !! ?\n",
       NeedAsNuzhen,
       "cap=1 src=Brauchen base=brauch v s нуж k1=к1 tg=3\nsrc=Sie d d Вам f=12\n"
       "src=Hilfe n n помощ c30=3 tc=1 f=13\nsrc=? !! !! ?\n"},
      {"was asks for it: Was brauchst du? → Что тебе нужно?",
       "cap=1 src=Was n n что f=14\nsrc=du n n т f=11\nsrc=brauchst base=brauch v w нужда k1=AQ f=21\n"
       "src=? !! !! ?\n",
       NeedAsNuzhen,
       "cap=1 src=Was n n что f=14\nsrc=du d d тебе f=11\nsrc=brauchst base=brauch v s нуж k1=к1 tg=4 f=21\n"
       "src=? !! !! ?\n"},
      {"a pronoun object is who is needed: Ich brauche dich stays",
       "cap=1 src=Ich n n я f=11\nsrc=brauche base=brauch v w нужда k1=AQ f=11\nsrc=dich n n т f=41\n"
       "src=. !! !! .\n",
       NeedAsNuzhen,
       "cap=1 src=Ich n n я f=11\nsrc=brauche base=brauch v w нужда k1=AQ f=11\nsrc=dich n n т f=41\n"
       "src=. !! !! .\n"},
      {"another verb stays: Ich suche Hilfe",
       "cap=1 src=Ich n n я f=11\nsrc=suche base=such v v ищ f=11\nsrc=Hilfe n n помощ c30=3 f=13\n"
       "src=. !! !! .\n",
       NeedAsNuzhen,
       "cap=1 src=Ich n n я f=11\nsrc=suche base=such v v ищ f=11\nsrc=Hilfe n n помощ c30=3 f=13\n"
       "src=. !! !! .\n"},
  });
}

// The needed pronoun moves to the front while cap=1 stays on the Ich line, so the capital mark is
// not carried along with the move.
TEST_F(NeedVerbsTest, PersonNeededAsSubject) {
  // uns becomes мы and moves before the whole group Die Firma, which takes tc=3 like a noun-group
  // subject in NeedAsNuzhen, and the verb keeps its не. sie, marked f=43, gives no number to
  // choose the verb's form by, so that case must stay as it is.
  RunEdits({
      {"the person needed first and nominative: Ich brauche dich → Ты мне нужен",
       "cap=1 src=Ich n n я f=11\nsrc=brauche base=brauch v w нужда k1=AQ f=11\nsrc=dich n n т f=41\nsrc=. !! !! .\n",
       PersonNeededAsSubject,
       "src=dich d d ты f=41\ncap=1 src=Ich d d мне f=11\nsrc=brauche base=brauch v s нуж k1=к1 tg=1 f=11\n"
       "src=. !! !! .\n"},
      {"uns: нужны, a noun group the dative, its не kept: Die Firma braucht uns nicht → Мы фирме не нужны",
       "src=Die t d *\nsrc=Firma n n фирм c30=3 f=13\nsrc=braucht base=brauch v w \"не нужда\" k1=AQ f=31\n"
       "src=uns n n н f=42\nsrc=nicht d d *\nsrc=. !! !! .\n",
       PersonNeededAsSubject,
       "src=uns d d мы f=42\nsrc=Die t d *\nsrc=Firma n n фирм c30=3 tc=3 f=13\n"
       "src=braucht base=brauch v s \"не нуж\" k1=к1 tg=2 f=31\nsrc=nicht d d *\nsrc=. !! !! .\n"},
      {"sie says no number: left alone",
       "cap=1 src=Ich n n я f=11\nsrc=brauche base=brauch v w нужда k1=AQ f=11\nsrc=sie n n она f=43\n"
       "src=. !! !! .\n",
       PersonNeededAsSubject,
       "cap=1 src=Ich n n я f=11\nsrc=brauche base=brauch v w нужда k1=AQ f=11\nsrc=sie n n она f=43\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
