/*
 * Runs the four steps of imperative_aspect through RunEdits; each case is an input word table, the
 * step and the expected table. A marked reading shows as wc=i, the WordCode `i` the header
 * describes. A case where the rule must hold back expects its input unchanged.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/imperative_aspect.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ImperativeAspectTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The three positive cases expect wc=i on both readings of the verb, since the step marks every
// reading and leaves the choice to the word rules. The Warten case is still marked because its
// nicht stands after the comma, in the wenn clause, where ClauseIsNegated stops scanning.
TEST_F(ImperativeAspectTest, ImperativeOfOneAct) {
  // keinen counts as a negation by its spelling alone, though its class here is a. The immer case
  // is held back through ClauseAsksImperfective. Komm stays unmarked as an invitation, which
  // InvitesToCome judges from its base komm. The last Drücken carries a person other than the
  // imperative one, as in a question with Sie as subject, so IsImperativeVerb rejects it.
  RunEdits({
      {"a polite imperative keeps its perfective",
       "src=Drücken v v нажима c30=0 f=42 || src=Drücken v v нажм c30=3 f=42\nsrc=Sie d d \"\"\n"
       "src=Taste n n кнопк f=43\nsrc=. . . .\n",
       ImperativeOfOneAct,
       "src=Drücken wc=i v v нажима c30=0 f=42 || src=Drücken wc=i v v нажм c30=3 f=42\nsrc=Sie d d \"\"\n"
       "src=Taste n n кнопк f=43\nsrc=. . . .\n"},
      {"a singular imperative too", "src=Ruf v v звон c30=0 f=41 || src=Ruf v v позвон c30=3 f=41\nsrc=! . . !\n",
       ImperativeOfOneAct, "src=Ruf wc=i v v звон c30=0 f=41 || src=Ruf wc=i v v позвон c30=3 f=41\nsrc=! . . !\n"},
      {"after bitte",
       "src=Bitte d d пожалуйста\nsrc=öffnen v v открыва c30=0 f=42 || src=öffnen v v откр c30=3 f=42\n"
       "src=Sie d d \"\"\nsrc=Fenster n n окн f=44\nsrc=. . . .\n",
       ImperativeOfOneAct,
       "src=Bitte d d пожалуйста\nsrc=öffnen wc=i v v открыва c30=0 f=42 || src=öffnen wc=i v v откр c30=3 f=42\n"
       "src=Sie d d \"\"\nsrc=Fenster n n окн f=44\nsrc=. . . .\n"},
      {"nicht forbids: the imperfective stays",
       "src=Öffnen v v открыва c30=0 f=42 || src=Öffnen v v откр c30=3 f=42\nsrc=Sie d d \"\"\n"
       "src=Gehäuse n n корпус f=44\nsrc=nicht d d не\nsrc=. . . .\n",
       ImperativeOfOneAct,
       "src=Öffnen v v открыва c30=0 f=42 || src=Öffnen v v откр c30=3 f=42\nsrc=Sie d d \"\"\n"
       "src=Gehäuse n n корпус f=44\nsrc=nicht d d не\nsrc=. . . .\n"},
      {"kein forbids too",
       "src=Trinken v v пи c30=0 f=42 || src=Trinken v v вып c30=3 f=42\nsrc=Sie d d \"\"\n"
       "src=keinen a a никак\nsrc=Alkohol n n алкогол f=41\nsrc=! . . !\n",
       ImperativeOfOneAct,
       "src=Trinken v v пи c30=0 f=42 || src=Trinken v v вып c30=3 f=42\nsrc=Sie d d \"\"\n"
       "src=keinen a a никак\nsrc=Alkohol n n алкогол f=41\nsrc=! . . !\n"},
      {"an adverb of a repeated act keeps the imperfective",
       "src=Ziehen v v вынима c30=0 f=42 || src=Ziehen v v вын c30=3 f=42\nsrc=Sie d d \"\"\n"
       "src=immer d d всегда\nsrc=Stecker n n вилк f=41\nsrc=. . . .\n",
       ImperativeOfOneAct,
       "src=Ziehen v v вынима c30=0 f=42 || src=Ziehen v v вын c30=3 f=42\nsrc=Sie d d \"\"\n"
       "src=immer d d всегда\nsrc=Stecker n n вилк f=41\nsrc=. . . .\n"},
      {"the negation of another clause does not count",
       "src=Warten v v жд c30=0 f=42 || src=Warten v v подожд c30=3 f=42\nsrc=Sie d d \"\"\nsrc=, ** ** ,\n"
       "src=wenn 2 2 если\nsrc=Sie n n Вы f=12\nsrc=nicht d d не\nsrc=können v v мо f=32\nsrc=. . . .\n",
       ImperativeOfOneAct,
       "src=Warten wc=i v v жд c30=0 f=42 || src=Warten wc=i v v подожд c30=3 f=42\nsrc=Sie d d \"\"\nsrc=, ** ** ,\n"
       "src=wenn 2 2 если\nsrc=Sie n n Вы f=12\nsrc=nicht d d не\nsrc=können v v мо f=32\nsrc=. . . .\n"},
      {"a verb of coming invites: the imperfective stays",
       "src=Komm base=komm v v прихо c30=0 f=41 || src=Komm base=komm v v при c30=3 f=41\nsrc=morgen d d завтра\n"
       "src=! . . !\n",
       ImperativeOfOneAct,
       "src=Komm base=komm v v прихо c30=0 f=41 || src=Komm base=komm v v при c30=3 f=41\nsrc=morgen d d завтра\n"
       "src=! . . !\n"},
      {"a verb of a person is no imperative",
       "src=Drücken v v нажима c30=0 f=32 || src=Drücken v v нажм c30=3 f=32\nsrc=Sie n n Вы f=12\n"
       "src=Taste n n кнопк f=43\nsrc=? . . ?\n",
       ImperativeOfOneAct,
       "src=Drücken v v нажима c30=0 f=32 || src=Drücken v v нажм c30=3 f=32\nsrc=Sie n n Вы f=12\n"
       "src=Taste n n кнопк f=43\nsrc=? . . ?\n"},
  });
}

// ImperativeAspectChosen clears wc=i only from verbs that IsImperativeVerb accepts. The Trinken of
// wir fails that test, so its mark is left for another step to clear.
TEST_F(ImperativeAspectTest, ImperativeAspectChosen) {
  RunEdits({
      {"the imperative's mark goes once its aspect is chosen",
       "src=Drücken wc=i v v нажм c30=3 f=42\nsrc=Sie d d \"\"\nsrc=Taste n n кнопк f=43\nsrc=. . . .\n",
       ImperativeAspectChosen,
       "src=Drücken v v нажм c30=3 f=42\nsrc=Sie d d \"\"\nsrc=Taste n n кнопк f=43\nsrc=. . . .\n"},
      {"a verb of wir keeps it for its own step",
       "src=Trinken wc=i v v вып c30=3 f=12\nsrc=wir n n мы f=12\nsrc=! . . !\n", ImperativeAspectChosen,
       "src=Trinken wc=i v v вып c30=3 f=12\nsrc=wir n n мы f=12\nsrc=! . . !\n"},
  });
}

// The first case marks komme, the verb ClauseFinalVerb finds at the end of the clause bis opens.
// The second finds nicht in that clause and marks nothing. In the third, bis is a preposition, so
// VerbAfterBis returns 0 and warte keeps both readings unmarked.
TEST_F(ImperativeAspectTest, PerfectiveAwaitedAfterBis) {
  RunEdits({
      {"the present that ends a bis clause keeps its perfective",
       "src=warte v v жд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=ich n n я f=11\n"
       "src=komme v v прихож c30=0 f=11 || src=komme v v прид c30=3 f=11\nsrc=. !! !! .\n",
       PerfectiveAwaitedAfterBis,
       "src=warte v v жд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=ich n n я f=11\n"
       "src=komme wc=i v v прихож c30=0 f=11 || src=komme wc=i v v прид c30=3 f=11\nsrc=. !! !! .\n"},
      {"a negated clause keeps both",
       "src=warte v v жд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=er n n он f=11\nsrc=nicht d d не\n"
       "src=schläft v v сп c30=0 f=31 || src=schläft v v засн c30=3 f=31\nsrc=. !! !! .\n",
       PerfectiveAwaitedAfterBis,
       "src=warte v v жд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=er n n он f=11\nsrc=nicht d d не\n"
       "src=schläft v v сп c30=0 f=31 || src=schläft v v засн c30=3 f=31\nsrc=. !! !! .\n"},
      {"the preposition bis opens no clause",
       "src=ich n n я f=11\nsrc=warte v v жд c30=0 f=11 || src=warte v v подожд c30=3 f=11\n"
       "src=bis p p до c30=2 c32=4\nsrc=morgen d d завтра\nsrc=. !! !! .\n",
       PerfectiveAwaitedAfterBis,
       "src=ich n n я f=11\nsrc=warte v v жд c30=0 f=11 || src=warte v v подожд c30=3 f=11\n"
       "src=bis p p до c30=2 c32=4\nsrc=morgen d d завтра\nsrc=. !! !! .\n"},
  });
}

// AwaitedAspectChosen takes wc=i off komme, the verb after bis. warte is not the verb after any
// bis, so it is untouched; an imperative verb after bis would be skipped here.
TEST_F(ImperativeAspectTest, AwaitedAspectChosen) {
  RunEdits({
      {"the mark goes once the aspect is chosen",
       "src=warte v v подожд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=ich n n я f=11\n"
       "src=komme wc=i v v прид c30=3 f=11\nsrc=. !! !! .\n",
       AwaitedAspectChosen,
       "src=warte v v подожд f=41\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=ich n n я f=11\n"
       "src=komme v v прид c30=3 f=11\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
