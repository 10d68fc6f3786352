// Code letters of ClassCode (target side) and SubclassCode (source side), and
// the two-character class numbers the dictionary side uses for them.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// Code arguments are cut to their first character before they are compared.
inline Code1 CutCode(std::string_view code) { return Code1(code); }
// Codes compare as whole strings: "ab" never equals "a", "" only equals "".
inline bool CodeIs(const Code2& code, std::string_view value) { return code.view() == value; }
inline bool CodeIs(const Code2& code, char c) { return code.size() == 1 && code[1] == c; }
inline bool IsZeroCode(const Code2& code) { return CodeIs(code, '\0'); }

// Class number of a code letter. For "v" the verb subtype decides: the fifth
// code byte of the dictionary component (the byte three after its ClassByte).
Code2 ClassNumberOfLetter(char letter, std::uint8_t verbSubtype);

}  // namespace mireld
