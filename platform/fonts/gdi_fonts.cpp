/*
 * Implements the header's font calls over a font catalogue held by each device context. Contexts
 * and font objects are heap objects whose addresses serve as handles. They are kept in
 * process-wide sets guarded by one mutex, so every call that takes a handle checks it against its
 * set before dereferencing it. Outline queries match the selected font's description back to a
 * catalogue face and map the character through the code page of the font's character set.
 */
#include "platform/fonts/gdi_fonts.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage/single_byte_tables.h"
#include "platform/fonts/font_catalogue.h"

struct TavmorGdiObject {
  LOGFONTA font;
};

struct TavmorDeviceContext {
  // Shared, so enumeration and outline calls can keep the catalogue alive after they release the
  // lock, even if the context is deleted meanwhile.
  std::shared_ptr<const platform::FontCatalogue> catalogue;
  HGDIOBJ selected;
};

namespace {

std::mutex gMutex;
std::set<HDC> gContexts;
std::set<HGDIOBJ> gFonts;
// Every new context starts with this zero-filled font; it is not in gFonts, so DeleteObject
// refuses it.
TavmorGdiObject gDefaultFont{};

bool IsFont(HGDIOBJ object) { return object == &gDefaultFont || gFonts.count(object) != 0; }

LOGFONTA Describe(const platform::FontFace& face) {
  LOGFONTA lf{};
  lf.lfWeight = face.weight;
  lf.lfItalic = face.italic ? 1 : 0;
  lf.lfCharSet = face.charSet;
  lf.lfPitchAndFamily = face.pitchAndFamily;
  // At most 31 bytes are copied, so the last byte of the zero-initialised name always stays a
  // terminator.
  std::size_t n = std::min(face.family.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
  std::memcpy(lf.lfFaceName, face.family.data(), n);
  return lf;
}

std::string FaceName(const LOGFONTA& lf) { return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)); }

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// The catalogue face a font stands for: same name and character set, the
// face of the same weight and slant when there is one.
const platform::FontFace* FaceOf(const platform::FontCatalogue& catalogue, const LOGFONTA& lf, std::size_t& index) {
  const auto& faces = catalogue.Faces();
  const std::string name = FaceName(lf);
  const platform::FontFace* best = nullptr;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto& f = faces[i];
    if (f.charSet != lf.lfCharSet || !SameName(f.family, name)) continue;
    bool exact = f.weight == lf.lfWeight && f.italic == (lf.lfItalic != 0);
    // The first face with the right name and character set is kept as a fallback; an exact weight
    // and slant match replaces it and ends the search. For example, with faces of weight 400 and
    // 700, a request for 700 gives index 1 and a request for 500 gives index 0.
    if (!best || exact) {
      best = &f;
      index = i;
    }
    if (exact) break;
  }
  return best;
}

int CodePageOf(BYTE charSet) {
  switch (charSet) {
    case ANSI_CHARSET: return 1252;
    case RUSSIAN_CHARSET: return 1251;
    default: return 0;
  }
}

}  // namespace

extern "C" {

HDC CreateICA(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
  if (!driver || strcasecmp(driver, "DISPLAY") != 0) return nullptr;
  auto dc = std::make_unique<TavmorDeviceContext>();
  dc->catalogue = platform::CurrentFontCatalogue();
  dc->selected = &gDefaultFont;
  std::lock_guard lock(gMutex);
  return *gContexts.insert(dc.release()).first;
}

BOOL DeleteDC(HDC dc) {
  std::unique_lock lock(gMutex);
  if (gContexts.erase(dc) == 0) return FALSE;
  // Once erased, no other call can find the context, so it is freed without the lock.
  lock.unlock();
  delete dc;
  return TRUE;
}

int EnumFontFamiliesA(HDC dc, LPCSTR family, FONTENUMPROCA proc, LPARAM data) {
  std::shared_ptr<const platform::FontCatalogue> catalogue;
  {
    std::lock_guard lock(gMutex);
    if (!proc || gContexts.count(dc) == 0) return 0;
    catalogue = dc->catalogue;
  }
  // The callback may use the context itself, so no lock is held while it runs.
  const std::string wanted = family ? family : "";
  // Without a name, each pair of family (compared without letter case) and character set is
  // reported once, so the first catalogue face of the pair stands for it.
  std::set<std::pair<std::string, BYTE>> seen;
  int result = 1;
  for (const auto& face : catalogue->Faces()) {
    if (wanted.empty()) {
      std::string key = face.family;
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (!seen.emplace(std::move(key), face.charSet).second) continue;
    } else if (!SameName(face.family, wanted)) {
      continue;
    }
    LOGFONTA lf = Describe(face);
    result = proc(&lf, nullptr, face.trueType ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE, data);
    if (result == 0) break;
  }
  return result;
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  auto object = std::make_unique<TavmorGdiObject>();
  object->font = *font;
  object->font.lfFaceName[LF_FACESIZE - 1] = '\0';
  std::lock_guard lock(gMutex);
  return *gFonts.insert(object.release()).first;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  std::lock_guard lock(gMutex);
  if (gContexts.count(dc) == 0 || !IsFont(object)) return nullptr;
  return std::exchange(dc->selected, object);
}

BOOL DeleteObject(HGDIOBJ object) {
  std::unique_lock lock(gMutex);
  if (gFonts.count(object) == 0) return FALSE;
  // A font selected into any context is refused, so no context is left pointing at freed memory.
  for (HDC dc : gContexts) {
    if (dc->selected == object) return FALSE;
  }
  gFonts.erase(object);
  lock.unlock();
  delete object;
  return TRUE;
}

DWORD GetGlyphOutlineA(HDC dc, UINT ch, UINT format, GLYPHMETRICS* metrics, DWORD bufferSize, LPVOID buffer,
                       const MAT2* matrix) {
  std::shared_ptr<const platform::FontCatalogue> catalogue;
  LOGFONTA lf;
  {
    std::lock_guard lock(gMutex);
    if (gContexts.count(dc) == 0) return GDI_ERROR;
    catalogue = dc->catalogue;
    // The description is copied under the lock, because another thread may select a different font
    // or delete the context once it is released.
    lf = dc->selected->font;
  }
  if (format != GGO_NATIVE || !matrix || ch > 0xFF) return GDI_ERROR;
  const platform::SingleByteTable* table = platform::FindSingleByteTable(CodePageOf(lf.lfCharSet));
  std::size_t index = 0;
  // If there is no table for the character set, or no catalogue face for the font's name and
  // character set, there is no glyph.
  if (!table || !FaceOf(*catalogue, lf, index)) return GDI_ERROR;
  const int contours = catalogue->GlyphContours(index, (*table)[ch]);
  if (contours <= 0) return GDI_ERROR;
  // One header per contour: a glyph of 3 contours needs the bytes of three headers.
  const DWORD size = static_cast<DWORD>(contours) * sizeof(TTPOLYGONHEADER);
  if (metrics) *metrics = GLYPHMETRICS{};
  if (!buffer || bufferSize == 0) return size;
  if (bufferSize < size) return GDI_ERROR;
  auto* out = static_cast<unsigned char*>(buffer);
  for (int i = 0; i < contours; ++i) {
    TTPOLYGONHEADER h{};
    h.cb = sizeof(TTPOLYGONHEADER);
    h.dwType = TT_POLYGON_TYPE;
    // Each header is copied in with memcpy, so the caller's buffer need not be aligned for
    // TTPOLYGONHEADER; its start point stays zero.
    std::memcpy(out + i * sizeof h, &h, sizeof h);
  }
  return size;
}

}  // extern "C"
