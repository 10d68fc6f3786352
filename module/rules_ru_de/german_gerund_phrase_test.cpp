/*
 * Tests GerundLastInItsPhrase over one table of gerund phrases. Present and past gerunds move to
 * the end of their phrase. A negated gerund has не rewritten as ohne, with zu and an infinitive,
 * or with the participle and zu haben or zu sein. Other rows must stay as they are. Words outside
 * the phrase keep the input order, so the main clauses in the expected texts are not in German
 * order.
 */
#include "module/rules_ru_de/german_gerund_phrase.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanGerundPhraseTest : public testkit::ContextCaseTest {};

TEST_F(GermanGerundPhraseTest, GerundLastInItsPhrase) {
  // The phrase ends at a comma, the full stop or a verb. That is why guckend lands before
  // gesessen, and why frühstücken ends the phrase at once, so geschafft does not move. handelnd
  // has a stem in -el, so it takes -n, not -en. jetzt is expected to stay although it ends in -t,
  // because a past gerund also needs a Russian source with one of the lexicon's past gerund
  // endings.
  RunGermanText(GerundLastInItsPhrase, {
      {"a present gerund opening the sentence",
       "cap=1 src=Делая d d machend\nsrc=это n n das\nsrc=, , , ,\nsrc=улыбается v v lächelt f=31\n"
       "src=он n n er\nsrc=. . . .\n",
       "das machend , lächelt er ."},
      {"a past gerund: its participle II last",
       "cap=1 src=Придя d d gekommen\nsrc=домой d d \"nach Hause\"\nsrc=, , , ,\nsrc=пошёл v v ging f=01\n"
       "src=я n n ich\nsrc=. . . .\n",
       "nach Hause gekommen , ging ich ."},
      {"after the main clause, up to the sentence's end",
       "src=вставьте v v \"setzen Sie\"\nsrc=батарейки n n \"die Batterien\"\nsrc=, , , ,\n"
       "src=соблюдая d d beachtend\nsrc=полярность n n \"die Polarität\"\nsrc=. . . .\n",
       "setzen Sie die Batterien , die Polarität beachtend ."},
      {"не before a present gerund: ohne and zu + the infinitive",
       "cap=1 src=Не d d nicht\nsrc=зная d d kennend\nsrc=дороги n n \"den Weg\"\nsrc=, , , ,\n"
       "src=заблудились w w \"haben uns verirrt\" f=02\nsrc=мы n n wir\nsrc=. . . .\n",
       "ohne den Weg zu kennen , haben uns verirrt wir ."},
      {"an infinitive of a stem in -el takes -n",
       "src=не d d nicht\nsrc=действуя d d handelnd\nsrc=. . . .\n", "ohne zu handeln ."},
      {"не before a past gerund: ohne, the participle last with zu haben",
       "src=ушёл v v \"ist gegangen\" f=01\nsrc=, , , ,\nsrc=не d d nicht\nsrc=сказав d d gesagt\n"
       "src=слова n n Wort\nsrc=. . . .\n",
       "ist gegangen , ohne Wort gesagt zu haben ."},
      {"a participle of the lexicon's participles_with_sein: zu sein",
       "cap=1 src=Не d d nicht\nsrc=дойдя d d angekommen\nsrc=до p p bis\nsrc=дома n n \"zum Haus\"\nsrc=, , , ,\n"
       "src=упал v v fiel f=01\nsrc=он n n er\nsrc=. . . .\n",
       "ohne bis zum Haus angekommen zu sein , fiel er ."},
      {"a past gerund governing an infinitive stays",
       "cap=1 src=Не d d nicht\nsrc=успев d d geschafft\nsrc=позавтракать v v frühstücken f=00\nsrc=, , , ,\n"
       "src=ушёл v v ging f=01\nsrc=он n n er\nsrc=. . . .\n",
       "nicht geschafft frühstücken , ging er ."},
      {"a verb the clause order put into the phrase ends it",
       "src=она n n sie\nsrc=сидела v v hat f=03\nsrc=, , , ,\nsrc=глядя d d guckend\nsrc=в p p in\n"
       "src=окно n n \"das Fenster\"\nsrc=сидела v v gesessen f=03\nsrc=. . . .\n",
       "sie hat , in das Fenster guckend gesessen ."},
      {"an adverb in -t that is no gerund stays (сейчас: jetzt)",
       "src=сейчас d d jetzt\nsrc=он n n er\nsrc=спит v v schläft f=31\nsrc=. . . .\n", "jetzt er schläft ."},
  });
}

}  // namespace
}  // namespace mireld
