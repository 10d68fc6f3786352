// The look-ahead window of text words that the analyses read: up to eight
// words, so that multi-word dictionary entries can match. Positions count
// from 1; index 0 is unused.
#pragma once

#include <array>
#include <cstddef>

#include "platform/strings/short_string.h"

namespace mireld {

inline constexpr int kWindowSize = 8;
inline constexpr std::size_t kWindowWordLength = 80;

using WindowWord = platform::ShortString<kWindowWordLength>;
using LookAheadWordArray = std::array<WindowWord, kWindowSize + 1>;

// German stem candidates of one window word.
using StemCandidate = platform::ShortString<40>;
inline constexpr int kStemCandidates = 12;

}  // namespace mireld
