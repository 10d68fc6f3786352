// Target forms of verbs, verb-like classes, short forms and participles. The
// Russian target adds what the paradigm tables do not carry: the reflexive
// particle, the conditional, the past of modal predicates and the participles
// built from a verb stem and a table of adjective endings.
#pragma once

#include <string_view>

#include "module/morphology/morphology_context.h"
#include "module/morphology/target_synthesis_state.h"

namespace mireld {

// Russian adjective endings of past passive participles and participle endings
// of present active participles for case c (1..6) and gender block g (1
// masculine, 2 plural, 3 feminine, 4 neuter); empty outside those ranges.
std::string_view AdjectiveEnding(int c, int g);
std::string_view ParticipleEnding(int c, int g);

// Forms of the entry s.W, s.E when its class is "v", "y", "w", "s" or "z".
void SynthesizeVerbForms(MorphologyContext& cx, SynthesisState& s);
void SynthesizeShortForm(MorphologyContext& cx, SynthesisState& s, int number);
// Russian target only: leaves the participle form in s.Ending.
void BuildPresentParticiple(MorphologyContext& cx, SynthesisState& s, TReading* reading, int c, int g);
// The participle ending of reading R for a "r" entry (s.FormNo, s.GenderNo
// already worked out), left in s.Ending.
void BuildParticipleForm(MorphologyContext& cx, SynthesisState& s, TReading* reading);

}  // namespace mireld
