// Fonts able to show the target language, for the font table of RTF output.
// Once per process the installed outline fonts are sorted into a list of
// Latin fonts (for German text) and a list of Cyrillic-capable fonts (for
// Russian text), and the best font of each font family class is chosen in
// each list. The RTF driver replaces a document font that is not in the
// target language's list, and takes the default font of the source
// language's list for text left untranslated.
#pragma once

#include <array>
#include <cstdint>

#include "platform/strings/short_string.h"
#include "platform/win_types.h"

namespace mireld {

// Family classes (the high four bits of a pitch-and-family byte).
enum : std::uint8_t {
  kFontFamilyAny = 0,
  kFontFamilyRoman = 1,
  kFontFamilySwiss = 2,
  kFontFamilyModern = 3,
  kFontFamilyScript = 4,
  kFontFamilyDecorative = 5,
};

struct TFontList {
  std::int32_t Count = 0;
  // One global-memory block, kept locked: Count pointers (to names 1..Count),
  // then the names as length-prefixed strings.
  HGLOBAL Block = nullptr;
  std::uint8_t** Names = nullptr;
  std::uint8_t* NextFree = nullptr;
  // Index of the chosen font for each family class; 0 = none.
  std::array<std::int32_t, 6> Best{};
  bool IsNT = false;
  std::int32_t DefaultIndex = 0;  // 0 = none
  std::uint8_t DefaultPitchAndFamily = 0;
  std::uint8_t DefaultCharSet = 0;

  // Name `index` (1..Count).
  platform::String255 Name(std::int32_t index) const;
};

// [0] Latin fonts, for German text; [1] Cyrillic-capable fonts, for Russian
// text. Both sorted by byte value, names not case-folded.
using FontLists = std::array<TFontList, 2>;

// The installed fonts of this process, which the RTF runs of every context
// choose from.
FontLists& InstalledFonts();
// Builds both lists anew from the installed fonts.
void ScanFonts();
// Scans the installed fonts unless this process has done so.
void ScanFontsOnce();

// Replaces `name` by a font of `list` that can show the list's language.
// FALSE when the list has the name (kept as is); otherwise TRUE, with the
// name normalised (" Cyr"/" CYR" removed, or " CE" replaced by " CYR" on NT
// systems and " Cyr" on others) and, when that is not in the list either,
// replaced by the best font of `family` or of any family, if there is one.
// `cyrillic` has no effect.
bool FindCyrillicFont(const TFontList& list, platform::String255& name, std::uint8_t family, bool cyrillic);

// The list's default font with its pitch-and-family byte and character set;
// FALSE, outputs unchanged, when the list has none.
bool DefaultCyrillicFont(const TFontList& list, platform::String255& name, std::uint8_t& pitchAndFamily,
                         std::uint8_t& charSet);

// The 1-based index of `name` in `list`; 0 when it is not there.
std::int32_t FindFontName(const TFontList& list, const platform::String255& name);

// Whether the system is of the Windows NT family.
bool IsWinNT();

// Sorts items[lo..hi] in place so that the order agrees with `notLess`
// (TRUE when a does not belong before b).
using NotLessFn = bool (*)(const void* a, const void* b);
void QuickSortPtrs(void** items, std::int32_t lo, std::int32_t hi, NotLessFn notLess);

}  // namespace mireld
