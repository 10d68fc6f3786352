#include "module/morphology/target_synthesis.h"

namespace mireld {

// Forms stay as the dictionaries give them until inflection is in place.
void SynthesizeTargetForms() {}

}  // namespace mireld
