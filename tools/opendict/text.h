// UTF-8 helpers for the converter: letters of the dictionaries' stored form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace opendict {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

// Russian words of the dictionaries: А-я, ё, and a hyphen inside.
bool IsRussianWord(std::u32string_view w);
// German words: ASCII letters, Ä Ö Ü ä ö ü ß, and a hyphen inside.
bool IsGermanWord(std::u32string_view w);
bool HasCyrillic(std::u32string_view w);
bool HasLatin(std::u32string_view w);

// ё and Ё as е and Е: the dictionaries cannot store them.
std::string PlainYo(std::string_view utf8);

std::vector<std::string> Split(std::string_view text, char sep);
std::string Trim(std::string_view text);

// Umlaut of a Latin letter (a -> ä), or 0.
char32_t Umlaut(char32_t c);

// A whole file's bytes; false when it cannot be read.
bool ReadFile(const std::string& path, std::string& out);

}  // namespace opendict
