// Passes that settle single German words by their neighbours: the polite
// "Sie" behind a verb form, the postposition "zufolge", "sein" and "es"
// behind a modal verb, and the article or relative-pronoun "die".
#pragma once

namespace mireld {

void GermanSieRules();
void GermanPostpositionRules();
void GermanDieRules();

}  // namespace mireld
