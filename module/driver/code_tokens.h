// Code-like tokens: command options (-b, --block-size=SIZE), paths
// (/usr/share, ~/.config, ./configure) and identifiers (dpkg_deb, getValue,
// utf8) are written as they stand, never looked up: their pieces are no words
// of the language.
#pragma once

#include <string_view>

namespace mireld {

// Whether a word of the text, as written, is a code-like token. Only ASCII
// text is: a word with a letter outside ASCII is a word of the language.
bool IsCodeLikeToken(std::string_view word);

// Whether a word written so far (`before`, empty at a word's start) goes on
// through a slash: a path's slash (/usr, ~/bin, ./a, usr/bin after one of
// those), not the slash between two words (und/oder).
bool SlashContinuesPath(std::string_view before);

}  // namespace mireld
