#include "module/rules_ru_de/russian_source_rules.h"

namespace mireld {

// No rules yet: every word keeps the readings the lookup gave it.
void RussianSourceRules() {}
void RussianConstructionRules() {}

}  // namespace mireld
