// Small helpers on narrow and wide strings. Case folding touches only the
// letters A to Z, whatever locale the process runs in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lower-cases A to Z in place; the length never changes, so positions in the
// copy are positions in the original.
void MakeLowerWide(std::u16string& text);
void MakeLower(std::string& text);

// Lower-cases the letters of German and Russian words: A to Z, the Latin-1
// capitals (Ä, Ö, Ü ...) and the Cyrillic ones (including Ё), in place and
// whatever the locale; the length never changes.
void MakeLowerLetters(std::u16string& text);

// The leading decimal number (after white space, with an optional sign),
// saturated to the 32-bit range; 0 when there is none.
std::int32_t WideToInt(std::u16string_view text);

bool EqualNoCase(std::string_view a, std::string_view b);
bool EqualNoCaseW(std::u16string_view a, std::u16string_view b);
// The first n characters are equal without regard to case; a string shorter
// than n is unequal.
bool EqualNoCaseN(std::string_view a, std::string_view b, int n);
bool EqualNoCaseNW(std::u16string_view a, std::u16string_view b, int n);

bool StartsWith(std::string_view text, std::string_view prefix);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// True for the UTF-16 code pages 1200 and 1201.
bool IsUnicodeCodePage(int codePage);

// CR LF and a lone CR each become one LF.
std::u16string NormalizeLineBreaks(std::u16string_view text);

// The pieces between separators with blanks (U+0020) trimmed, empty pieces
// dropped. When no piece before the last separator is left, the whole text
// comes back untrimmed as the only element.
std::vector<std::u16string> SplitAndTrim(std::u16string_view text, char16_t separator);

// Index of the first occurrence without regard to case, or -1 (also for an
// empty text or pattern).
int FindNoCase(std::string_view text, std::string_view pattern);
int FindNoCase(std::u16string_view text, std::u16string_view pattern);

// Just behind the first character of `text` that `set` holds, or null.
const char* FindOneOf(const char* text, const char* set);

// Fills the placeholders "<1>" ... "<9>" of `message`; every "<" starts a
// three-character placeholder. The placeholders are listed left to right, a
// "<d>" going to place d when the list already holds d entries, else to its
// end; the k-th argument fills the k-th entry. A placeholder without an
// argument stays as written.
std::string FormatPlaceholderMessage(std::string_view message, const std::vector<std::string_view>& arguments);

}  // namespace engine
