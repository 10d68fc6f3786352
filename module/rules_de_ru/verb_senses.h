// Verbs whose Russian word goes by the form the German verb has, not by its
// dictionary headword.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Ich möchte einen Kaffee → Я хочу кофе: möchte, möchtest, möchten and
// möchtet (the polite wish of mögen) take mögen's хотеть, not желать or
// нравиться, whatever order the dictionary gives its senses in.
void MoechteAsKhotet(Sentence& sn);

// Word w is möchte, möchtest, möchten or möchtet, whatever its capital.
bool IsMoechte(Sentence& sn, int w);

}  // namespace mireld
