/*
 * Tests each Russian-to-German verb step on its own. Every TEST_F hands a list of cases and one
 * pass function to Run, which forwards them with the Russian-to-German direction to the fixture's
 * RunPass. Each case is a label, an input sentence in the testkit's line format, and the form that
 * sentence should have after that single pass. Cases whose two forms are equal check that the pass
 * leaves a construction alone. RussianVerbRules itself is never called here, so each input is
 * written in the shape earlier steps would leave it in.
 */
#include "module/rules_ru_de/russian_verb_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Fixture over testkit::ContextCaseTest that adds only Run, so the tests below differ just in
// their cases and the pass they name.
class RussianVerbRulesTest : public testkit::ContextCaseTest {
 protected:
  // The pass is taken as a plain function pointer, so any void(Sentence&) step declared in the
  // header fits. The direction is fixed to RussianToGerman for every test in this file.
  void Run(const std::vector<PassCase>& cases, void (*pass)(Sentence&)) {
    RunPass(cases, testkit::Direction::RussianToGerman, pass);
  }
};

// Only не changes, its German side becoming *. It changes only when a negative word (никто,
// ничего, никогда, никакого) shares its clause, before or after не; the third case holds two
// sentences to show both orders in one input. A comma ends the clause: никто before the comma
// leaves the later не as nicht, and не with no negative word keeps nicht as well.
TEST_F(RussianVerbRulesTest, OneNegation) {
  Run(
      {
          {"никто не: niemand weiß",
           "cap=1 src=Никто n n niemand\nsrc=не d d nicht\nsrc=знает v v kenn f=31\nsrc=. . . .\n",
           "cap=1 src=Никто n n niemand\nsrc=не d d *\nsrc=знает v v kenn f=31\nsrc=. . . .\n"},
          {"ничего before the verb, не after it",
           "src=они n n sie\nsrc=ничего n d nichts\nsrc=не d d nicht\nsrc=сказали v v sag f=02\nsrc=. . . .\n",
           "src=они n n sie\nsrc=ничего n d nichts\nsrc=не d d *\nsrc=сказали v v sag f=02\nsrc=. . . .\n"},
          {"никогда after не; никакой in any form",
           "src=не d d nicht\nsrc=никогда d d nie\nsrc=. . . .\nsrc=никакого a a kein\nsrc=не d d nicht\nsrc=. . . .\n",
           "src=не d d *\nsrc=никогда d d nie\nsrc=. . . .\nsrc=никакого a a kein\nsrc=не d d *\nsrc=. . . .\n"},
          {"the negative word in another clause: nicht stays",
           "src=никто n n niemand\nsrc=знает v v kenn f=31\nsrc=, , , ,\nsrc=я n n ich\nsrc=не d d nicht\n"
           "src=знаю v v kenn f=11\nsrc=. . . .\n",
           "src=никто n n niemand\nsrc=знает v v kenn f=31\nsrc=, , , ,\nsrc=я n n ich\nsrc=не d d nicht\n"
           "src=знаю v v kenn f=11\nsrc=. . . .\n"},
          {"не alone: nicht stays", "src=я n n ich\nsrc=не d d nicht\nsrc=знаю v v kenn f=11\nsrc=. . . .\n",
           "src=я n n ich\nsrc=не d d nicht\nsrc=знаю v v kenn f=11\nsrc=. . . .\n"},
      },
      &OneNegation);
}

