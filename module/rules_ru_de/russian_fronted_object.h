// A noun group that opens a clause in a form that is both genitive and
// accusative (Жителей предупредили, Этих людей я знаю): the object of the
// verb after it, so German gives it the accusative (Man hat die Bewohner
// gewarnt, Diese Menschen kenne ich), not the genitive that no left context
// ruled out.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun group at the start of a clause, no nominative among its noun's
// pairs but a genitive and an accusative, followed by a finite verb other
// than быть whose object may be in either case (only adverbs, не and a
// subject pronoun between): its noun and adjectives keep their accusative
// pairs.
void FrontedObjectAccusative(Sentence& sn);

// A noun group that a word of the lexicon's span_quantifiers opens (весь,
// каждый, целый), not after a preposition, in a form that may be the
// accusative, in a clause with a subject pronoun of its own (or the noun of
// the weather that WeatherVerbs made es), says how long or how often: its
// noun and adjectives keep their accusative pairs (Я работал весь день → Ich
// habe den ganzen Tag gearbeitet; Каждый вечер мы гуляем → Jeden Abend gehen
// wir spazieren; Весь день шёл снег → Den ganzen Tag hat es geschneit).
void SpanOfTimeAccusative(Sentence& sn);

}  // namespace mireld
