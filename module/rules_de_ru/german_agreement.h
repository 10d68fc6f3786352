// Case and number of German nouns narrowed by the word that governs each one
// (a preposition, a verb, a noun or a pronoun), and a governing preposition's
// readings narrowed by its noun, so that Russian synthesis gets one case per
// noun group.
#pragma once

#include "module/model/word_table.h"
#include "module/rules_de_ru/german_rule_steps.h"

namespace mireld {

void GermanAgreementPass(Sentence& sn, const GermanRuleSteps& steps);

// Words c+1 .. n: a member whose first case differs from the preposition's
// gets its first pair with that case moved to the front (case digits only).
void BringCaseFirst(Sentence& sn, int c, int e, int n);
// A verb with a werden reading (asked of `steps`) does not end the group.
bool VerbEndsGroup(Sentence& sn, int x, const GermanRuleSteps& steps);
bool NoWerdenVerbAfter(Sentence& sn, int x);

}  // namespace mireld
