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
bool HasKey17Adjective(Sentence& sn, int w);
bool HasPrepositionWithCode(Sentence& sn, int p, int q, std::string_view code);
bool NoNominativeBefore(Sentence& sn, int w);
bool VerbFollows(Sentence& sn, int p, int q);
// Keeps `keep` (moved to the front) and the readings with its source text.
void KeepReadingsWithSourceText(Sentence& sn, int w, TReading* keep);

}  // namespace mireld
