// Texts that name a translation direction: the pair's display name in the
// current user-interface language, the plain "<first> to <second>" text and
// the pair key. Narrow text is in the ANSI code page (UTF-8 here).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The language's pattern with the display names of both codes; a code the
// name table does not know stands for itself.
std::string GetLanguagePairDisplayName(std::string_view sourceCode, std::string_view targetCode);
std::string GetLanguagePairDisplayNameW(std::u16string_view sourceCode, std::u16string_view targetCode);

// first: the text before the first blank; last: the text after the last
// blank. Null outputs, and both outputs when there is no blank, are left as
// they were.
void SplitLanguagePair(std::string_view pairText, std::string* first, std::string* last);
// The display name of the two codes of a pair text ("en to zh").
std::string GetLanguagePairDisplayNameFromText(std::string_view pairText);

// "<first> to <second>", cut to 99 bytes (narrow) or 499 units (wide).
std::string FormatLanguagePairA(std::string_view first, std::string_view second);
std::u16string FormatLanguagePair(std::u16string_view first, std::u16string_view second);

// The narrow pair text, "_s" (simplified) or "_t" after exactly "en to zh"
// and "zh to en", then "_" and the suffix.
std::string BuildLanguagePairKey(std::u16string_view sourceCode, std::u16string_view targetCode, bool simplified,
                                 std::u16string_view suffix);

}  // namespace engine
