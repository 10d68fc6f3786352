#pragma once
// Checks an options file before it is sent: the engine reads an option list
// only up to its first broken item and ignores the rest silently, so the
// host refuses such a file instead.

#include <optional>
#include <string>
#include <string_view>

namespace engine::host {

// True for well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);

// What is wrong with the text as an option list, or nothing. The text must
// be UTF-8; every `<t:Option Name="` must open a complete item with a
// non-empty name; a text with anything but blanks in it must hold at least
// one item.
std::optional<std::string> OptionListProblem(std::string_view text);

}  // namespace engine::host