// Here the pass changes only the verb's f value, 22 becoming 42, on every reading joined by ||,
// for readings with c32=0 and c32=3 alike. The preposition в does not count as вы. A clause opened
// by если keeps its verb (захотите stays f=22), while the main clause after the comma takes the
// change. вы in the clause, a final question mark, будете even when capitalized, or a verb with
// f=12 leave everything as it was.
TEST_F(RussianVerbRulesTest, SecondPluralIsImperative) {
  Run(
      {
          {"an instruction: every reading is the imperative",
           "cap=1 src=храните v v verwahr c32=0 f=22 || src=храните v v bewahr c32=0 f=22\nsrc=в p p in c32=6\n"
           "src=месте n n Ort f=64\nsrc=. . . .\n",
           "cap=1 src=храните v v verwahr c32=0 f=42 || src=храните v v bewahr c32=0 f=42\nsrc=в p p in c32=6\n"
           "src=месте n n Ort f=64\nsrc=. . . .\n"},
          {"a perfective after не and an adverb, in the main clause after a subordinate one",
           "src=если 2 2 wenn\nsrc=захотите v v woll c32=3 f=22\nsrc=, , , ,\nsrc=сразу d d sofort\n"
           "src=отключите v v schalt c32=3 f=22\nsrc=прибор n n Gerät f=44\nsrc=! ! ! !\n",
           "src=если 2 2 wenn\nsrc=захотите v v woll c32=3 f=22\nsrc=, , , ,\nsrc=сразу d d sofort\n"
           "src=отключите v v schalt c32=3 f=42\nsrc=прибор n n Gerät f=44\nsrc=! ! ! !\n"},
          {"вы in the clause: the second person stays",
           "src=вы n n ihr f=12\nsrc=позвоните v v ruf c32=3 f=22\nsrc=завтра d d morgen\nsrc=. . . .\n",
           "src=вы n n ihr f=12\nsrc=позвоните v v ruf c32=3 f=22\nsrc=завтра d d morgen\nsrc=. . . .\n"},
          {"a question: the second person stays",
           "src=что n n was f=44\nsrc=делаете v v mach c32=0 f=22\nsrc=? ? ? ?\n",
           "src=что n n was f=44\nsrc=делаете v v mach c32=0 f=22\nsrc=? ? ? ?\n"},
          {"a linking verb stays: its imperative is будьте",
           "src=тем d d desto\nsrc=спокойнее d d ruhiger\nsrc=будете v v sei c32=0 f=22\nsrc=. . . .\n",
           "src=тем d d desto\nsrc=спокойнее d d ruhiger\nsrc=будете v v sei c32=0 f=22\nsrc=. . . .\n"},
          {"a linking verb opening the sentence, with its capital, stays too",
           "cap=1 src=Будете v v sei c32=0 f=22\nsrc=довольны a a zufrieden f=12\nsrc=. . . .\n",
           "cap=1 src=Будете v v sei c32=0 f=22\nsrc=довольны a a zufrieden f=12\nsrc=. . . .\n"},
          {"another person stays",
           "src=храним v v verwahr c32=0 f=12\nsrc=. . . .\n",
           "src=храним v v verwahr c32=0 f=12\nsrc=. . . .\n"},
      },
      &SecondPluralIsImperative);
}

// Only the verb's c32 value changes, 3 becoming 0 on each || reading of выпьем, when давайте and a
// verb with f=12 share the sentence. A verb already at c32=0 stays. The third case puts an f=21
// verb after давай and an f=12 verb in the next sentence, with no давай, into one input: neither
// changes, so a давай in one sentence must not reach the verb of the next.
TEST_F(RussianVerbRulesTest, LetUsPresent) {
  Run(
      {
          {"давайте with a perfective: the present, not the future",
           "cap=1 src=Давайте d d lass ; \\0 d uns\nsrc=чего-нибудь n d etwas\nsrc=выпьем v v trink c32=3 f=12 || "
           "src=выпьем v v zwitscher c32=3 f=12\nsrc=! ! ! !\n",
           "cap=1 src=Давайте d d lass ; \\0 d uns\nsrc=чего-нибудь n d etwas\nsrc=выпьем v v trink c32=0 f=12 || "
           "src=выпьем v v zwitscher c32=0 f=12\nsrc=! ! ! !\n"},
          {"the imperfective present stays", "src=давай d d lass\nsrc=играть v v spiel c32=0 f=00\nsrc=. . . .\n",
           "src=давай d d lass\nsrc=играть v v spiel c32=0 f=00\nsrc=. . . .\n"},
          {"a perfective of another person, or without давай, keeps its future",
           "src=давай d d gib\nsrc=сделаешь v v mach c32=3 f=21\nsrc=. . . .\nsrc=сделаем v v mach c32=3 f=12\n"
           "src=. . . .\n",
           "src=давай d d gib\nsrc=сделаешь v v mach c32=3 f=21\nsrc=. . . .\nsrc=сделаем v v mach c32=3 f=12\n"
           "src=. . . .\n"},
      },
      &LetUsPresent);
}

