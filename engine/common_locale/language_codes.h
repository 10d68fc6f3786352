// The two-letter language codes the library knows: a primary list, an
// additional list, and both together (additional first).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "en" ... "uk", 19 codes.
std::vector<std::u16string> GetPrimaryLanguageCodes();
// With includePrimary the 53 codes of both lists ("af" ... "yi", then
// "en" ... "uk"); without it the 34 additional codes alone.
std::vector<std::u16string> GetLanguageCodes(bool includePrimary);
// Exact match (same length, same units) against the list GetLanguageCodes
// would return; the primary list cannot be asked on its own.
bool IsListedLanguageCode(std::u16string_view code, bool includePrimary);

}  // namespace engine
