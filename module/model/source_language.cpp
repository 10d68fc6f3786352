/*
 * Builds German and Cyrillic letter sets from the letters.h functions and pairs them into the two
 * translation directions, numbered 0 and 1.
 */
#include "module/model/source_language.h"

#include "module/model/letters.h"

namespace mireld {

namespace {
constexpr LanguageLetters kGermanLetters{UpCaseGerman, LoCaseGerman, IsGermanUpper, IsGermanLower};
constexpr LanguageLetters kCyrillicLetters{UpCaseCyr, LoCaseCyr, IsCyrUpper, IsCyrLower};
}  // namespace

const SourceLanguage kGermanToRussian{false, 0, kGermanLetters, kCyrillicLetters};
const SourceLanguage kRussianToGerman{true, 1, kCyrillicLetters, kGermanLetters};

}  // namespace mireld
