// The imperative of the first person plural: Trinken wir etwas! → Давайте
// выпьем что-нибудь!
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Before the word rules: the verb of Trinken wir ...! (a verb of the first
// person plural that opens a sentence ending in "!" or ".", wir after it)
// keeps the perfective readings, as an imperative does (WordCode i), so that
// давайте takes its future: выпьем.
void MarkWirImperative(Sentence& sn);

// wir writes давайте before the verb; the verb has the first person plural of
// the perfective (Давайте выпьем!), or an imperfective one the infinitive
// (Spielen wir! → Давайте играть!).
void WirImperative(Sentence& sn);

}  // namespace mireld
