// The triggers of the German→Russian construction steps
// (module/grammar/step_triggers.h): a trigger's words are German words in
// lower case as the sentence writes them (LowerSourceWord), or a reading's
// base. The steps never insert or remove a word nor change its text or its
// readings' bases, so what the index finds before the first step holds for
// the last.
#pragma once

#include <span>

#include "module/grammar/step_triggers.h"
#include "module/model/word_forms.h"

namespace mireld::de_ru {

using grammar::ConstructionStep;
using grammar::kMaxConstructionSteps;
using grammar::StepSet;
using grammar::StepTrigger;
using grammar::TriggerWords;

class StepTriggerIndex : public grammar::StepTriggerIndex {
 public:
  explicit StepTriggerIndex(std::span<const ConstructionStep> steps)
      : grammar::StepTriggerIndex(steps, SourceWordKind::LowerGerman) {}
};

}  // namespace mireld::de_ru