// These inputs write зна with base= rather than src=, and the pass changes only its German stem,
// kenn to wiss. A comma then что, это before it with only the period after, or the preposition о
// after it all give wiss. A demonstrative and noun after it, кого before it in a question, or a
// token after it with nothing beyond its src= word (Тома) keep kenn.
TEST_F(RussianVerbRulesTest, KnowIsWissen) {
  Run(
      {
          {"a clause after it: wissen",
           "src=я n n ich\nbase=зна v v kenn f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=. . . .\n",
           "src=я n n ich\nbase=зна v v wiss f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=. . . .\n"},
          {"это before it, nothing after it: wissen",
           "src=все a a alle\nsrc=это n n das\nbase=зна v v kenn f=32\nsrc=. . . .\n",
           "src=все a a alle\nsrc=это n n das\nbase=зна v v wiss f=32\nsrc=. . . .\n"},
          {"о after it: wissen über", "base=зна v v kenn f=11\nsrc=о p p über\nsrc=войне n n Krieg\nsrc=. . . .\n",
           "base=зна v v wiss f=11\nsrc=о p p über\nsrc=войне n n Krieg\nsrc=. . . .\n"},
          {"a noun after it: kennen",
           "src=ты n n du\nbase=зна v v kenn f=21\nsrc=этот a a dies\nsrc=город n n Stadt\nsrc=? ? ? ?\n",
           "src=ты n n du\nbase=зна v v kenn f=21\nsrc=этот a a dies\nsrc=город n n Stadt\nsrc=? ? ? ?\n"},
          {"кого before it: kennen", "cap=1 src=Кого n n wen\nsrc=ты n n du\nbase=зна v v kenn f=21\nsrc=? ? ? ?\n",
           "cap=1 src=Кого n n wen\nsrc=ты n n du\nbase=зна v v kenn f=21\nsrc=? ? ? ?\n"},
          {"a name after it: kennen", "base=зна v v kenn f=21\nsrc=Тома\nsrc=? ? ? ?\n",
           "base=зна v v kenn f=21\nsrc=Тома\nsrc=? ? ? ?\n"},
      },
      &KnowIsWissen);
}

