// The fonts this system can show, as the font calls (gdi_fonts.h) present
// them: faces of font families, each face once for every character set it
// can serve. Two catalogues exist: the installed fonts as fontconfig knows
// them, and a fixture that tests fill by hand. One catalogue is current per
// process; the installed fonts unless a test sets another.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform {

inline constexpr BYTE kAnsiCharSet = 0;
inline constexpr BYTE kRussianCharSet = 204;

struct FontFace {
  std::string family;          // the face name, at most 31 bytes
  std::string style;           // "Regular", "Bold Italic", ...
  BYTE charSet = kAnsiCharSet;
  BYTE pitchAndFamily = 0;     // pitch in the low two bits, family class in the high four
  LONG weight = 400;
  bool italic = false;
  bool trueType = true;        // an outline font (TrueType or OpenType)
};

class FontCatalogue {
 public:
  virtual ~FontCatalogue() = default;
  // Every face, the faces of one family together, the regular face of a
  // family first; a face that serves two character sets is listed twice.
  virtual const std::vector<FontFace>& Faces() const = 0;
  // The number of contours of the outline of `ch` in face `face` (an index
  // into Faces()); 0 when the face has no glyph for it.
  virtual int GlyphContours(std::size_t face, char32_t ch) const = 0;
};

// A catalogue for tests: faces and their glyphs as added.
class FixtureFontCatalogue : public FontCatalogue {
 public:
  // `contours`: the glyphs of the face and the contours of each.
  void Add(FontFace face, std::map<char32_t, int> contours = {});
  const std::vector<FontFace>& Faces() const override { return faces_; }
  int GlyphContours(std::size_t face, char32_t ch) const override;

 private:
  std::vector<FontFace> faces_;
  std::vector<std::map<char32_t, int>> glyphs_;
};

// The installed fonts, read once through fontconfig. Only outline fonts
// that can serve the Windows-1252 German alphabet (character set 0) or the
// Russian alphabet (204) are listed. fontconfig knows which characters a
// font covers, not the shape of their outlines: a covered letter with marks
// counts the contours of its usual printed shape, from a short table (Ö
// four: the ring, its counter and two dots), any other covered character
// one, a character the font does not cover none.
std::shared_ptr<const FontCatalogue> MakeInstalledFontCatalogue();

// The current catalogue; the installed fonts until SetFontCatalogue.
std::shared_ptr<const FontCatalogue> CurrentFontCatalogue();
// Makes `catalogue` current (null: the installed fonts again) and returns the
// previous one. Device contexts made before keep the one they started with.
std::shared_ptr<const FontCatalogue> SetFontCatalogue(std::shared_ptr<const FontCatalogue> catalogue);

}  // namespace platform
