// Case and gender of target words: spreads the case a preposition governs and
// the gender of a target noun along its group before any form is built, and
// works out the case and gender digits of the entry being built.
#pragma once

#include "module/morphology/target_synthesis_state.h"

namespace mireld {

// Entry of w's first reading whose source class matches the target class of
// entry b (lowest index; 0 for none). The loose forms also accept the verb,
// short-form and participle pairs that stand for one another.
int FindSourceEntry(int w, int b);
int FindSourceEntryLoose(int w, int b);
int FindTargetEntryLoose(int w, int b);

void PropagatePrepositionCases();
void PropagateTargetGender();

bool IsSubjectPronoun(bool russianSource, int w);
// "4" when the verb's source member is followed by an accusative preposition.
char PrepositionCaseAfterVerb(int w, int b);

// Steps of the driver for the entry s.W, s.E.
void NumeralAgreement(SynthesisState& s);
void WorkOutGenderDigit(SynthesisState& s);
void WorkOutCaseDigit(SynthesisState& s);

}  // namespace mireld
