// The dictionary entry images an analysis works on: the current group or
// phrase (source side, component 1 the headword), its saved image, and the
// current translation. Both source-word analyses and the rules they call
// (noun context, component matching) share them.
#pragma once

#include "module/model/dictionary/dict_entry.h"

namespace mireld {

extern TDictEntry DictEntrySource;
extern TDictEntry DictEntrySourceCopy;
extern TDictEntry DictEntryTarget;

}  // namespace mireld
