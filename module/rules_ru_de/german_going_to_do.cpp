/*
 * Tells whether word verb, when it is in range, has a first reading whose base text is in the
 * lexicon's list of verbs of going off to do something.
 */
#include "module/rules_ru_de/german_going_to_do.h"

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

bool GoesToDoBare(Sentence& sn, int verb) {
  if (verb < 1 || verb > sn.WordCount) return false;
  const TReading* r = FirstReadingOf(sn, verb);
  return r != nullptr && ru_de::lexicon::kVerbsOfGoingToDo.Contains(r->BaseText.view());
}

}  // namespace mireld
