// The code pages of this system and their names for people.
//
// "Installed" here means what the platform converter (platform/codepage)
// can convert: the single-byte pages it holds tables for and the pages
// iconv knows under the names the converter gives it. Nothing enumerates
// code pages for us, so EnumerateSystemCodePages asks the converter about
// every Windows code-page number we know of and reports each one that
// turns a byte into text. UTF-16 in both byte orders and UTF-8 are added
// whatever the converter says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace engine {

// Empty until EnumerateSystemCodePages fills it. No lock: nothing may use it
// while EnumerateSystemCodePages runs.
extern std::vector<std::int32_t> g_systemCodePages;

// One fixed English name per code page, as the code-page lists show them.
// The spellings, the braces and "(850)" in the name of 851 are meant.
struct CodePageNames {
  std::string unicode;             // 1200
  std::string unicodeBigEndian;    // 1201
  std::string ansi;                // 1252
  std::string mac;                 // 2, the current Macintosh page
  std::string ibmPcUnitedStates;   // 437
  std::string japaneseSjis;        // 932
  std::string unicodeUtf7;         // 65000
  std::string unicodeUtf8;         // 65001
  std::string latin1MsDos;         // 850
  std::string latin2MsDos;         // 851
  std::string russianMsDos;        // 866
  std::string chineseSimplified;   // 936
  std::string korean;              // 949
  std::string chineseTraditional;  // 950
  std::string easternEuropean;     // 1250
  std::string cyrillic;            // 1251
  std::string romanMacintosh;      // 10000
  std::string japaneseMacintosh;   // 10001
  std::string japaneseJis;         // 50220
};

// Filled before main.
extern CodePageNames g_codePageNames;
CodePageNames InitCodePageNames();

// Appends the code pages of this system (see above) to g_systemCodePages,
// adds 1200, 1201 and 65001 unless present and sorts the list. A second
// call appends the system's pages again.
void EnumerateSystemCodePages();
// Appends the decimal number in `text` (blanks, sign, digits; 0 when there
// are none) and returns TRUE to go on.
BOOL CodePageEnumProc(const char* text);
void AddCodePageIfMissing(int codePage);

// The English name from g_codePageNames, or the number in decimal.
std::string CodePageDisplayName(int codePage);
// The name in the current user-interface language followed by the number in
// parentheses, or the number alone for a page without a name.
std::string LocalizedCodePageName(int codePage);

}  // namespace engine