// The pass acts on the iv field of verbs whose columns read w w; читает, written v v, is left as
// is. Without iv it adds iv=s to every || reading, and an existing iv=a or iv=p is kept. An iv=s
// reading is then settled by its German stem: lern, beiß and fang become iv=a, gebär loses iv
// altogether, and freu keeps iv=s. fang is the stem as listed, without its separable prefix.
TEST_F(RussianVerbRulesTest, ReflexiveNotPassive) {
  Run(
      {
          {"every reading of a verb in -ся takes sich",
           "src=Всё n n alles\nsrc=меняется w w änder f=31 || src=меняется w w wandel f=31\nsrc=. . . .\n",
           "src=Всё n n alles\nsrc=меняется w w änder iv=s f=31 || src=меняется w w wandel iv=s f=31\nsrc=. . . .\n"},
          {"a verb that translates the -ся verb as it stands takes nothing",
           "src=Мне n n ich\nsrc=нравится w w gefall iv=a f=31\nsrc=. . . .\n",
           "src=Мне n n ich\nsrc=нравится w w gefall iv=a f=31\nsrc=. . . .\n"},
          {"lernen, beißen render the -ся verb as they stand; gebären is the passive (wurde geboren)",
           "src=учусь w w lern iv=s f=11\nsrc=кусается w w beiß iv=s f=31\nsrc=родился w w gebär iv=s f=01\n"
           "src=. . . .\n",
           "src=учусь w w lern iv=a f=11\nsrc=кусается w w beiß iv=a f=31\nsrc=родился w w gebär f=01\n"
           "src=. . . .\n"},
          {"anfangen, listed without its separable prefix, renders начинаться as it stands",
           "src=фильм n n Film f=11\nsrc=начинается w w fang iv=s f=31\nsrc=. . . .\n",
           "src=фильм n n Film f=11\nsrc=начинается w w fang iv=a f=31\nsrc=. . . .\n"},
          {"a German reflexive verb stays as it is; other verbs take nothing",
           "src=радуется w w freu iv=s f=31\nsrc=читает v v les f=31\nsrc=. . . .\n",
           "src=радуется w w freu iv=s f=31\nsrc=читает v v les f=31\nsrc=. . . .\n"},
          {"the passive PassiveOfThingDone chose stays",
           "src=дом n n Haus f=11\nsrc=строится w w bau iv=p f=31\nsrc=. . . .\n",
           "src=дом n n Haus f=11\nsrc=строится w w bau iv=p f=31\nsrc=. . . .\n"},
      },
      &ReflexiveNotPassive);
}

