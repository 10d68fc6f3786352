// German adjectives in un- that the bilingual dictionary lacks, built from
// the adjective without un- (unhöflich from höflich): its first translation
// with не-, where the Russian lexicon has that word as an adjective
// (невежливый), so a guess never reaches the dictionary; from an adjective
// only third languages give, only where they reach it from the word in un-
// too, or translate that word not at all.
#pragma once

#include <vector>

#include "tools/opendict/dictd.h"
#include "tools/opendict/json.h"
#include "tools/opendict/opencorpora.h"
#include "tools/opendict/pivot.h"

namespace opendict {

// Appends to `entries` one entry per adjective of `adjectives` (the German
// lexicon, keyed by the word) that begins with un-, is no headword of
// `entries`, and whose rest is an adjective headword there; its translation
// is не- and the rest's first one-word translation, when `russian` knows
// that as an adjective; when that rest is an entry by agreement,
// `agreement`, when given, must reach it, or nothing, from the word. Returns
// how many it added.
int AddNegatedAdjectives(std::vector<DictdEntry>& entries, const Json& adjectives, const RussianLexicon& russian,
                         const Agreement* agreement = nullptr);

}  // namespace opendict
