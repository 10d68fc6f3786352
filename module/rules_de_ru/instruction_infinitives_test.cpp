/*
 * Tests InfinitiveOfAnInstruction on short sentences. Each case runs the step and compares the
 * words, readings and feature pairs it leaves with the expected ones. Four cases show what an
 * instruction changes: noun groups that no preposition governs lose feature pairs, and verbs lose
 * readings that cannot be the infinitive. The rest expect their input back, each showing one way a
 * sentence fails to be an instruction or a group may be the verb's subject.
 */
#include "module/rules_de_ru/instruction_infinitives.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using InstructionInfinitivesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In the first case, Die and Tabletten go from f=12,42 to f=42, while Wasser, governed by mit,
// keeps f=34. In the second, schütteln loses its fc=38 reading, since only fc=43 or fc=45 may be
// an infinitive and a word always keeps one reading. In the third, hacken passes because und
// follows it, and Butter keeps its pair after in. In the lassen case, ruhen passes because the
// last verb follows it, and lassen drops its fc=38 reading.
TEST_F(InstructionInfinitivesTest, InfinitiveOfAnInstruction) {
  // Die Kinder spielen has its noun right before the verb, and steigen, without iv=t, takes no
  // object. wir is a subject pronoun, and müssen stands neither before und nor before the last
  // verb. gesperrt, at fc=38, cannot be an infinitive, so the sein case fails before ist is looked
  // at. wollen is a modal and also not before the last verb. geschlossen has fc=43 but a
  // participle kind that rules it out, and a ? ends no instruction. Nicht rauchen! passes but has
  // no group to reduce and only one reading to keep.
  RunEdits({
      {"the verb last is the infinitive, the group its object (Die Tabletten mit Wasser einnehmen.)",
       "src=Die t d * f=12,42\nsrc=Tabletten base=Tablette n n таблетк f=12,42\nsrc=mit p p с c30=5 c32=3\n"
       "src=Wasser base=Wasser n n вод f=34\nsrc=einnehmen base=einnehm v v принима iv=t fc=43\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Die t d * f=42\nsrc=Tabletten base=Tablette n n таблетк f=42\nsrc=mit p p с c30=5 c32=3\n"
       "src=Wasser base=Wasser n n вод f=34\nsrc=einnehmen base=einnehm v v принима iv=t fc=43\nsrc=. !! !! .\n"},
      {"a finite reading of the verb goes (Die Flasche vor Gebrauch schütteln.)",
       "src=Die t d * f=13,43\nsrc=Flasche base=Flasche n n бутылк f=13,43\nsrc=vor p p перед c30=5 c32=3\n"
       "src=Gebrauch base=Gebrauch n n использовани f=31\n"
       "src=schütteln base=schüttel v v тряс iv=t fc=38 || src=schütteln base=schüttel v v тряс iv=t fc=45\n"
       "src=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Die t d * f=43\nsrc=Flasche base=Flasche n n бутылк f=43\nsrc=vor p p перед c30=5 c32=3\n"
       "src=Gebrauch base=Gebrauch n n использовани f=31\nsrc=schütteln base=schüttel v v тряс iv=t fc=45\n"
       "src=. !! !! .\n"},
      {"two instructions joined by und (Die Zwiebeln fein hacken und in Butter braten.)",
       "src=Die t d * f=12,42\nsrc=Zwiebeln base=Zwiebel n n лук f=12,42\nsrc=fein d d мелко\n"
       "src=hacken base=hack v v руб iv=t fc=43\nsrc=und c c и\nsrc=in p p в c30=6 c32=3\n"
       "src=Butter base=Butter n n масл f=33\nsrc=braten base=brat v v жар iv=t fc=43\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Die t d * f=42\nsrc=Zwiebeln base=Zwiebel n n лук f=42\nsrc=fein d d мелко\n"
       "src=hacken base=hack v v руб iv=t fc=43\nsrc=und c c и\nsrc=in p p в c30=6 c32=3\n"
       "src=Butter base=Butter n n масл f=33\nsrc=braten base=brat v v жар iv=t fc=43\nsrc=. !! !! .\n"},
      {"no group before it: the verb alone (Nicht rauchen!)",
       "src=Nicht d d не\nsrc=rauchen base=rauch v v кур iv=t fc=43\nsrc=! !! !! !\n",
       InfinitiveOfAnInstruction,
       "src=Nicht d d не\nsrc=rauchen base=rauch v v кур iv=t fc=43\nsrc=! !! !! !\n"},
      {"a group right before the verb may be its subject (Die Kinder spielen.)",
       "src=Die t d * f=12,42\nsrc=Kinder base=Kind n n дет f=12,42\nsrc=spielen base=spiel v v игра iv=t fc=43\n"
       "src=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Die t d * f=12,42\nsrc=Kinder base=Kind n n дет f=12,42\nsrc=spielen base=spiel v v игра iv=t fc=43\n"
       "src=. !! !! .\n"},
      {"a verb that takes no object has its subject first (Die Preise in Berlin steigen.)",
       "src=Die t d * f=12,42\nsrc=Preise base=Preis n n цен f=12,42\nsrc=in p p в c30=6 c32=3\n"
       "src=Berlin base=Berlin n n Берлин f=34\nsrc=steigen base=steig v v раст fc=43\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Die t d * f=12,42\nsrc=Preise base=Preis n n цен f=12,42\nsrc=in p p в c30=6 c32=3\n"
       "src=Berlin base=Berlin n n Берлин f=34\nsrc=steigen base=steig v v раст fc=43\nsrc=. !! !! .\n"},
      {"a subject pronoun says a statement (Wir die Suppe umrühren.)",
       "src=wir n n мы f=12\nsrc=die t d * f=13,43\nsrc=Suppe base=Suppe n n суп f=13,43\n"
       "src=umrühren base=umrühr v v меша iv=t fc=43\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=wir n n мы f=12\nsrc=die t d * f=13,43\nsrc=Suppe base=Suppe n n суп f=13,43\n"
       "src=umrühren base=umrühr v v меша iv=t fc=43\nsrc=. !! !! .\n"},
      {"a verb before the last and not before und: a modal and its infinitive (Sie müssen die Suppe umrühren.)",
       "src=müssen base=müss v v долж fc=43\nsrc=die t d * f=13,43\nsrc=Suppe base=Suppe n n суп f=13,43\n"
       "src=umrühren base=umrühr v v меша iv=t fc=43\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=müssen base=müss v v долж fc=43\nsrc=die t d * f=13,43\nsrc=Suppe base=Suppe n n суп f=13,43\n"
       "src=umrühren base=umrühr v v меша iv=t fc=43\nsrc=. !! !! .\n"},
      {"sein and a participle say a state (Die Straße ist gesperrt.)",
       "src=Die t d * f=13,43\nsrc=Straße base=Straße n n улиц f=13,43\nsrc=ist base=sei v v *\n"
       "src=gesperrt base=sperr v v закрыва iv=t pk=g fc=38\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Die t d * f=13,43\nsrc=Straße base=Straße n n улиц f=13,43\nsrc=ist base=sei v v *\n"
       "src=gesperrt base=sperr v v закрыва iv=t pk=g fc=38\nsrc=. !! !! .\n"},
      {"a modal before the last verb is finite (Alle wollen Fußball spielen.)",
       "src=Alle a a все f=12,42\nsrc=wollen base=woll v v хот vk=m fc=43\nsrc=Fußball base=Fußball n n футбол f=11,41\n"
       "src=spielen base=spiel v v игра iv=t fc=43\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Alle a a все f=12,42\nsrc=wollen base=woll v v хот vk=m fc=43\nsrc=Fußball base=Fußball n n футбол f=11,41\n"
       "src=spielen base=spiel v v игра iv=t fc=43\nsrc=. !! !! .\n"},
      {"an infinitive before lassen is the instruction's (Den Teig ruhen lassen.)",
       "src=Den t d * f=41\nsrc=Teig base=Teig n n тест f=41\nsrc=ruhen base=ruh v v отдыха fc=43\n"
       "src=lassen base=lass v v позволя iv=t fc=43 || src=lassen base=lass v v позволя iv=t fc=38\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Den t d * f=41\nsrc=Teig base=Teig n n тест f=41\nsrc=ruhen base=ruh v v отдыха fc=43\n"
       "src=lassen base=lass v v позволя iv=t fc=43\nsrc=. !! !! .\n"},
      {"a participle in -en shares the infinitive's code: a headline, no instruction (Museum ab Montag geschlossen.)",
       "src=Museum base=Museum n n музе f=14,44\nsrc=ab p p с c30=2 c32=3\nsrc=Montag base=Montag n n понедельник f=31\n"
       "src=geschlossen base=schließ v v закрыва iv=t pk=g fc=43\nsrc=. !! !! .\n",
       InfinitiveOfAnInstruction,
       "src=Museum base=Museum n n музе f=14,44\nsrc=ab p p с c30=2 c32=3\nsrc=Montag base=Montag n n понедельник f=31\n"
       "src=geschlossen base=schließ v v закрыва iv=t pk=g fc=43\nsrc=. !! !! .\n"},
      {"a question stays (Die Suppe umrühren?)",
       "src=Die t d * f=13,43\nsrc=Suppe base=Suppe n n суп f=13,43\nsrc=jetzt d d сейчас\n"
       "src=umrühren base=umrühr v v меша iv=t fc=43\nsrc=? !! !! ?\n",
       InfinitiveOfAnInstruction,
       "src=Die t d * f=13,43\nsrc=Suppe base=Suppe n n суп f=13,43\nsrc=jetzt d d сейчас\n"
       "src=umrühren base=umrühr v v меша iv=t fc=43\nsrc=? !! !! ?\n"},
  });
}

}  // namespace
}  // namespace mireld