// Each case has можно, надо, нужно, придётся, пришлось, хочется, хотелось or захотелось before an
// infinitive (f=00) in its clause, and the word is rewritten as a verb reading with c30=\0 c32=0
// vk=m pk=g. можно gives könn, or Könn when it opens the capitalized sentence, and dürf when the
// sentence ends in a question mark. надо, нужно, придётся and пришлось give müß, and the хотеть
// forms give woll. With the infinitive only after a comma, можно stays as it was.
TEST_F(RussianVerbRulesTest, ImpersonalModal) {
  // A dative person or noun group before the word becomes the nominative subject, also across не,
  // бы or an adverb, and the modal gains iv=o; f then follows the subject. Мне нужно идти gives я
  // f=11 and müß f=11. Моему брату gives both words f=11 and the modal f=31. Of the two Всем
  // readings only all survives, at f=12, with пришлось at f=02. A dative after по, or a quoted
  // dictionary phrase, is left alone and gets no iv=o. было and будет after the word become d d *
  // and keep their f.
  Run(
      {
          {"можно + infinitive: kann, third person",
           "cap=1 src=Можно d d möglich\nsrc=курить v v rauch f=00\nsrc=. . . .\n",
           "cap=1 src=Можно v v Könn c30=\\0 c32=0 vk=m pk=g f=31\nsrc=курить v v rauch f=00\nsrc=. . . .\n"},
          {"можно in a question: darf",
           "cap=1 src=Здесь d d hier\nsrc=можно d d möglich\nsrc=курить v v rauch f=00\nsrc=? ? ? ?\n",
           "cap=1 src=Здесь d d hier\nsrc=можно v v dürf c30=\\0 c32=0 vk=m pk=g f=31\nsrc=курить v v rauch f=00\n"
           "src=? ? ? ?\n"},
          {"a dative person before нужно becomes the subject of muss",
           "cap=1 src=Мне n n ich c32=1 f=30,60\nsrc=нужно d d nötig || src=нужно a a nötig\nsrc=идти v v geh f=00\n"
           "src=. . . .\n",
           "cap=1 src=я n n ich c32=1 f=11\nsrc=нужно v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=11\nsrc=идти v v geh f=00\n"
           "src=. . . .\n"},
          {"вам, past не: Sie müssen",
           "cap=1 src=Вам n n ihr c32=2 f=30\nsrc=не d d nicht\nsrc=надо d d nötig\nsrc=идти v v geh f=00\nsrc=. . . .\n",
           "cap=1 src=Вам n n Sie c32=2 f=12\nsrc=не d d nicht\nsrc=надо v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=32\n"
           "src=идти v v geh f=00\nsrc=. . . .\n"},
          {"придётся, a verb form: muss; пришлось the past",
           "src=мне n n ich c32=1 f=30\nsrc=придётся w w komm f=31\nsrc=работать v v arbeit f=00\nsrc=. . . .\n"
           "src=нам n n wir c32=2 f=30\nsrc=пришлось w w komm f=04\nsrc=уйти v v geh f=00\nsrc=. . . .\n",
           "src=я n n ich c32=1 f=11\nsrc=придётся v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=11\nsrc=работать v v arbeit f=00\n"
           "src=. . . .\nsrc=мы n n wir c32=2 f=12\nsrc=пришлось v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=02\n"
           "src=уйти v v geh f=00\nsrc=. . . .\n"},
          {"хочется: will; хотелось with бы between the dative and it: the past of wollen, for ConditionalBy",
           "src=мне n n ich c32=1 f=30\nsrc=хочется w w woll f=31\nsrc=пить v v trink f=00\nsrc=. . . .\n"
           "src=мне n n ich c32=1 f=30\nsrc=бы d d *\nsrc=хотелось w w woll f=04\nsrc=уйти v v geh f=00\nsrc=. . . .\n",
           "src=я n n ich c32=1 f=11\nsrc=хочется v v woll c30=\\0 c32=0 iv=o vk=m pk=g f=11\nsrc=пить v v trink f=00\n"
           "src=. . . .\nsrc=я n n ich c32=1 f=11\nsrc=бы d d *\nsrc=хотелось v v woll c30=\\0 c32=0 iv=o vk=m pk=g f=01\n"
           "src=уйти v v geh f=00\nsrc=. . . .\n"},
          {"захотелось: wollte; не stays before it",
           "src=ему n n er c32=1 f=30\nsrc=не d d nicht\nsrc=захотелось w w woll f=04\nsrc=уходить v v geh f=00\n"
           "src=. . . .\n",
           "src=он n n er c32=1 f=11\nsrc=не d d nicht\n"
           "src=захотелось v v woll c30=\\0 c32=0 iv=o vk=m pk=g f=01\nsrc=уходить v v geh f=00\nsrc=. . . .\n"},
          {"a dative noun group before it becomes the subject in the nominative",
           "cap=1 src=Моему a a mein f=31\nsrc=брату n n Bruder f=31,51\nsrc=нужно d d nötig\n"
           "src=работать v v arbeit f=00\nsrc=. . . .\n",
           "cap=1 src=Моему a a mein f=11\nsrc=брату n n Bruder f=11\n"
           "src=нужно v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=31\nsrc=работать v v arbeit f=00\nsrc=. . . .\n"},
          {"adverbs between; the reading in the dative is kept; a plural group: mussten",
           "cap=1 src=Всем a a ganz f=51,61 || src=Всем a a all f=32,54\nsrc=тогда d d dann\n"
           "src=пришлось w w komm f=04\nsrc=уйти v v geh f=00\nsrc=. . . .\n",
           "cap=1 src=Всем a a all f=12\nsrc=тогда d d dann\n"
           "src=пришлось v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=02\nsrc=уйти v v geh f=00\nsrc=. . . .\n"},
          {"a dative after a preposition is no subject",
           "src=по p p nach\nsrc=субботам n n Samstag f=32\nsrc=можно d d möglich\nsrc=спать v v schlaf f=00\n"
           "src=. . . .\n",
           "src=по p p nach\nsrc=субботам n n Samstag f=32\nsrc=можно v v könn c30=\\0 c32=0 vk=m pk=g f=31\n"
           "src=спать v v schlaf f=00\nsrc=. . . .\n"},
          {"a phrase of the dictionary before it is no noun group (таким образом: so)",
           "cap=1 src=\"Таким образом\" a d so f=51,32\nsrc=можно d d möglich\nsrc=спать v v schlaf f=00\n"
           "src=. . . .\n",
           "cap=1 src=\"Таким образом\" a d so f=51,32\nsrc=можно v v könn c30=\\0 c32=0 vk=m pk=g f=31\n"
           "src=спать v v schlaf f=00\nsrc=. . . .\n"},
          {"им, the dative of они: sie müssen",
           "cap=1 src=Им n n er c32=1 f=32\nsrc=нужно d d nötig\nsrc=уйти v v geh f=00\nsrc=. . . .\n",
           "cap=1 src=Им n n Sie c32=1 f=11\nsrc=нужно v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=32\nsrc=уйти v v geh f=00\n"
           "src=. . . .\n"},
          {"кому-то: jemand", "cap=1 src=Кому-то n d jemandem\nsrc=придётся w w komm f=31\nsrc=уйти v v geh f=00\n"
           "src=. . . .\n",
           "cap=1 src=Кому-то n d Jemand f=11\nsrc=придётся v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=31\n"
           "src=уйти v v geh f=00\nsrc=. . . .\n"},
          {"было after it: the past; будет: the present; both write nothing",
           "src=мне n n ich c32=1 f=30\nsrc=надо d d nötig\nsrc=было v v sei f=04\nsrc=уйти v v geh f=00\nsrc=. . . .\n"
           "src=нам n n wir c32=2 f=30\nsrc=надо d d nötig\nsrc=будет v v werd f=31\nsrc=работать v v arbeit f=00\n"
           "src=. . . .\n",
           "src=я n n ich c32=1 f=11\nsrc=надо v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=01\nsrc=было d d * f=04\n"
           "src=уйти v v geh f=00\nsrc=. . . .\nsrc=мы n n wir c32=2 f=12\nsrc=надо v v müß c30=\\0 c32=0 iv=o vk=m pk=g f=12\n"
           "src=будет d d * f=31\nsrc=работать v v arbeit f=00\nsrc=. . . .\n"},
          {"no infinitive in the clause: the word stays",
           "src=это n n das\nsrc=можно d d möglich\nsrc=, , , ,\nsrc=идти v v geh f=00\nsrc=. . . .\n",
           "src=это n n das\nsrc=можно d d möglich\nsrc=, , , ,\nsrc=идти v v geh f=00\nsrc=. . . .\n"},
      },
      &ImpersonalModal);
}

