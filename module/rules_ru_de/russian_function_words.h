// Readings of Russian function words (pronouns, conjunctions, particles), the
// cases of oblique personal pronouns, and dictionary phrases whose words stand
// apart in the sentence. Runs first among the Russian-source passes.
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

void RussianFunctionWordRules();

bool IsObliquePersonalPronoun(int w);
void SetRussianPronounCases(int w);
bool HasKey17Adjective(int w);
bool HasPrepositionWithCode(int p, int q, std::string_view code);
bool NoNominativeBefore(int w);
bool VerbFollows(int p, int q);
// Keeps `keep` (moved to the front) and the readings with its source text.
void KeepReadingsWithSourceText(int w, TReading* keep);

}  // namespace mireld
