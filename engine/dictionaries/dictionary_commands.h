// The commands a host sends through ExecuteCommand: inflection patterns that
// fit a word and the forms a chosen pattern gives. Requests and replies are
// one-level markup; values go out as they are, unescaped.
//
// These run inside the engine session under the engine lock; the session's
// ExecuteCommand forwards its request here.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Dispatches on the request's "Command" element (exact, case-sensitive);
// an unknown or missing command gets the empty text.
std::u16string ExecuteDictionaryCommand(std::u16string_view request);

std::u16string GetInflectionPatterns(std::u16string_view request);
std::u16string Inflect(std::u16string_view request);
std::u16string GetAlterationPatterns(std::u16string_view request);
std::u16string GetPrefixAndSuffixLists(std::u16string_view request);

}  // namespace engine
