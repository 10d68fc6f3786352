// Names of languages for people: in English or in the current user-interface
// language, and back from a name to its code. Names are narrow text in the
// ANSI code page, which is UTF-8 here. A code or name the table does not know
// comes back unchanged; callers tell a hit from a miss by comparing.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// True when `text` equals the zero-terminated `literal` in length and bytes.
bool StringEqualsCString(std::string_view text, const char* literal);

std::string GetEnglishLanguageName(std::string_view code);
std::string GetLanguageCodeFromEnglishName(std::string_view name);

// In the language of g_uiLanguage at the call; languages without names of
// their own get the English names.
std::string GetLanguageDisplayName(std::string_view code);
// Searches only the current language's names.
std::string GetLanguageCodeFromDisplayName(std::string_view name);
bool HasLanguageDisplayName(std::string_view code);
// The code is narrowed to the ANSI code page first.
std::string GetLanguageDisplayNameW(std::u16string_view code);

}  // namespace engine
