// Moving one word of the sentence to another place, as the sentence rules of
// both directions reorder words. A word moves as a whole: readings, CapCode and
// token-item lists. A capitalised word that leaves the front of the sentence
// loses its sentence-initial capital in its forms (German nouns keep theirs);
// the word that becomes first is not capitalised here, the sentence output does
// that.
//
// Positions count from 1. A move that would touch a slot outside 1..100 is a
// caller error and throws InternalError; one that would touch a slot past
// WordCount does nothing, so no stale slot is ever read.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"

namespace mireld {

// Of a moved word's item lists only the kinds in the sentence's
// MovingItemKinds (the writer's) go along, all of them when it has none; the
// others (layout, markup) stay at the place in the text, in their order, so
// that markup read in order is written in order.

// Word b goes to position a + 1 and words a + 1 .. b - 1 move one place right
// (a = 0 makes word b the first word). Nothing happens unless a < b - 1.
// The items that stay go after the word that takes position b.
void MoveWordLeft(Sentence& sn, std::int16_t a, std::int16_t b);

// Word b goes to position a - 1 and words b + 1 .. a - 1 move one place left.
// Nothing happens unless b < a - 1. The items that stay go after the word
// before position b, or after the first form of the word that takes position
// 1.
void MoveWordRight(Sentence& sn, std::int16_t a, std::int16_t b);

// Words a and b change places; the items that stay remain with their place.
void SwapWordSlots(Sentence& sn, int a, int b);

}  // namespace mireld
