// Readings of Russian function words (pronouns, conjunctions, particles), the
// cases of oblique personal pronouns, and dictionary phrases whose words stand
// apart in the sentence. Runs first among the Russian-source passes.
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

void RussianFunctionWordRules(Sentence& sn);

bool IsObliquePersonalPronoun(Sentence& sn, int w);
void SetRussianPronounCases(Sentence& sn, int w);
// A reading of word w is тот, та, то read as an adjective.
bool HasTotAdjective(Sentence& sn, int w);
// A reading of word p has a preposition as member q that governs case c.
bool HasPrepositionWithCase(Sentence& sn, int p, int q, Case c);
bool NoNominativeBefore(Sentence& sn, int w);
bool VerbFollows(Sentence& sn, int p, int q);
// Keeps `keep` (moved to the front) and the readings with its source text.
void KeepReadingsWithSourceText(Sentence& sn, int w, TReading* keep);

}  // namespace mireld
