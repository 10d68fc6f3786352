#include "module/rules_de_ru/german_source_rules.h"

namespace mireld {

// No rules yet: every word keeps the readings the lookup gave it.
void GermanSourceRules() {}

}  // namespace mireld
