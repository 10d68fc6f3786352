// A Russian gerund phrase (делая это, придя домой, соблюдая полярность) is
// a German participle phrase, whose participle stands last (Das machend, ...;
// Nach Hause gekommen, ...; ..., die Polarität beachtend); negated, a present
// gerund is ohne ... zu + the infinitive (Не зная дороги → Ohne den Weg zu
// kennen).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A gerund (an adverb whose German form is a present participle, or whose
// Russian form ends in one of the lexicon's past_gerund_endings and whose
// German form is a participle II) goes last in its phrase, up to the next
// comma or the clause's end; with не before a present gerund, не is ohne and
// the gerund zu + its infinitive.
void GerundLastInItsPhrase(Sentence& sn);

// Word w is such a gerund.
bool IsGerundWord(Sentence& sn, int w);

}  // namespace mireld
