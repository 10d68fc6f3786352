// The inflection keys of the Russian words (CodeA and CodeB) name paradigm
// rows; a key no paradigm has leaves the word without its endings, so it is
// refused at compile time against the paradigm source the tables come from.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/mkdict/dict_encoder.h"
#include "tools/mkdict/dict_source.h"

namespace mkdict {

// Throws SourceError naming the line, the word and the key for the first key
// of a Russian word that is not in `keys` (Windows-1251 bytes, as
// mktables::ReadParadigmKeys gives them). `paradigms` names their source.
void CheckInflectionKeys(const std::vector<SourceRecord>& records, Direction direction,
                         const std::set<std::string>& keys, const std::string& paradigms, const std::string& name);

}  // namespace mkdict
