// The Russian-to-German passes that choose readings and case codes of the
// Russian words, then those of multi-word constructions. Neither moves,
// inserts nor removes words.
#pragma once

namespace mireld {

void RussianSourceRules();
void RussianConstructionRules();

}  // namespace mireld
