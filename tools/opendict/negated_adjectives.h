// German adjectives in un- that the bilingual dictionary lacks, built from
// the adjective without un- (unhöflich from höflich): its first translation
// with не-, where the Russian lexicon has that word as an adjective
// (невежливый), so a guess never reaches the dictionary.
#pragma once

#include <vector>

#include "tools/opendict/dictd.h"
#include "tools/opendict/json.h"
#include "tools/opendict/opencorpora.h"

namespace opendict {

// Appends to `entries` one entry per adjective of `adjectives` (the German
// lexicon, keyed by the word) that begins with un-, is no headword of
// `entries`, and whose rest is an adjective headword there; its translation
// is не- and the rest's first one-word translation, when `russian` knows
// that as an adjective. Returns how many it added.
int AddNegatedAdjectives(std::vector<DictdEntry>& entries, const Json& adjectives, const RussianLexicon& russian);

}  // namespace opendict
