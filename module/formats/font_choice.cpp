/*
 * Lists the TrueType font families installed on the display, for choosing a Cyrillic replacement
 * when a font must be changed. ScanFonts enumerates each family, classifies it by character set or
 * by the outline of a test glyph, sorts all the names and packs them into two lists of
 * length-prefixed names: one for Cyrillic and one for the rest. ChooseBestFonts then picks, for
 * each pitch family, the member with most faces in the list's character set, and a default face.
 * FindFontName's binary search depends on the lists being in that sorted order. The lists belong
 * to the process; ScanFontsOnce fills them once under a lock.
 */
#include "module/formats/font_choice.h"

#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "module/driver/context.h"
#include "module/model/char_conversion.h"
#include "platform/fonts/gdi_fonts.h"
#include "platform/memory/global_memory.h"
#include "platform/version/version.h"

namespace mireld {

// Indices are 1-based, as in FindFontName and Best; an index out of range gives an empty name
// rather than reading past Names.
platform::String255 TFontList::Name(std::int32_t index) const {
  if (index < 1 || index > Count) return {};
  const std::uint8_t* s = Names[index - 1];
  return platform::String255(std::string_view(reinterpret_cast<const char*>(s + 1), s[0]));
}

namespace {

// The module's own font families, preferred for Russian text.
constexpr const char* kOwnFonts[] = {"Mirel Rmn", "Mirel Hlv", "Mirel Mono"};

// Fonts of kClassOther go into the Latin list with kClassLatin; only kClassCyrillic is kept apart.
enum : std::uint8_t { kClassOther = 0, kClassCyrillic = 1, kClassLatin = 2 };

struct Collected {
  std::uint8_t fontClass;
  platform::String255 name;
};

HDC DisplayContext() { return CreateICA("DISPLAY", nullptr, nullptr, nullptr); }

// Leaves the list empty with Count 0, so AddFontName does nothing until InitFontList gives it a
// block again.
void ReleaseFontList(TFontList& list) {
  if (list.Block) {
    GlobalUnlock(list.Block);
    GlobalFree(list.Block);
  }
  list = TFontList{};
}

// Room for `count` names of `bytes` bytes in all; -1 (list left empty) when
// the block cannot be had.
int InitFontList(TFontList& list, std::size_t count, std::size_t bytes) {
  // A call after a failed allocation finds the list already released and empty.
  ReleaseFontList(list);
  list.IsNT = IsWinNT();
  if (count == 0) return 0;
  // One block holds `count` name pointers followed by the packed names; NextFree starts just after
  // the pointers.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, count * sizeof(std::uint8_t*) + bytes);
  auto* base = static_cast<std::uint8_t*>(GlobalLock(block));
  if (!base) {
    GlobalFree(block);
    return -1;
  }
  list.Block = block;
  list.Names = reinterpret_cast<std::uint8_t**>(base);
  list.NextFree = base + count * sizeof(std::uint8_t*);
  return 0;
}

// Each name is written as a length byte followed by its characters, which is how Name reads it
// back.
void AddFontName(TFontList& list, const platform::String255& name) {
  if (!list.Block) return;
  list.NextFree[0] = static_cast<std::uint8_t>(name.size());
  std::memcpy(list.NextFree + 1, name.data(), name.size());
  list.Names[list.Count++] = list.NextFree;
  list.NextFree += name.size() + 1;
}

// The contours of `ch` in the enumerated font; 0 when the font cannot be made
// or has no outline for it.
int GlyphContours(HDC ic, const LOGFONTA& lf, UINT ch) {
  HFONT font = CreateFontIndirectA(&lf);
  if (!font) return 0;
  HGDIOBJ previous = SelectObject(ic, font);
  const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS metrics;
  int contours = 0;
  // GDI_ERROR is -1 as a signed size.
  const auto size = static_cast<std::int32_t>(GetGlyphOutlineA(ic, ch, GGO_NATIVE, &metrics, 0, nullptr, &identity));
  // The first call only asks for the buffer size; the second fills the buffer.
  if (size > 0) {
    std::vector<std::uint8_t> outline(static_cast<std::size_t>(size));
    const auto got = static_cast<std::int32_t>(
        GetGlyphOutlineA(ic, ch, GGO_NATIVE, &metrics, static_cast<DWORD>(size), outline.data(), &identity));
    // Each polygon header starts with the byte size of its polygon.
    std::int32_t at = 0;
    // The loop counts polygon headers, one per contour, and steps by each header's byte count.
    while (got > 0 && at + static_cast<std::int32_t>(sizeof(DWORD)) <= got) {
      DWORD cb = 0;
      std::memcpy(&cb, outline.data() + at, sizeof cb);
      ++contours;
      // A zero or overlong size would loop forever or run off the buffer, so the walk stops there.
      if (cb == 0 || cb > static_cast<DWORD>(got - at)) break;
      at += static_cast<std::int32_t>(cb);
    }
  }
  // The old font is put back before the new one is deleted, because a font still selected into the
  // context should not be deleted.
  if (previous) SelectObject(ic, previous);
  DeleteObject(font);
  return contours;
}

struct ScanState {
  HDC ic;
  std::vector<Collected>* names;
};

// Returning 1 keeps the enumeration going, so families that are skipped do not end it. Fonts in
// other character sets are never collected. In an ANSI font, Ö takes four contours: two for the
// ring and two for the dots.
int ClassifyFamily(const LOGFONTA* lf, const void*, DWORD fontType, LPARAM data) {
  auto* scan = reinterpret_cast<ScanState*>(data);
  if (!(fontType & TRUETYPE_FONTTYPE)) return 1;
  if (lf->lfCharSet != ANSI_CHARSET && lf->lfCharSet != RUSSIAN_CHARSET) return 1;
  std::uint8_t fontClass = kClassOther;
  if (lf->lfCharSet == RUSSIAN_CHARSET) {
    fontClass = kClassCyrillic;
  } else if (GlyphContours(scan->ic, *lf, 0xD6) >= 4) {  // Ö
    fontClass = kClassLatin;
  } else if (GlyphContours(scan->ic, *lf, 0xC8) == 1 && GlyphContours(scan->ic, *lf, 0xE9) > 1) {
    // An old Cyrillic font: И and й stand where Latin-1 has È and é.
    fontClass = kClassCyrillic;
  }
  scan->names->push_back({fontClass, platform::String255(std::string_view(lf->lfFaceName, strnlen(lf->lfFaceName, LF_FACESIZE)))});
  return 1;
}

// StrCompare3 gives 0 for less, 1 for equal and 2 for greater, so this is true when a is equal to
// or greater than b.
bool NameNotLess(const void* a, const void* b) {
  return StrCompare3(static_cast<const Collected*>(a)->name, static_cast<const Collected*>(b)->name) != 0;
}

struct FamilyFaces {
  bool ansiSeen = false;
  bool russianSeen = false;
  std::uint8_t family = 0;
  std::int32_t faces = 0;
};

int CountFaces(const LOGFONTA* lf, const void*, DWORD, LPARAM data) {
  auto* f = reinterpret_cast<FamilyFaces*>(data);
  f->ansiSeen |= lf->lfCharSet == ANSI_CHARSET;
  f->russianSeen |= lf->lfCharSet == RUSSIAN_CHARSET;
  // The family is taken from the high nibble of lfPitchAndFamily (0 to 5 for FF_DONTCARE to
  // FF_DECORATIVE), and the last face seen sets it.
  f->family = static_cast<std::uint8_t>(lf->lfPitchAndFamily >> 4);
  ++f->faces;
  return 1;
}

struct DefaultFace {
  std::uint8_t charSet;  // the list's own character set
  bool found = false;
  LOGFONTA face{};
};

// The family's first face in the list's character set, else its first face.
int CopyFirstLogFont(const LOGFONTA* lf, const void*, DWORD, LPARAM data) {
  auto* d = reinterpret_cast<DefaultFace*>(data);
  if (!d->found) {
    d->face = *lf;
    d->found = true;
  }
  // Returning 0 stops the enumeration at the first face in the list's character set.
  if (lf->lfCharSet != d->charSet) return 1;
  d->face = *lf;
  return 0;
}

void ChooseBestFonts(TFontList& list, bool cyrillic) {
  std::array<std::int32_t, 6> bestCount{};
  HDC ic = DisplayContext();
  auto consider = [&](std::int32_t i) {
    FamilyFaces f;
    EnumFontFamiliesA(ic, list.Name(i).str().c_str(), CountFaces, reinterpret_cast<LPARAM>(&f));
    // A family must have more faces to replace the current best, so on a tie the earlier candidate
    // stays. The module's own fonts go first, which lets them win ties.
    if (f.family <= 5 && f.faces > bestCount[f.family] && (cyrillic ? f.russianSeen : f.ansiSeen)) {
      list.Best[f.family] = i;
      bestCount[f.family] = f.faces;
    }
  };
  if (cyrillic) {
    for (const char* own : kOwnFonts) {
      if (std::int32_t i = FindFontName(list, own)) consider(i);
    }
  }
  for (std::int32_t i = 1; i <= list.Count; ++i) consider(i);
  // The scan starts at Best[0] itself, so Best[0] changes only when it was 0.
  for (std::int32_t best : list.Best) {
    if (best != 0) {
      list.Best[0] = best;
      break;
    }
  }
  list.DefaultIndex = list.Best[0];
  // A later k overrides an earlier one, so the preference order is Roman (1), then Swiss (2), then
  // Modern (3), then Best[0]. With Best[1] = 0, Best[2] = 7 and Best[3] = 4, the default index is
  // 7.
  for (int k : {3, 2, 1}) {
    if (list.Best[k] != 0) list.DefaultIndex = list.Best[k];
  }
  if (list.DefaultIndex > 0) {
    DefaultFace d{cyrillic ? RUSSIAN_CHARSET : ANSI_CHARSET};
    EnumFontFamiliesA(ic, list.Name(list.DefaultIndex).str().c_str(), CopyFirstLogFont, reinterpret_cast<LPARAM>(&d));
    list.DefaultPitchAndFamily = d.face.lfPitchAndFamily;
    list.DefaultCharSet = d.face.lfCharSet;
  }
  if (ic) DeleteDC(ic);
}

bool EndsWith(const platform::String255& s, std::string_view suffix) {
  // The name must be longer than the suffix, so a name that is only " Cyr" is not stripped to
  // nothing.
  return s.size() > suffix.size() && s.view().substr(s.size() - suffix.size()) == suffix;
}

// A Cyr suffix is removed; otherwise a " CE" suffix gives way to " Cyr", or " CYR" on NT. For
// example, "Arial CE" becomes "Arial CYR" on NT, and "Times Cyr" becomes "Times". The suffix is
// added only to names of 28 characters or fewer.
void NormalizeFontName(platform::String255& name, bool nt) {
  if (EndsWith(name, " Cyr") || EndsWith(name, " CYR")) {
    name.resize(name.size() - 4);
    return;
  }
  if (EndsWith(name, " CE")) name.resize(name.size() - 3);
  if (name.size() <= 28) name += nt ? " CYR" : " Cyr";
}

}  // namespace

bool IsWinNT() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  return GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

void QuickSortPtrs(void** items, std::int32_t lo, std::int32_t hi, NotLessFn notLess) {
  // Recursing into the smaller part only keeps the depth logarithmic.
  while (lo < hi) {
    // The middle index is computed in 64 bits, so lo + hi cannot overflow.
    void* pivot = items[(static_cast<std::int64_t>(lo) + hi) / 2];
    std::int32_t i = lo, j = hi;
    do {
      while (!notLess(items[i], pivot)) ++i;
      while (!notLess(pivot, items[j])) --j;
      if (i <= j) {
        std::swap(items[i], items[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    // The loop keeps the larger part and recursion takes the smaller, which bounds the stack
    // depth.
    if (j - lo < hi - i) {
      if (lo < j) QuickSortPtrs(items, lo, j, notLess);
      lo = i;
    } else {
      if (i < hi) QuickSortPtrs(items, i, hi, notLess);
      hi = j;
    }
  }
}

std::int32_t FindFontName(const TFontList& list, const platform::String255& name) {
  std::int32_t lo = 1, hi = list.Count;
  while (lo <= hi) {
    std::int32_t mid = lo + (hi - lo) / 2;
    // Requires the names to be sorted by StrCompare3, as ScanFonts leaves them. With duplicates,
    // any matching index may come back; 0 means the name is absent.
    switch (StrCompare3(list.Name(mid), name)) {
      case 0: lo = mid + 1; break;
      case 2: hi = mid - 1; break;
      default: return mid;
    }
  }
  return 0;
}

namespace {

struct ProcessFonts {
  FontLists Lists;
  bool Scanned = false;
  std::mutex Lock;
};

// The static is created on first use. Lock guards only Scanned, and InstalledFonts hands the lists
// out without taking it.
ProcessFonts& FontsOfProcess() {
  static ProcessFonts fonts;
  return fonts;
}

}  // namespace

FontLists& InstalledFonts() { return FontsOfProcess().Lists; }

void ScanFontsOnce() {
  ProcessFonts& f = FontsOfProcess();
  std::lock_guard<std::mutex> hold(f.Lock);
  if (f.Scanned) return;
  ScanFonts();
  f.Scanned = true;
}

// Rescans unconditionally and replaces both lists; ScanFontsOnce is the guarded entry.
void ScanFonts() {
  FontLists& lists = InstalledFonts();
  ReleaseFontList(lists[0]);
  ReleaseFontList(lists[1]);
  std::vector<Collected> names;
  ScanState scan{DisplayContext(), &names};
  // Without a display context no names are collected, and both lists stay empty with DefaultIndex
  // 0.
  if (scan.ic) {
    EnumFontFamiliesA(scan.ic, nullptr, ClassifyFamily, reinterpret_cast<LPARAM>(&scan));
    DeleteDC(scan.ic);
  }
  // The pointers point into `names`, which is not resized after this point, so they stay valid
  // through the sort.
  std::vector<void*> order;
  std::size_t bytes = 0;
  for (Collected& c : names) {
    order.push_back(&c);
    bytes += c.name.size() + 1;
  }
  if (!order.empty()) QuickSortPtrs(order.data(), 0, static_cast<std::int32_t>(order.size()) - 1, NameNotLess);
  TFontList& latin = lists[0];
  TFontList& cyrillic = lists[1];
  // Each list gets room for every name, since the split between the two lists is known only when
  // the names are added.
  InitFontList(latin, names.size(), bytes);
  InitFontList(cyrillic, names.size(), bytes);
  for (void* p : order) {
    const auto* c = static_cast<const Collected*>(p);
    AddFontName(c->fontClass == kClassCyrillic ? cyrillic : latin, c->name);
  }
  ChooseBestFonts(latin, false);
  ChooseBestFonts(cyrillic, true);
}

// Returns false when the name is already listed. Otherwise the name becomes its normalised form if
// that form is listed, or else the best font of `family` (of family 0 when `family` is above 5 or
// has no best). If no best font exists either, the normalised name is kept, and true is returned
// in every one of these cases.
bool FindCyrillicFont(const TFontList& list, platform::String255& name, std::uint8_t family, bool) {
  if (FindFontName(list, name) != 0) return false;
  NormalizeFontName(name, list.IsNT);
  if (FindFontName(list, name) != 0) return true;
  const std::uint8_t k = family <= 5 && list.Best[family] != 0 ? family : 0;
  if (list.Best[k] != 0) name = list.Name(list.Best[k]);
  return true;
}

bool DefaultCyrillicFont(const TFontList& list, platform::String255& name, std::uint8_t& pitchAndFamily,
                         std::uint8_t& charSet) {
  // Gives false when ChooseBestFonts found no candidate, for instance when the list is empty.
  if (list.DefaultIndex <= 0) return false;
  name = list.Name(list.DefaultIndex);
  pitchAndFamily = list.DefaultPitchAndFamily;
  charSet = list.DefaultCharSet;
  return true;
}

}  // namespace mireld
