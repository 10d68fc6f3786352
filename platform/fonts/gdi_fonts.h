// The font calls under their Windows names, over the current font catalogue
// (font_catalogue.h): an information context for the display, enumeration of
// font families and faces, font objects selected into the context, and glyph
// outlines as far as their contours go. Every call is thread-safe; a null or
// unknown handle is refused, never dereferenced.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

typedef struct TavmorDeviceContext* HDC;
typedef struct TavmorGdiObject* HGDIOBJ;
typedef HGDIOBJ HFONT;
typedef std::intptr_t LPARAM;

inline constexpr int LF_FACESIZE = 32;

inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE RUSSIAN_CHARSET = 204;

inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;

// Font type flags handed to an enumeration callback.
inline constexpr DWORD RASTER_FONTTYPE = 1;
inline constexpr DWORD TRUETYPE_FONTTYPE = 4;

inline constexpr UINT GGO_NATIVE = 2;
inline constexpr DWORD GDI_ERROR = 0xFFFFFFFF;
inline constexpr WORD TT_POLYGON_TYPE = 24;

// What describes one font: enough to make it again with CreateFontIndirectA.
struct LOGFONTA {
  LONG lfHeight;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfCharSet;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];  // zero-terminated
};

struct FIXED {
  WORD fract;
  std::int16_t value;
};

// Transformation matrix of a glyph outline; the identity has value 1 in eM11
// and eM22.
struct MAT2 {
  FIXED eM11;
  FIXED eM12;
  FIXED eM21;
  FIXED eM22;
};

struct POINTFX {
  FIXED x;
  FIXED y;
};

struct GLYPHMETRICS {
  UINT gmBlackBoxX;
  UINT gmBlackBoxY;
  LONG gmOriginX;
  LONG gmOriginY;
  std::int16_t gmCellIncX;
  std::int16_t gmCellIncY;
};

// One contour of a native outline: `cb` is the byte size of the contour,
// header included, so the contours are walked by it.
struct TTPOLYGONHEADER {
  DWORD cb;
  DWORD dwType;
  POINTFX pfxStart;
};

// Called once per enumerated font with its description, no metrics (null),
// its type flags and the caller's value; returning 0 stops the enumeration.
typedef int (*FONTENUMPROCA)(const LOGFONTA* font, const void* metrics, DWORD fontType, LPARAM data);

extern "C" {

// An information context for the display ("DISPLAY", any letter case), over
// the catalogue current at the call; null for any other driver. The other
// three arguments are not used.
HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
// Releases the context; the font selected into it is deselected, not deleted.
BOOL DeleteDC(HDC dc);

// Without a family name (null or empty): one font per family and character
// set, the family's first face. With a name (any letter case): every face of
// that family, once per character set it serves. Returns the callback's last
// result; 1 when it was never called, 0 for an invalid context or callback.
int EnumFontFamiliesA(HDC dc, LPCSTR family, FONTENUMPROCA proc, LPARAM data);

// A font object for the description; null for a null description. A font
// whose face is not in the catalogue can be made and selected, but has no
// glyphs.
HFONT CreateFontIndirectA(const LOGFONTA* font);
// Selects a font into the context; returns the font selected before (at
// first the context's own default font, which has no glyphs), null when a
// handle is invalid.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a font object. FALSE for an invalid handle, the contexts' default
// font and a font still selected into a context.
BOOL DeleteObject(HGDIOBJ object);

// The outline of character `ch` (a byte of the code page of the selected
// font's character set: 1252 for 0, 1251 for 204) in the selected font.
// Only GGO_NATIVE is supported and `matrix` must be given. The outline is one
// TTPOLYGONHEADER per contour (no curve records: contours are all the
// catalogue knows). With no buffer (or size 0) returns the bytes needed;
// otherwise writes the outline and returns its size. GDI_ERROR when the font
// has no glyph for the character, the buffer is too small or an argument is
// invalid. `metrics`, when given, is zero-filled.
DWORD GetGlyphOutlineA(HDC dc, UINT ch, UINT format, GLYPHMETRICS* metrics, DWORD bufferSize, LPVOID buffer,
                       const MAT2* matrix);

}  // extern "C"
