// What the direction of translation decides below the passes: the languages of
// the source and the target text, their letters, how documents name them, and
// the direction of the dictionary files. A context chooses one of the two when
// it opens, so that code deep in the model asks the source language instead of
// testing the direction.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/letters.h"

namespace mireld {

enum class Language : std::uint8_t { German, Russian };

// The letters of one of the module's two single-byte layouts (Latin-1 German,
// Windows-1251 Russian).
struct LanguageLetters {
  char (*ToUpper)(char);
  char (*ToLower)(char);
  bool (*IsUpper)(char);
  bool (*IsLower)(char);

  bool IsLetter(char c) const { return IsUpper(c) || IsLower(c); }
};

// One of the two languages: its letters and the numbers documents give its
// text (the Windows code page of the single-byte layout, the language id, the
// RTF font charset), as decimal text, the way RTF writes them.
struct LanguageTraits {
  Language Id;
  LanguageLetters Letters;
  std::string_view CodePage;    // "1252" or "1251"
  std::string_view LanguageId;  // "1031" or "1049"
  std::string_view Charset;     // "0" or "204"
};

inline constexpr LanguageTraits kGerman{
    Language::German, {UpCaseGerman, LoCaseGerman, IsGermanUpper, IsGermanLower}, "1252", "1031", "0"};
inline constexpr LanguageTraits kRussian{
    Language::Russian, {UpCaseCyr, LoCaseCyr, IsCyrUpper, IsCyrLower}, "1251", "1049", "204"};

struct SourceLanguage {
  std::uint8_t Direction;         // of the dictionary files: kGermanSource or kRussianSource
  const LanguageTraits& Text;     // the language of the source text
  const LanguageTraits& Target;   // the language of the translation
  LanguageLetters Letters;        // of the source text
  LanguageLetters TargetLetters;

  bool Is(Language l) const { return Text.Id == l; }
  bool TargetIs(Language l) const { return Target.Id == l; }
};

inline constexpr SourceLanguage kGermanToRussian{0, kGerman, kRussian, kGerman.Letters, kRussian.Letters};
inline constexpr SourceLanguage kRussianToGerman{1, kRussian, kGerman, kRussian.Letters, kGerman.Letters};

inline const SourceLanguage& SourceLanguageOf(bool russian) { return russian ? kRussianToGerman : kGermanToRussian; }

}  // namespace mireld
