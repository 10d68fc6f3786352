// The installed fonts through fontconfig.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <tuple>

#include "platform/fonts/font_catalogue.h"

namespace platform {
namespace {

constexpr std::size_t kMaxFaceName = 31;

constexpr BYTE kFixedPitch = 1;
constexpr BYTE kVariablePitch = 2;
constexpr BYTE kFamilyRoman = 0x10;
constexpr BYTE kFamilySwiss = 0x20;
constexpr BYTE kFamilyModern = 0x30;
constexpr BYTE kFamilyScript = 0x40;
constexpr BYTE kFamilyDecorative = 0x50;

bool CoversAll(const FcCharSet* set, std::u32string_view chars) {
  return std::all_of(chars.begin(), chars.end(), [set](char32_t c) { return FcCharSetHasChar(set, c) != 0; });
}

bool CoversGerman(const FcCharSet* set) {
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    if (!FcCharSetHasChar(set, c) || !FcCharSetHasChar(set, c + 0x20)) return false;
  }
  return CoversAll(set, U"ÄÖÜäöüß");
}

bool CoversRussian(const FcCharSet* set) {
  for (char32_t c = 0x0410; c <= 0x044F; ++c) {
    if (!FcCharSetHasChar(set, c)) return false;
  }
  return CoversAll(set, U"Ёё");
}

// The value of a multi-valued string property in English when the font has
// it in several languages, else the first.
std::string EnglishString(FcPattern* p, const char* object, const char* langObject) {
  FcChar8* first = nullptr;
  if (FcPatternGetString(p, object, 0, &first) != FcResultMatch) return {};
  FcChar8* value = nullptr;
  FcChar8* lang = nullptr;
  for (int i = 0; FcPatternGetString(p, object, i, &value) == FcResultMatch; ++i) {
    if (FcPatternGetString(p, langObject, i, &lang) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(lang), "en") == 0) {
      return reinterpret_cast<const char*>(value);
    }
  }
  return reinterpret_cast<const char*>(first);
}

// The family class of a family from the generic name fontconfig's own rules
// add to it (serif, sans-serif, ...); 0 when they add none.
BYTE FamilyClass(FcConfig* config, const std::string& family) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(config, p, FcMatchPattern);
  BYTE result = 0;
  FcChar8* value = nullptr;
  for (int i = 1; result == 0 && FcPatternGetString(p, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    const char* name = reinterpret_cast<const char*>(value);
    if (strcasecmp(name, "serif") == 0) result = kFamilyRoman;
    else if (strcasecmp(name, "sans-serif") == 0) result = kFamilySwiss;
    else if (strcasecmp(name, "monospace") == 0) result = kFamilyModern;
    else if (strcasecmp(name, "cursive") == 0) result = kFamilyScript;
    else if (strcasecmp(name, "fantasy") == 0) result = kFamilyDecorative;
  }
  FcPatternDestroy(p);
  return result;
}

// Contours of the usual printed shape of letters with marks.
int ShapeContours(char32_t ch) {
  switch (ch) {
    case U'Ä': case U'ä': case U'Ö': case U'ö': case U'ё': return 4;
    case U'Ü': case U'ü': case U'é': case U'è': case U'Ё': return 3;
    case U'È': case U'É': case U'Й': case U'й': return 2;
    default: return 1;
  }
}

class InstalledFonts final : public FontCatalogue {
 public:
  InstalledFonts();
  ~InstalledFonts() override {
    for (FcCharSet* c : charsets_) FcCharSetDestroy(c);
  }
  InstalledFonts(const InstalledFonts&) = delete;
  InstalledFonts& operator=(const InstalledFonts&) = delete;

  const std::vector<FontFace>& Faces() const override { return faces_; }
  int GlyphContours(std::size_t face, char32_t ch) const override {
    if (face >= charsets_.size() || !FcCharSetHasChar(charsets_[face], ch)) return 0;
    return ShapeContours(ch);
  }

 private:
  std::vector<FontFace> faces_;
  std::vector<FcCharSet*> charsets_;
};

struct Found {
  FontFace face;
  int width;
  FcCharSet* charset;
};

InstalledFonts::InstalledFonts() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return;
  FcPattern* all = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, FC_OUTLINE,
                                          FC_FONTFORMAT, FC_SPACING, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_CHARSET,
                                          static_cast<char*>(nullptr));
  FcFontSet* set = FcFontList(config, all, objects);
  std::vector<Found> found;
  std::map<std::string, BYTE> classes;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcPattern* p = set->fonts[i];
    FcBool outline = FcFalse;
    FcCharSet* charset = nullptr;
    if (FcPatternGetBool(p, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) continue;
    if (FcPatternGetCharSet(p, FC_CHARSET, 0, &charset) != FcResultMatch) continue;
    FontFace face;
    face.family = EnglishString(p, FC_FAMILY, FC_FAMILYLANG);
    // A longer name would not fit a face name, and a cut one names no font.
    if (face.family.empty() || face.family.size() > kMaxFaceName) continue;
    face.style = EnglishString(p, FC_STYLE, FC_STYLELANG);
    int spacing = FC_PROPORTIONAL, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
    FcPatternGetInteger(p, FC_SPACING, 0, &spacing);
    FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(p, FC_SLANT, 0, &slant);
    FcPatternGetInteger(p, FC_WIDTH, 0, &width);
    face.weight = FcWeightToOpenType(weight);
    face.italic = slant != FC_SLANT_ROMAN;
    if (spacing >= FC_MONO) {
      face.pitchAndFamily = kFixedPitch | kFamilyModern;
    } else {
      auto [it, added] = classes.try_emplace(face.family, 0);
      if (added) it->second = FamilyClass(config, face.family);
      face.pitchAndFamily = kVariablePitch | it->second;
    }
    for (BYTE cs : {kAnsiCharSet, kRussianCharSet}) {
      if (cs == kAnsiCharSet ? !CoversGerman(charset) : !CoversRussian(charset)) continue;
      face.charSet = cs;
      found.push_back({face, width, FcCharSetCopy(charset)});
    }
  }
  // Families in name order; within one the regular face first, so that the
  // first face of a family stands for it.
  using Key = std::tuple<bool, int, int, const std::string&, BYTE>;
  auto key = [](const Found& f) {
    return Key(f.face.italic, std::abs(static_cast<int>(f.face.weight) - 400), std::abs(f.width - 100), f.face.style,
               f.face.charSet);
  };
  std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
    int byName = strcasecmp(a.face.family.c_str(), b.face.family.c_str());
    if (byName != 0) return byName < 0;
    return key(a) < key(b);
  });
  // The same face installed twice (two formats, two folders) is listed once.
  std::vector<bool> twice(found.size(), false);
  for (std::size_t i = 1; i < found.size(); ++i) {
    twice[i] = strcasecmp(found[i].face.family.c_str(), found[i - 1].face.family.c_str()) == 0 &&
               key(found[i]) == key(found[i - 1]);
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (twice[i]) {
      FcCharSetDestroy(found[i].charset);
      continue;
    }
    faces_.push_back(std::move(found[i].face));
    charsets_.push_back(found[i].charset);
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(all);
  FcConfigDestroy(config);
}

}  // namespace

std::shared_ptr<const FontCatalogue> MakeInstalledFontCatalogue() { return std::make_shared<InstalledFonts>(); }

}  // namespace platform
