// The way a search walks the sentence from a member: towards the sentence's
// start or its end.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"

namespace mireld {

enum class Direction : std::uint8_t { TowardStart, TowardEnd };

// One member on the given way; false, the cursor unchanged, at the edge.
inline bool StepToward(SentenceCursor& c, Sentence& sn, Direction way) {
  return way == Direction::TowardEnd ? c.Next(sn) : c.Prev(sn);
}

}  // namespace mireld
