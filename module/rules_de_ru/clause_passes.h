// Passes over the verbs of a German sentence and the pronouns around them:
// "das" before a verb, accusative objects, the verb groups of each clause,
// participles with "worden", "werden" or "sein", "sie" after a verb, and an
// infinitive standing before its modal verb.
#pragma once

#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/german_rule_steps.h"

namespace mireld {

void GermanPronounRules(Sentence& sn);
// Both work on words 1 .. end - 1.
void GermanClauseRules(Sentence& sn, int end, const GermanRuleSteps& steps);
void GermanPassiveRules(MorphologyContext& cx, int end, const GermanRuleSteps& steps);
void GermanModalInfinitiveRules(Sentence& sn, const GermanRuleSteps& steps);

// Member m of r keeps one feature pair whose case becomes c.
void SetSingleFeature(TReading* r, int m, Case c);
// Every pair of member m of r with case c goes.
void RemoveFeatureChar(TReading* r, int m, Case c);
bool HasPlainVerbMember(Sentence& sn, int w, int k);

}  // namespace mireld
