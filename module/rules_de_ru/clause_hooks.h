// The clause finder, its pre-scan and the werden constructions as the rule
// driver's hooks. The driver calls InstallClauseFinderHooks once to use them.
#pragma once

namespace mireld {

void InstallClauseFinderHooks();

}  // namespace mireld
