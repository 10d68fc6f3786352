#pragma once
// A paragraph too long for one engine call goes in parts, cut where the
// module would see a boundary anyway: after a sentence, else after a blank,
// else between two characters.

#include <cstddef>
#include <string_view>

namespace engine::host {

// The most bytes of UTF-8 `translate --stream` hands the engine in one text
// (the translation of a German text is up to twice as long, and one text
// travels in one message of at most 16 MiB).
inline constexpr std::size_t kLongestStreamPart = 1024 * 1024;

// The length of the first part of `text`: all of it when it fits in `limit`
// bytes; else the longest start within `limit` that ends after a sentence
// (., !, ? or … and the blanks after it), else after a blank, else at the
// last character boundary. Never 0 for a non-empty text and a limit of 4 or
// more.
std::size_t PartEnd(std::string_view text, std::size_t limit);

}  // namespace engine::host
