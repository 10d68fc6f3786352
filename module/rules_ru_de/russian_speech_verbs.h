// A verb of speaking whose German sense differs where it reports what is
// said (говорить: sprechen, but Он говорит, что ... → Er sagt, dass ...).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A verb of the rule lexicon's speech_clause_senses that reports what is
// said takes the row's German verb: a comma or a colon and a clause opened
// by что, a subordinator or a question word after its clause (Говорят, что
// ... → Man sagt, dass ...; Он говорит: ...), or что, это or правду as its
// object (Что ты говоришь? → Was sagst du?). Speaking in a language, about
// something or alone keeps the dictionary's sense (говорит по-немецки,
// говорили о погоде: sprechen).
void SayForReportedSpeech(Sentence& sn);

}  // namespace mireld