// Input modals already carry vk=m. When nothing before the modal can be its subject, the pass
// inserts a token with no src=, ec2=0 n n man c30=1 c32=1. It goes before the modal when the modal
// opens the clause, and after it when a word such as Здесь comes first. For нельзя it also inserts
// не, German nicht, right after the modal. никому, a subject marked iv=o, or мне before the modal
// stop both insertions.
TEST_F(RussianVerbRulesTest, ImpersonalSubject) {
  Run(
      {
          {"at the clause start man comes first; нельзя adds nicht",
           "src=нельзя v v darf vk=m f=31\nsrc=так d d so\nv v sprechen f=00\nsrc=. . . .\n",
           "ec2=0 n n man c30=1 c32=1\nsrc=нельзя v v darf vk=m f=31\nsrc=не ec2=0 d d nicht\nsrc=так d d so\n"
           "v v sprechen f=00\nsrc=. . . .\n"},
          {"after a fronted word man follows the verb",
           "cap=1 src=Здесь d d hier\nsrc=можно v v darf vk=m f=31\nv v rauchen f=00\nsrc=? ? ? ?\n",
           "cap=1 src=Здесь d d hier\nsrc=можно v v darf vk=m f=31\nec2=0 n n man c30=1 c32=1\nv v rauchen f=00\n"
           "src=? ? ? ?\n"},
          {"никому нельзя: niemand darf, no nicht",
           "src=никому n n niemand f=11\nsrc=нельзя v v darf vk=m f=31\nv v gehen f=00\nsrc=. . . .\n",
           "src=никому n n niemand f=11\nsrc=нельзя v v darf vk=m f=31\nv v gehen f=00\nsrc=. . . .\n"},
          {"a noun group made the subject: no man",
           "src=брату n n Bruder f=11\nsrc=нужно v v muß iv=o vk=m f=31\nv v gehen f=00\nsrc=. . . .\n",
           "src=брату n n Bruder f=11\nsrc=нужно v v muß iv=o vk=m f=31\nv v gehen f=00\nsrc=. . . .\n"},
          {"a person beside it: no man", "src=мне n n ich f=11\nsrc=нужно v v muß vk=m f=11\nv v gehen f=00\nsrc=. . . .\n",
           "src=мне n n ich f=11\nsrc=нужно v v muß vk=m f=11\nv v gehen f=00\nsrc=. . . .\n"},
      },
      &ImpersonalSubject);
}

