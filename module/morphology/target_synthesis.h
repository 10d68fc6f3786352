// Target word-form synthesis over the whole sentence: turns each reading's
// dictionary forms into the forms the sentence needs, in the target language
// of the direction (SourceIsRussian).
#pragma once

namespace mireld {

void SynthesizeTargetForms();

}  // namespace mireld
