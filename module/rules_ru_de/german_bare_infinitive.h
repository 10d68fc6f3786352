// A verb that governs a bare infinitive: a modal or the future's werden by
// its class, a verb of learning or teaching by its sense (Ich lerne
// schwimmen, not Ich lerne, zu schwimmen).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Word `verb` is a verb of the rule lexicon's verbs_of_learning (by the stem
// of its reading): lernen, lehren, whose infinitive is bare.
bool LearnsToDoBare(Sentence& sn, int verb);

// The nearest verb before word a in its clause when it governs a bare
// infinitive (a modal, werden, a verb of learning), else 0.
int FindPrecedingBareInfinitiveGovernor(Sentence& sn, int a);

}  // namespace mireld
