// The rule lexicon's other_stem_plurals as the table synthesis asks (год:
// лет, человек: люди), which the text driver gives its context.
#pragma once

#include "module/morphology/other_stem_plurals.h"

namespace mireld {

const OtherStemPlurals& LexiconOtherStemPlurals();

}  // namespace mireld
