/*
 * Checks ModalPassiveAsImpersonal and ManWithModalAsImpersonal through RunEdits. Each case holds a
 * name, the word lines of one sentence (src= and its fields, one word per line), the step to run
 * and the lines expected after it. A case whose expected text repeats its input is one the step
 * must leave alone. In every changed case the modal's v s or v v fields become d d with the
 * table's word, while werden's and man's lines, which already write nothing, stay as they were.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/modal_passive.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ModalPassiveTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The modal's word follows its base and its f= pair: muss (f=31) gives нужно and mussten (f=02)
// пришлось, darf after nicht gives нельзя, konnte удалось and soll следует. In each changed case
// the participle's w becomes v, so it is read as the infinitive, and the subject's line gains
// tc=4. A pronoun subject also takes its accusative target (он → его) and stays first. In the
// group case the participle moves to right after the modal, ahead of der Akku, while Vor Benutzung
// keeps its place.
TEST_F(ModalPassiveTest, ModalPassiveAsImpersonal) {
  // In the subordinate-clause case the modal moves from the clause's end to before nicht, and it
  // takes нельзя though the не stands before the participle rather than the modal. After Morgen
  // the subject sits between an adverb and the modal, and its tc=1 becomes tc=4. The two von cases
  // differ in what follows von (an adverb, or a noun with tc=5) and in von's own line, and only
  // the first becomes impersonal. will, which the table lacks, and a modal with schreiben, which
  // has no pk=g and no werden, both stay.
  RunEdits({
      {"müssen: нужно, the infinitive without -ся, the subject its object",
       "src=Brief n n письм f=11\nsrc=muss base=müss v s долж vk=m f=31\nsrc=heute d d сегодня\n"
       "src=geschrieben wc=m w v написа c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Brief n n письм tc=4 f=11\nsrc=muss base=müss d d нужно vk=m f=31\nsrc=heute d d сегодня\n"
       "src=geschrieben wc=m v v написа c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n"},
      {"nicht dürfen: нельзя, and не writes nothing",
       "src=Tür n n двер f=13,43\nsrc=nicht d d не\nsrc=darf base=dürf v v мо vk=m f=31\n"
       "src=geöffnet wc=m w v открыва c30=0 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Tür n n двер tc=4 f=13,43\nsrc=nicht d d *\nsrc=darf base=dürf d d нельзя vk=m f=31\n"
       "src=geöffnet wc=m v v открыва c30=0 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n"},
      {"a past: the word of the past",
       "src=Flüge n n рейс f=12\nsrc=mussten base=müss v s долж vk=m f=02\n"
       "src=gestrichen wc=m w v отмен c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Flüge n n рейс tc=4 f=12\nsrc=mussten base=müss d d пришлось vk=m f=02\n"
       "src=gestrichen wc=m v v отмен c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n"},
      {"a group right after the modal goes after the infinitive",
       "src=Vor p p перед c30=5\nsrc=Benutzung n n использовани tc=5 f=33\nsrc=muss base=müss v s долж vk=m f=31\n"
       "src=der t d *\nsrc=Akku n n аккумулятор f=11\nsrc=geladen wc=m w v заря c30=3 pk=g f=00\n"
       "src=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Vor p p перед c30=5\nsrc=Benutzung n n использовани tc=5 f=33\nsrc=muss base=müss d d нужно vk=m f=31\n"
       "src=geladen wc=m v v заря c30=3 pk=g f=00\nsrc=der t d *\nsrc=Akku n n аккумулятор tc=4 f=11\n"
       "src=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n"},
      {"a personal pronoun takes its accusative and stays first",
       "src=Er n n он f=11\nsrc=konnte base=könn v v мо vk=m f=01\nsrc=gerettet wc=m w v спас c30=3 pk=g f=00\n"
       "src=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Er n n его tc=4 f=11\nsrc=konnte base=könn d d удалось vk=m f=01\n"
       "src=gerettet wc=m v v спас c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n"},
      {"at the end of a subordinate clause: the word before the infinitive, its не unsaid",
       "src=wenn 2 2 если\nsrc=Tür n n двер f=13\nsrc=nicht d d не\nsrc=geöffnet wc=m w v откр c30=3 pk=g f=00\n"
       "src=werden \\0 \\0 * vk=w\nsrc=kann base=könn v v мо vk=m f=31\nsrc=, ** ** ,\n",
       ModalPassiveAsImpersonal,
       "src=wenn 2 2 если\nsrc=Tür n n двер tc=4 f=13\nsrc=kann base=könn d d нельзя vk=m f=31\nsrc=nicht d d *\n"
       "src=geöffnet wc=m v v откр c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=, ** ** ,\n"},
      {"a subject moved before the modal with the nominative of its step becomes the object too",
       "src=Morgen d d завтра\nsrc=Straße n n улиц tc=1 f=13\nsrc=soll base=soll v v долж vk=m f=31\n"
       "src=eröffnet wc=m w v откр c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Morgen d d завтра\nsrc=Straße n n улиц tc=4 f=13\nsrc=soll base=soll d d следует vk=m f=31\n"
       "src=eröffnet wc=m v v откр c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n"},
      {"von before an adverb says where from, not who: the modal is impersonal",
       "src=Tür n n двер f=13\nsrc=muss base=müss v s долж vk=m f=31\nsrc=von p p от c30=2\nsrc=innen d d innen\n"
       "src=geöffnet wc=m w v откр c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Tür n n двер tc=4 f=13\nsrc=muss base=müss d d нужно vk=m f=31\nsrc=von p p от c30=2\nsrc=innen d d innen\n"
       "src=geöffnet wc=m v v откр c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n"},
      {"von names the doer: the passive stays",
       "src=Straße n n улиц f=13\nsrc=soll base=soll v v долж vk=m f=31\nsrc=von d d *\n"
       "src=Stadt n n город tc=5 f=33\nsrc=gebaut wc=m w v постро c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\n"
       "src=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Straße n n улиц f=13\nsrc=soll base=soll v v долж vk=m f=31\nsrc=von d d *\n"
       "src=Stadt n n город tc=5 f=33\nsrc=gebaut wc=m w v постро c30=3 pk=g f=00\nsrc=werden \\0 \\0 * vk=w\n"
       "src=. !! !! .\n"},
      {"a modal the table lacks stays",
       "src=Haus n n дом f=14\nsrc=will base=woll v v хо vk=m f=31\nsrc=gebaut wc=m w v постро c30=3 pk=g f=00\n"
       "src=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Haus n n дом f=14\nsrc=will base=woll v v хо vk=m f=31\nsrc=gebaut wc=m w v постро c30=3 pk=g f=00\n"
       "src=werden \\0 \\0 * vk=w\nsrc=. !! !! .\n"},
      {"a modal with an active infinitive stays",
       "src=Ich n n я f=11\nsrc=muss base=müss v s долж vk=m f=11\nsrc=Brief n n письм f=41\n"
       "src=schreiben wc=m v v написа c30=3 f=00\nsrc=. !! !! .\n",
       ModalPassiveAsImpersonal,
       "src=Ich n n я f=11\nsrc=muss base=müss v s долж vk=m f=11\nsrc=Brief n n письм f=41\n"
       "src=schreiben wc=m v v написа c30=3 f=00\nsrc=. !! !! .\n"},
  });
}

// Only the modal changes here: man's empty target and the infinitive's line stay, and no word
// gains tc=4. man may stand before the modal, after it in an inverted clause, or after dass. A
// subject of its own (er), or a man in the clause before a comma, keeps the modal as it was. darf
// alone gives можно, and after nicht it gives нельзя, with that не becoming *.
TEST_F(ModalPassiveTest, ManWithModalAsImpersonal) {
  // In the case with nichts, the не sits in the modal's own form, "не мо", not on a word of its
  // own, and the new word keeps it in front as "не удалось".
  RunEdits({
      {"man muss: нужно",
       "src=man n n \"\"\nsrc=muss base=müss v s долж vk=m f=32\nsrc=hier d d здесь\n"
       "src=warten wc=m v v жда c30=0 f=00\nsrc=. !! !! .\n",
       ManWithModalAsImpersonal,
       "src=man n n \"\"\nsrc=muss base=müss d d нужно vk=m f=32\nsrc=hier d d здесь\n"
       "src=warten wc=m v v жда c30=0 f=00\nsrc=. !! !! .\n"},
      {"inverted, with не before the modal: нельзя, не unsaid",
       "src=Hier d d здесь\nsrc=nicht d d не\nsrc=darf base=dürf v v мо vk=m f=32\nsrc=man n n \"\"\n"
       "src=rauchen wc=m v v кури c30=0 f=00\nsrc=. !! !! .\n",
       ManWithModalAsImpersonal,
       "src=Hier d d здесь\nsrc=nicht d d *\nsrc=darf base=dürf d d нельзя vk=m f=32\nsrc=man n n \"\"\n"
       "src=rauchen wc=m v v кури c30=0 f=00\nsrc=. !! !! .\n"},
      {"a negative word's не in the modal's form; a past",
       "src=Man n n \"\"\nsrc=nichts d d ничего\nsrc=konnte base=könn v v \"не мо\" vk=m f=02\n"
       "src=sehen wc=m v v виде c30=0 f=00\nsrc=. !! !! .\n",
       ManWithModalAsImpersonal,
       "src=Man n n \"\"\nsrc=nichts d d ничего\nsrc=konnte base=könn d d \"не удалось\" vk=m f=02\n"
       "src=sehen wc=m v v виде c30=0 f=00\nsrc=. !! !! .\n"},
      {"in a subordinate clause after its subject man",
       "src=dass 2 2 что\nsrc=man n n \"\"\nsrc=darf base=dürf v v мо vk=m f=32\n"
       "src=parken wc=m v v ставит c30=0 f=00\nsrc=. !! !! .\n",
       ManWithModalAsImpersonal,
       "src=dass 2 2 что\nsrc=man n n \"\"\nsrc=darf base=dürf d d можно vk=m f=32\n"
       "src=parken wc=m v v ставит c30=0 f=00\nsrc=. !! !! .\n"},
      {"a modal the table lacks stays",
       "src=man n n \"\"\nsrc=will base=woll v v хо vk=m f=32\nsrc=schlafen wc=m v v спа c30=0 f=00\n"
       "src=. !! !! .\n",
       ManWithModalAsImpersonal,
       "src=man n n \"\"\nsrc=will base=woll v v хо vk=m f=32\nsrc=schlafen wc=m v v спа c30=0 f=00\n"
       "src=. !! !! .\n"},
      {"a subject of its own: the modal stays",
       "src=Er n n он f=11\nsrc=muss base=müss v s долж vk=m f=31\nsrc=warten wc=m v v жда c30=0 f=00\n"
       "src=. !! !! .\n",
       ManWithModalAsImpersonal,
       "src=Er n n он f=11\nsrc=muss base=müss v s долж vk=m f=31\nsrc=warten wc=m v v жда c30=0 f=00\n"
       "src=. !! !! .\n"},
      {"man in the clause before the comma: the modal after it stays",
       "src=man n n \"\"\nsrc=sagt base=sag v v говор f=32\nsrc=, ** ** ,\nsrc=er n n он f=11\n"
       "src=kann base=könn v v мо vk=m f=31\nsrc=schwimmen wc=m v v плава c30=0 f=00\nsrc=. !! !! .\n",
       ManWithModalAsImpersonal,
       "src=man n n \"\"\nsrc=sagt base=sag v v говор f=32\nsrc=, ** ** ,\nsrc=er n n он f=11\n"
       "src=kann base=könn v v мо vk=m f=31\nsrc=schwimmen wc=m v v плава c30=0 f=00\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
