// The last Russian-to-German pass: builds the German sentence from the
// synthesised forms (word order, inserted words) ready for output.
#pragma once

namespace mireld {

void BuildGermanSentence();

}  // namespace mireld
