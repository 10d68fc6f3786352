// The dictionaries of one context: the set it opened (with the entry buffer
// its walks read), the unknown-word dictionary of a run, and the inflection
// tables loaded for its direction.
#pragma once

#include "dictfile/dict_set.h"
#include "dictfile/inflection_tables.h"
#include "module/model/dictionary/user_dictionary.h"

namespace mireld {

struct Dictionaries {
  TDictSet DictSet;
  UserDictionary UserDict;
  InflectionTables Tables;
};

}  // namespace mireld
