// Target word-form synthesis over the whole sentence: turns each reading's
// dictionary forms into the forms the sentence needs, in the target language
// of the sentence's source language.
#pragma once

#include "module/morphology/morphology_context.h"

namespace mireld {

void SynthesizeTargetForms(MorphologyContext& cx);

}  // namespace mireld
