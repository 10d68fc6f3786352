/*
 * Defines the three dictionary entry images that analyses and rules share.
 */
#include "module/morphology/analysis_entries.h"

namespace mireld {

TDictEntry DictEntrySource;
TDictEntry DictEntrySourceCopy;
TDictEntry DictEntryTarget;

}  // namespace mireld
