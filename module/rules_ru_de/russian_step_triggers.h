// The triggers of the Russian→German steps (module/grammar/step_triggers.h):
// a trigger's words are Russian words with a lower-case first letter as
// GetLowerRussianSourceWord gives them, or a reading's base, the
// dictionary's Russian word. A step that writes a word's text for the steps
// after it (меня → я, не → нет; an inserted word with a text of its own) is
// marked with `rewritesWords` (the third field) in its table: the words are
// looked up again after it, in its table and in the tables that run that
// table as a step. A placeholder word has no text and names no word.
#pragma once

#include <span>

#include "module/grammar/step_triggers.h"
#include "module/model/word_forms.h"

namespace mireld::ru_de {

using grammar::ConstructionStep;
using grammar::StepTrigger;

class StepTriggerIndex : public grammar::StepTriggerIndex {
 public:
  explicit StepTriggerIndex(std::span<const ConstructionStep> steps)
      : grammar::StepTriggerIndex(steps, SourceWordKind::LowerRussian) {}
};

}  // namespace mireld::ru_de