// When был or были follows должен or должны (stem müß) and an infinitive comes next, the modal
// takes the f of the past form. 31 becomes 01 and 12 becomes 02, and был or были becomes d d *
// while keeping its own f. должен with the infinitive right after it stays. был after мог, with no
// infinitive, stays too.
TEST_F(RussianVerbRulesTest, MustInThePast) {
  Run(
      {
          {"должен был: the past of muss, был writes nothing",
           "src=он n n er\nsrc=должен v v müß vk=m f=31\nsrc=был v v sei f=01\nsrc=уйти v v geh f=00\nsrc=. . . .\n",
           "src=он n n er\nsrc=должен v v müß vk=m f=01\nsrc=был d d * f=01\nsrc=уйти v v geh f=00\nsrc=. . . .\n"},
          {"должны были: plural",
           "src=мы n n wir\nsrc=должны v v müß vk=m f=12\nsrc=были v v sei f=02\nsrc=ждать v v wart f=00\n"
           "src=. . . .\n",
           "src=мы n n wir\nsrc=должны v v müß vk=m f=02\nsrc=были d d * f=02\nsrc=ждать v v wart f=00\nsrc=. . . .\n"},
          {"должен alone, or был after another verb, stays",
           "src=он n n er\nsrc=должен v v müß vk=m f=31\nsrc=уйти v v geh f=00\nsrc=. . . .\n"
           "src=мог v v könn vk=m f=01\nsrc=был v v sei f=01\nsrc=. . . .\n",
           "src=он n n er\nsrc=должен v v müß vk=m f=31\nsrc=уйти v v geh f=00\nsrc=. . . .\n"
           "src=мог v v könn vk=m f=01\nsrc=был v v sei f=01\nsrc=. . . .\n"},
      },
      &MustInThePast);
}

// When не stands directly before a modal reading müß, only that stem changes, to dürf; не keeps
// its nicht. должен with no не, and не before мог with stem könn, stay unchanged. The second case
// holds both in one input, in two sentences.
TEST_F(RussianVerbRulesTest, MustNotIsMayNot) {
  Run(
      {
          {"не должны: dürfen nicht",
           "cap=1 src=Вы n n Sie f=12\nsrc=не d d nicht\nsrc=должны v v müß vk=m f=22\nsrc=курить v v rauch f=00\n"
           "src=. . . .\n",
           "cap=1 src=Вы n n Sie f=12\nsrc=не d d nicht\nsrc=должны v v dürf vk=m f=22\nsrc=курить v v rauch f=00\n"
           "src=. . . .\n"},
          {"должен without не, or не before another modal, stays",
           "src=ты n n du\nsrc=должен v v müß vk=m f=21\nsrc=спать v v schlaf f=00\nsrc=. . . .\n"
           "src=не d d nicht\nsrc=мог v v könn vk=m f=01\nsrc=. . . .\n",
           "src=ты n n du\nsrc=должен v v müß vk=m f=21\nsrc=спать v v schlaf f=00\nsrc=. . . .\n"
           "src=не d d nicht\nsrc=мог v v könn vk=m f=01\nsrc=. . . .\n"},
      },
      &MustNotIsMayNot);
}

