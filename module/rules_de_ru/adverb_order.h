// Adverbs of time, frequency and degree that Russian puts before the verb.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Tom hat gestern ein Auto gekauft → Том вчера купил машину; Die Liebe siegt
// immer → Любовь всегда побеждает: such adverbs (and the phrases noch nicht,
// nicht mehr, schon wieder ...) right after a written finite verb, or after a
// pronoun object of it, go before the verb (before its не); not after a verb
// that opens its clause (Komm sofort!), not before a noun group they belong
// to (noch ein Bier, viel Wasser). heute, gestern, morgen ... that end the
// clause stay there (Er kommt morgen → Он приходит завтра).
void AdverbBeforeVerb(Sentence& sn);

// Achten Sie nicht mehr darauf! → Больше не ...: the Russian word that a
// phrase of the dictionary writes on a place of its own (an empty source
// text), left behind when the phrase moved, follows the phrase again.
void PhraseWordsTogether(Sentence& sn);

}  // namespace mireld
