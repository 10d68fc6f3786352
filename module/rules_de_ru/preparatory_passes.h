// Passes that settle single German words by their neighbours: the polite
// "Sie" behind a verb form, the imperative, the postposition "zufolge", "sein"
// and "es" behind a modal verb, and the article or relative-pronoun "die".
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void GermanSieRules(Sentence& sn);
// A strong verb's past or subjunctive stem (schliefen, kamen, schrieben):
// the imperative is made of the present's.
bool OnPastStem(const TReading* r);
// A subject pronoun right after verb v. es and sie after the bare stem or
// the stem in -e of a present (sag, gib, ruf) are its object, for the third
// person would end in -t or -en: Sag es ihm nicht. Gib es mir. Ruf sie an.
bool SubjectPronounAfter(Sentence& sn, int v);
// The word that may open an imperative: the first, or the second after
// bitte (Bitte nehmen Sie Platz). 0 when the sentence asks a question or has
// no closing mark: Lesen Sie den Text. is an imperative as much as with "!".
int ImperativeVerbWord(Sentence& sn);
void GermanImperativeRules(Sentence& sn);
// Nimm das Buch. → Возьми книгу: a statement never opens with its finite
// verb, so a du-imperative form there with no subject pronoun after it
// opens an imperative, whose noun after it is its object, not its subject.
// True when the sentence is one; its clauses are then read as one.
bool OpensWithImperative(Sentence& sn);
// Falls das Display nicht reagiert, starten Sie das Telefon neu →
// ... перезапустите телефон; Öffnen Sie es nicht, sondern wenden Sie sich an
// ... → ..., а обратитесь к ...: a verb with the polite Sie after it
// (GermanSieRules) right after a comma or after und, oder, aber, sondern, in
// a sentence ending in "." or "!", opens a clause of its own: the
// imperative, as at the sentence's start.
void ImperativeAfterClause(Sentence& sn);
void GermanPostpositionRules(Sentence& sn);
void GermanDieRules(Sentence& sn);

}  // namespace mireld