// бы becomes d d *, and each verb it reaches gains wc=k right after its src= word, on every ||
// reading. The verbs reached have f=01 and stand later in the clause: after an adverb, after если
// бы and the subject, and a second verb joined by и even across an object and an adverb. A comma
// stops the reach: the verb after ", и" keeps its form. Nothing changes when no verb follows
// before the comma, when ни is in the clause, or for the verb at f=11.
TEST_F(RussianVerbRulesTest, ConditionalBy) {
  Run(
      {
          {"бы before the verb: the verb is the conditional, бы writes nothing",
           "src=я n n ich\nsrc=бы d d wohl\nsrc=лучше d d besser\nsrc=был v v sei f=01\nsrc=. . . .\n",
           "src=я n n ich\nsrc=бы d d *\nsrc=лучше d d besser\nsrc=был wc=k v v sei f=01\nsrc=. . . .\n"},
          {"если бы: the verb after the subject",
           "src=если 2 2 wenn\nsrc=бы d d wohl\nsrc=я n n ich\nsrc=знал v v wiss f=01 || src=знал v v kenn f=01\n"
           "src=, , , ,\nsrc=. . . .\n",
           "src=если 2 2 wenn\nsrc=бы d d *\nsrc=я n n ich\nsrc=знал wc=k v v wiss f=01 || src=знал wc=k v v kenn f=01\n"
           "src=, , , ,\nsrc=. . . .\n"},
          {"a past verb и joins to it shares бы, over an adverb",
           "src=я n n ich\nsrc=бы d d wohl\nsrc=купил v v kauf f=01\nsrc=дом n n Haus f=41\nsrc=и c c und\n"
           "src=там d d dort\nsrc=жил v v leb f=01\nsrc=. . . .\n",
           "src=я n n ich\nsrc=бы d d *\nsrc=купил wc=k v v kauf f=01\nsrc=дом n n Haus f=41\nsrc=и c c und\n"
           "src=там d d dort\nsrc=жил wc=k v v leb f=01\nsrc=. . . .\n"},
          {"a verb after a comma is another clause's",
           "src=я n n ich\nsrc=бы d d wohl\nsrc=купил v v kauf f=01\nsrc=, , , ,\nsrc=и c c und\n"
           "src=жил v v leb f=01\nsrc=. . . .\n",
           "src=я n n ich\nsrc=бы d d *\nsrc=купил wc=k v v kauf f=01\nsrc=, , , ,\nsrc=и c c und\n"
           "src=жил v v leb f=01\nsrc=. . . .\n"},
          {"a verb in another clause, or none: бы stays",
           "src=бы d d wohl\nsrc=, , , ,\nsrc=я n n ich\nsrc=знал v v wiss f=01\nsrc=. . . .\n",
           "src=бы d d wohl\nsrc=, , , ,\nsrc=я n n ich\nsrc=знал v v wiss f=01\nsrc=. . . .\n"},
          {"ни in the clause: concessive, left alone",
           "src=что n n was\nsrc=бы d d wohl\nsrc=ты n n du\nsrc=ни d d nicht\nsrc=сказал v v sag f=01\nsrc=. . . .\n",
           "src=что n n was\nsrc=бы d d wohl\nsrc=ты n n du\nsrc=ни d d nicht\nsrc=сказал v v sag f=01\nsrc=. . . .\n"},
          {"a present verb is no conditional",
           "src=я n n ich\nsrc=бы d d wohl\nsrc=знаю v v wiss f=11\nsrc=. . . .\n",
           "src=я n n ich\nsrc=бы d d wohl\nsrc=знаю v v wiss f=11\nsrc=. . . .\n"},
      },
      &ConditionalBy);
}

}  // namespace
}  // namespace mireld
