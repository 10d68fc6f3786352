// Offers the verb-group resolution to the German rule driver's hooks. The
// driver calls InstallVerbGroupHooks once to use it.
#pragma once

namespace mireld {

void InstallVerbGroupHooks();

}  // namespace mireld
