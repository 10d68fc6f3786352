// Case and gender of target words: spreads the case a preposition governs and
// the gender of a target noun along its group before any form is built, and
// works out the case and gender digits of the entry being built.
#pragma once

#include "module/model/word_table.h"
#include "module/morphology/other_stem_plurals.h"
#include "module/morphology/target_synthesis_state.h"

namespace mireld {

// Entry of w's first reading whose source class matches the target class of
// entry b (lowest index; 0 for none). The loose forms also accept the verb,
// short-form and participle pairs that stand for one another.
int FindSourceEntry(Sentence& sn, int w, int b);
int FindSourceEntryLoose(Sentence& sn, int w, int b);
int FindTargetEntryLoose(Sentence& sn, int w, int b);

void PropagatePrepositionCases(Sentence& sn);
void PropagateTargetGender(Sentence& sn);

bool IsSubjectPronoun(Sentence& sn, Language source, int w);
// "4" when the verb's source member is followed by an accusative preposition.
char PrepositionCaseAfterVerb(Sentence& sn, int w, int b);

// Steps of the driver for the entry s.W, s.E.
void NumeralAgreement(Sentence& sn, const OtherStemPlurals& stems, SynthesisState& s);
void WorkOutGenderDigit(Sentence& sn, SynthesisState& s);
void WorkOutCaseDigit(Sentence& sn, SynthesisState& s);

}  // namespace mireld
