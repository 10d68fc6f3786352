// Letter case and letter classes of the module's two single-byte layouts:
// German text in Latin-1, Russian text in Windows-1251. The same byte is a
// different letter in each (0xC4 is Ä or Д), so callers pick the routine of the
// text's language. Nothing here goes through the C locale.
#pragma once

#include <string>

namespace mireld {

char UpCaseGerman(char ch);
char LoCaseGerman(char ch);
bool IsGermanUpper(char ch);
bool IsGermanLower(char ch);

char UpCaseCyr(char ch);
char LoCaseCyr(char ch);
bool IsCyrUpper(char ch);
bool IsCyrLower(char ch);

// The directory of the module's own file, ending in "/", read in full (a long
// path is never cut). Empty when the system cannot tell.
std::string ModuleDirectory();

}  // namespace mireld
