/*
 * Finds whether the clause verb before word a takes a bare infinitive, by its class or, for a verb
 * of learning, by its first reading's base text, returning that verb's word or 0.
 */
#include "module/rules_ru_de/german_bare_infinitive.h"

#include <cstdint>

#include "module/grammar/rule_names_ru_de.h"
#include "module/model/sentence_queries.h"
#include "module/morphology/sentence_searches.h"

namespace mireld {

bool LearnsToDoBare(Sentence& sn, int verb) {
  if (verb < 1 || verb > sn.WordCount) return false;
  const TReading* r = FirstReadingOf(sn, verb);
  return r != nullptr && ru_de::lexicon::kVerbsOfLearning.Contains(r->BaseText.view());
}

int FindPrecedingBareInfinitiveGovernor(Sentence& sn, int a) {
  // a may be one past the last word; anything further out gives 0.
  if (a < 1 || a > sn.WordCount + 1) return 0;
  const ClauseVerb verb = FindPrecedingClauseVerb(sn, static_cast<std::uint8_t>(a));
  if (verb.member == nullptr) return 0;
  return GovernsBareInfinitiveByClass(*verb.member) || LearnsToDoBare(sn, verb.word) ? verb.word : 0;
}

}  // namespace mireld
