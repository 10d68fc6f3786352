/*
 * Checks MiddleVerbWithoutObject on sentences in the fixture's text format, where || puts several
 * readings of one word side by side. The cases that change show the two ways a verb gets its -ся
 * form. Where the input offers a reflexive reading, only that reading is kept. Where it offers
 * none, the single reading's iv field goes from t to T. Every other case expects its input back
 * unchanged.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/middle_verbs.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using MiddleVerbsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The cases follow the checks of middle_verbs.cpp in turn: the lexicon of middle verbs, the
// imperative, an actor, the count of free groups, an infinitive with no finite verb, and a
// zu-infinitive after the comma.
TEST_F(MiddleVerbsTest, MiddleVerbWithoutObject) {
  // Woche counts as a time in NamesATime, so Schule is the one free group and begonnen changes.
  // Mann and Tür make two free groups, so öffnet stays. Both wir and zu before arbeiten are caught
  // by SaysAnActor. In the Brief case the comma ends the clause of begann, and
  // ZuInfinitiveClauseAfter finds zu schreiben beyond it. In the Laden case um opens the clause
  // after the comma, so the zu-infinitive does not count and schließt changes. Öffnen Sie can be
  // stopped both by IsImperative and by the polite Sie. läuft is no middle verb. Fenster wieder
  // schließen has no finite verb, so Fenster is taken as the object. With wird there is a finite
  // verb, so the infinitive schließen changes.
  RunEdits({
      {"a thing as the subject, no object: the dictionary's -ся reading (Der Film beginnt um acht)",
       "src=Der t d *\nsrc=Film n n фильм f=11\n"
       "src=beginnt base=beginn v v начина c30=0 iv=t f=31 || src=beginnt base=beginn v w начина c30=0 f=31\n"
       "src=um p p в c32=4\nsrc=acht a a вос c32=3\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Der t d *\nsrc=Film n n фильм f=11\nsrc=beginnt base=beginn v w начина c30=0 f=31\n"
       "src=um p p в c32=4\nsrc=acht a a вос c32=3\nsrc=. !! !! .\n"},
      {"without a reflexive reading the transitive one takes -ся (Das Geschäft schließt um sechs)",
       "src=Geschäft n n магазин f=14\nsrc=schließt base=schließ v v закрыва iv=t f=31\n"
       "src=um p p в c32=4\nsrc=sechs a a шест c32=3\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Geschäft n n магазин f=14\nsrc=schließt base=schließ v v закрыва iv=T f=31\n"
       "src=um p p в c32=4\nsrc=sechs a a шест c32=3\nsrc=. !! !! .\n"},
      {"a participle in a perfect, a noun of time passed over (Letzte Woche hat die Schule begonnen)",
       "src=Woche base=Woche n n недел f=43\nsrc=hat d d * vk=h\nsrc=Schule n n школ f=13\n"
       "src=begonnen base=beginn v v нача iv=t f=01\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Woche base=Woche n n недел f=43\nsrc=hat d d * vk=h\nsrc=Schule n n школ f=13\n"
       "src=begonnen base=beginn v v нача iv=T f=01\nsrc=. !! !! .\n"},
      {"with an object the verb stays (Der Mann öffnet die Tür)",
       "src=Mann n n мужчин f=11\nsrc=öffnet base=öffn v v открыва iv=t f=31\nsrc=die t d * f=43\n"
       "src=Tür n n двер f=43\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Mann n n мужчин f=11\nsrc=öffnet base=öffn v v открыва iv=t f=31\nsrc=die t d * f=43\n"
       "src=Tür n n двер f=43\nsrc=. !! !! .\n"},
      {"a person acting stays (Wir beginnen um acht)",
       "src=wir n n мы f=41\nsrc=beginnen base=beginn v v начина iv=t f=41\nsrc=um p p в c32=4\n"
       "src=acht a a вос c32=3\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=wir n n мы f=41\nsrc=beginnen base=beginn v v начина iv=t f=41\nsrc=um p p в c32=4\n"
       "src=acht a a вос c32=3\nsrc=. !! !! .\n"},
      {"an infinitive it governs is its object (Er beginnt zu arbeiten)",
       "src=er n n он f=11\nsrc=beginnt base=beginn v v начина iv=t f=31\nsrc=zu 1 1 *\n"
       "src=arbeiten base=arbeit v v работа\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=er n n он f=11\nsrc=beginnt base=beginn v v начина iv=t f=31\nsrc=zu 1 1 *\n"
       "src=arbeiten base=arbeit v v работа\nsrc=. !! !! .\n"},
      {"and so is one after the comma (Er begann, einen Brief zu schreiben)",
       "src=er n n он f=11\nsrc=begann base=beginn v v нача iv=t f=01\nsrc=, ** ** ,\nsrc=Brief n n письм f=44\n"
       "src=zu 1 1 *\nsrc=schreiben base=schreib v v писа\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=er n n он f=11\nsrc=begann base=beginn v v нача iv=t f=01\nsrc=, ** ** ,\nsrc=Brief n n письм f=44\n"
       "src=zu 1 1 *\nsrc=schreiben base=schreib v v писа\nsrc=. !! !! .\n"},
      {"but not one um opens (Der Laden schließt, um zu renovieren)",
       "src=Laden n n магазин f=11\nsrc=schließt base=schließ v v закрыва iv=t f=31\nsrc=, ** ** ,\n"
       "src=um 2 2 чтобы\nsrc=zu 1 1 *\nsrc=renovieren base=renovier v v ремонтирова\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Laden n n магазин f=11\nsrc=schließt base=schließ v v закрыва iv=T f=31\nsrc=, ** ** ,\n"
       "src=um 2 2 чтобы\nsrc=zu 1 1 *\nsrc=renovieren base=renovier v v ремонтирова\nsrc=. !! !! .\n"},
      {"an imperative with its object stays (Öffnen Sie das Gehäuse nicht)",
       "src=Öffnen base=öffn v v открыва iv=t f=42\nsrc=Sie d d * f=12\nsrc=das t d * f=14\n"
       "src=Gehäuse n n футляр f=14\nsrc=nicht d d не\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Öffnen base=öffn v v открыва iv=t f=42\nsrc=Sie d d * f=12\nsrc=das t d * f=14\n"
       "src=Gehäuse n n футляр f=14\nsrc=nicht d d не\nsrc=. !! !! .\n"},
      {"a verb of no such kind stays (Der Film läuft um acht)",
       "src=Film n n фильм f=11\nsrc=läuft base=lauf v v ид iv=t f=31\nsrc=um p p в c32=4\n"
       "src=acht a a вос c32=3\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Film n n фильм f=11\nsrc=läuft base=lauf v v ид iv=t f=31\nsrc=um p p в c32=4\n"
       "src=acht a a вос c32=3\nsrc=. !! !! .\n"},
      {"an instruction's infinitive with no finite verb: its group is the object (Das Fenster schließen.)",
       "src=Fenster n n окн f=44\nsrc=wieder d d снова\nsrc=schließen base=schließ v v закрыва iv=t\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Fenster n n окн f=44\nsrc=wieder d d снова\nsrc=schließen base=schließ v v закрыва iv=t\nsrc=. !! !! .\n"},
      {"an infinitive of the future has its subject (Das Geschäft wird um sechs schließen)",
       "src=Geschäft n n магазин f=14\nsrc=wird base=werd v v буд f=31\nsrc=um p p в c32=4\n"
       "src=sechs a a шест c32=3\nsrc=schließen base=schließ v v закрыва iv=t\nsrc=. !! !! .\n",
       MiddleVerbWithoutObject,
       "src=Geschäft n n магазин f=14\nsrc=wird base=werd v v буд f=31\nsrc=um p p в c32=4\n"
       "src=sechs a a шест c32=3\nsrc=schließen base=schließ v v закрыва iv=T\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
