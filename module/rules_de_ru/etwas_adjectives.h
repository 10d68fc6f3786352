// Something new, nothing good: German makes a noun of the adjective after
// etwas and nichts (etwas Neues), Russian keeps it an adjective in the neuter
// (что-то новое, ничего хорошего).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A capitalised word in -es right after etwas or nichts (no preposition
// before them) with a reading of an adjective keeps that reading: the
// Russian adjective in the neuter, after etwas nominative (что-то новое),
// after nichts genitive (ничего нового): Ich habe etwas Neues gelernt → ...
// что-то новое, was что-то новый; Er hat nichts Gutes gesagt → ... ничего
// хорошего, was ничего добро. etwas Zeit, nichts Neues zu sagen stay as
// they are where no adjective is read.
void AdjectiveAfterEtwas(Sentence& sn);

// etwas right before an adjective without ending or an adverb, in lower
// case, says how much: немного, not что-то: Ich bin etwas müde → Я немного
// устал; etwas später → немного позже; etwas kaltes Wasser stays.
void EtwasAsABit(Sentence& sn);

}  // namespace mireld
