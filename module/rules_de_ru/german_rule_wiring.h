// Points the driver's hooks at the clause finder, the verb groups, the
// auxiliary finder and the word rules.
#pragma once

namespace mireld {

void InstallGermanRulePasses();

}  // namespace mireld
