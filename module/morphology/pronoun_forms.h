// Target words chosen whole or given a word in front: the German article,
// "von" or "als" before a noun group, German relative and demonstrative
// pronouns, and the Russian forms of German object pronouns.
#pragma once

#include <string_view>

#include "module/morphology/target_synthesis_state.h"

namespace mireld {

void PrefixWordForm(int w, std::string_view s);
int FindVerbBackward(int a);
void InsertGermanArticle(SynthesisState& s, int a, int b);
void GermanObjectPronounToRussian(int w, std::string_view s);
void RelativePronounAgreement(SynthesisState& s);
bool RelativeAgreementTest(char pg, char pc, char ng);
void FilterDerjenigeReadings(int w, char g);

}  // namespace mireld
