// The aspect of a zu-infinitive after nichts and after Es ist Zeit.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich habe nichts zu tun → Мне нечего делать; Es ist Zeit zu schlafen →
// Пора спать: a zu-infinitive after nichts in a clause of a finite haben,
// or after a phrase of the rule lexicon's `time_for_an_act` (a comma
// between too: Es ist Zeit, nach Hause zu gehen → Пора идти домой), names an
// act in general and keeps only its imperfective readings, which the word
// rules would otherwise pass over for the perfective of one act. A verb of
// the lexicon's `one_act_after_nothing` keeps both (Ich habe nichts zu
// sagen → Мне нечего сказать).
void ImperfectiveAfterNothingOrTime(Sentence& sn);

// Sie begann zu lesen → Она начала читать; Er hörte auf zu rauchen → Он
// бросил курить: a zu-infinitive after a verb of the rule lexicon's
// `phase_verbs` (beginnen, anfangen, aufhören) in its clause, or in the
// clause before its comma, names a process begun or ended, which Russian
// says with the imperfective: it keeps only its imperfective readings.
void ImperfectiveAfterPhaseVerb(Sentence& sn);

}  // namespace mireld
