// The auxiliary (haben, sein, werden) of a participle or infinitive: found to
// one side of the verb, turned into the person, number, mood and verb class
// the Russian verb needs, then emptied, with the verb moved next to it.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/grammar/walk_direction.h"

namespace mireld {

// Looks for the auxiliary of member verbEntry of word verbWord on `side` and
// resolves it. `kind` is the caller's clause kind and is not used. With
// subjectWord, auxWord and auxEntry all non-zero the given auxiliary is taken
// without a search. subjectWord follows its word when the verb moves in front
// of it. notFound is 1 unless an auxiliary was accepted.
void FindAuxVerb(MorphologyContext& cx, std::uint8_t kind, std::uint8_t& subjectWord, std::uint8_t subjectEntry,
                 std::uint8_t auxWord, std::uint8_t auxEntry, std::uint8_t moveAfter, std::int16_t verbWord,
                 std::int16_t verbEntry, Direction side, std::uint8_t& notFound);

}  // namespace mireld
