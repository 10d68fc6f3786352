// Target words chosen whole or given a word in front: the German article,
// "von" or "als" before a noun group, German relative and demonstrative
// pronouns, and the Russian forms of German object pronouns.
#pragma once

#include <string_view>

#include "module/model/word_table.h"
#include "module/morphology/target_synthesis_state.h"

namespace mireld {

void PrefixWordForm(Sentence& sn, int w, std::string_view s);
int FindVerbBackward(Sentence& sn, int a);
void InsertGermanArticle(Sentence& sn, SynthesisState& s, int a, int b);
void GermanObjectPronounToRussian(Sentence& sn, int w, std::string_view s);
bool RelativePronounAgreement(Sentence& sn, SynthesisState& s);
// который (or a preposition and который) right after a comma: it opens a
// relative clause.
bool IsRussianRelativeWord(Sentence& sn, int w);
bool RelativeAgreementTest(char pg, char pc, char ng);
void FilterDerjenigeReadings(Sentence& sn, int w, char g);

}  // namespace mireld
