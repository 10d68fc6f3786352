// The German-to-Russian rule passes over a sentence of at least two words:
// they choose and rewrite readings and move words in place, leaving the
// reading that synthesis and output use first in every word.
#pragma once

#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/german_rule_steps.h"

namespace mireld {

void GermanSourceRules(MorphologyContext& cx, const GermanRuleSteps& steps = GermanRuleSteps::Standard());

// Runs the clause finder's pre-scan over the sentence; true when a clause
// with an accepted verb group ran to the sentence end.
bool PreScanGermanSentence(MorphologyContext& cx, const GermanRuleSteps& steps);

}  // namespace mireld
