// Reported speech without dass: Der Arzt sagte, ich müsse mehr schlafen →
// Врач сказал, что мне нужно больше спать.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A comma after a clause with a verb of the rule lexicon's `saying_verbs`
// (sagen, meinen, glauben ...), before a clause that opens with its subject
// (a subject pronoun, das or dies, a noun group) and has a verb, opens what
// is said: Russian says it with что, which the comma writes after itself:
// Sie meint, er komme morgen → Она думает, что он придёт завтра. Last of
// the steps, as the subject's words may be rewritten before.
void ReportedClauseAsChto(Sentence& sn);

// Konjunktiv I of sein (sei, seist, seien, seiet), which reported speech says
// for ist, sind: after the lookup, Russian leaves it unsaid as it leaves the
// present: Er sagte, er sei krank → Он сказал, что он болен, not он быть
// больной; Das Wetter sei schön → погода хорошая. The imperative that opens
// a sentence (Sei ruhig!, Seien Sie vorsichtig) and es sei denn stay.
void KonjunktivOfSeinUnsaid(Sentence& sn);

}  // namespace mireld
