// What the direction of translation decides below the passes: the letters of
// the source and the target language and the direction of the dictionary
// files. A context chooses one of the two when it opens, so that code deep in
// the model asks the source language instead of testing the direction.
#pragma once

#include <cstdint>

namespace mireld {

// The letters of one of the module's two single-byte layouts (Latin-1 German,
// Windows-1251 Russian).
struct LanguageLetters {
  char (*ToUpper)(char);
  char (*ToLower)(char);
  bool (*IsUpper)(char);
  bool (*IsLower)(char);

  bool IsLetter(char c) const { return IsUpper(c) || IsLower(c); }
};

struct SourceLanguage {
  bool Russian;             // Russian to German; otherwise German to Russian
  std::uint8_t Direction;   // of the dictionary files: kGermanSource or kRussianSource
  LanguageLetters Letters;  // of the source text
  LanguageLetters TargetLetters;
};

extern const SourceLanguage kGermanToRussian;
extern const SourceLanguage kRussianToGerman;

inline const SourceLanguage& SourceLanguageOf(bool russian) { return russian ? kRussianToGerman : kGermanToRussian; }

}  // namespace mireld
