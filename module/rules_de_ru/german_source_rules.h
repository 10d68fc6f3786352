// The German-to-Russian rule passes over a sentence of at least two words:
// they choose and rewrite readings and move words in place, leaving the
// reading that synthesis and output use first in every word.
#pragma once

namespace mireld {

void GermanSourceRules();

// Runs the clause finder's pre-scan over the sentence; true when a clause
// with an accepted verb group ran to the sentence end.
bool PreScanGermanSentence();

}  // namespace mireld
