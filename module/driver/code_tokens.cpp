#include "module/driver/code_tokens.h"

#include <algorithm>

namespace mireld {

namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsLower(c) || IsUpper(c); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsLetter(c) || IsDigit(c); }

// -b, -9, -name, --build, --block-size=SIZE, -SStrategie (a capital option
// letter with its value written on); not a dash before a word's second part
// (-Datei) nor a negative number.
bool IsOption(std::string_view w) {
  if (w.size() < 2 || w[0] != '-') return false;
  const bool longOption = w[1] == '-';
  const std::string_view name = w.substr(longOption ? 2 : 1);
  if (name.empty() || !IsAlnum(name[0]) || std::none_of(name.begin(), name.end(), IsLetter)) return false;
  const bool letterAndValue = name.size() > 2 && IsUpper(name[0]) && IsUpper(name[1]) && IsLower(name[2]);
  return longOption || name.size() == 1 || IsLower(name[0]) || letterAndValue;
}

bool IsPath(std::string_view w) {
  return w.find('/') != std::string_view::npos && std::any_of(w.begin(), w.end(), IsAlnum);
}

// The letters in a row that end at w[i], or start there.
std::size_t LettersBefore(std::string_view w, std::size_t i) {
  std::size_t n = 0;
  while (n <= i && IsLetter(w[i - n])) ++n;
  return n;
}
std::size_t LettersFrom(std::string_view w, std::size_t i) {
  std::size_t n = 0;
  while (i + n < w.size() && IsLetter(w[i + n])) ++n;
  return n;
}

// dpkg_deb, SOME_NAME, getValue, utf8, x86_64: an underscore beside a letter
// or digit, a small letter before a capital (two letters before, three from
// the capital on: a word typed with a stray capital, haUs, is none), or a
// digit after a letter.
bool IsIdentifier(std::string_view w) {
  bool letterSeen = false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const char c = w[i];
    const char next = i + 1 < w.size() ? w[i + 1] : '\0';
    if (c == '_' && (IsAlnum(next) || (i > 0 && IsAlnum(w[i - 1])))) return true;
    if (IsLower(c) && IsUpper(next) && LettersBefore(w, i) >= 2 && LettersFrom(w, i + 1) >= 3) return true;
    if (IsDigit(c) && letterSeen) return true;
    letterSeen = letterSeen || IsLetter(c);
  }
  return false;
}

}  // namespace

bool IsCodeLikeToken(std::string_view word) {
  if (std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return false;
  return IsOption(word) || IsPath(word) || IsIdentifier(word);
}

bool SlashContinuesPath(std::string_view before) {
  if (before.empty() || before == "~" || before == "." || before == "..") return true;
  return before[0] == '/' || before.starts_with("~/") || before.starts_with("./") || before.starts_with("../");
}

}  // namespace mireld
