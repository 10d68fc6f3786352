// The installed fonts through fontconfig, loaded on first use: only RTF and
// HTML output choose fonts, so plain text starts without fontconfig and the
// font, image and compression libraries it brings.
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <tuple>

#include "platform/fonts/font_catalogue.h"

namespace platform {
namespace {

// The fontconfig functions used here, from the library loaded at run time.
struct Fontconfig {
  decltype(&::FcInitLoadConfigAndFonts) InitLoadConfigAndFonts = nullptr;
  decltype(&::FcConfigDestroy) ConfigDestroy = nullptr;
  decltype(&::FcConfigSubstitute) ConfigSubstitute = nullptr;
  decltype(&::FcPatternCreate) PatternCreate = nullptr;
  decltype(&::FcPatternDestroy) PatternDestroy = nullptr;
  decltype(&::FcPatternAddString) PatternAddString = nullptr;
  decltype(&::FcPatternGetString) PatternGetString = nullptr;
  decltype(&::FcPatternGetBool) PatternGetBool = nullptr;
  decltype(&::FcPatternGetInteger) PatternGetInteger = nullptr;
  decltype(&::FcPatternGetCharSet) PatternGetCharSet = nullptr;
  decltype(&::FcObjectSetCreate) ObjectSetCreate = nullptr;
  decltype(&::FcObjectSetAdd) ObjectSetAdd = nullptr;
  decltype(&::FcObjectSetDestroy) ObjectSetDestroy = nullptr;
  decltype(&::FcFontList) FontList = nullptr;
  decltype(&::FcFontSetDestroy) FontSetDestroy = nullptr;
  decltype(&::FcCharSetHasChar) CharSetHasChar = nullptr;
  decltype(&::FcCharSetCopy) CharSetCopy = nullptr;
  decltype(&::FcCharSetDestroy) CharSetDestroy = nullptr;
  decltype(&::FcWeightToOpenType) WeightToOpenType = nullptr;

  // Resolution is all or nothing, so checking the last symbol resolved tells whether every one
  // was.
  bool Loaded() const { return WeightToOpenType != nullptr; }
};

template <class F>
bool Resolve(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(::dlsym(library, name));
  return function != nullptr;
}

// Loaded once; the library stays for the life of the process. Nothing is
// resolved when it is not installed: there are no installed fonts then.
const Fontconfig& Fc() {
  static const Fontconfig fc = [] {
    Fontconfig f;
    // RTLD_NOW makes unresolved dependencies fail the load here; RTLD_LOCAL keeps fontconfig's
    // symbols out of the global namespace.
    void* library = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return f;
    const bool all =
        Resolve(library, "FcInitLoadConfigAndFonts", f.InitLoadConfigAndFonts) &&
        Resolve(library, "FcConfigDestroy", f.ConfigDestroy) &&
        Resolve(library, "FcConfigSubstitute", f.ConfigSubstitute) &&
        Resolve(library, "FcPatternCreate", f.PatternCreate) && Resolve(library, "FcPatternDestroy", f.PatternDestroy) &&
        Resolve(library, "FcPatternAddString", f.PatternAddString) &&
        Resolve(library, "FcPatternGetString", f.PatternGetString) &&
        Resolve(library, "FcPatternGetBool", f.PatternGetBool) &&
        Resolve(library, "FcPatternGetInteger", f.PatternGetInteger) &&
        Resolve(library, "FcPatternGetCharSet", f.PatternGetCharSet) &&
        Resolve(library, "FcObjectSetCreate", f.ObjectSetCreate) && Resolve(library, "FcObjectSetAdd", f.ObjectSetAdd) &&
        Resolve(library, "FcObjectSetDestroy", f.ObjectSetDestroy) && Resolve(library, "FcFontList", f.FontList) &&
        Resolve(library, "FcFontSetDestroy", f.FontSetDestroy) &&
        Resolve(library, "FcCharSetHasChar", f.CharSetHasChar) && Resolve(library, "FcCharSetCopy", f.CharSetCopy) &&
        Resolve(library, "FcCharSetDestroy", f.CharSetDestroy) &&
        Resolve(library, "FcWeightToOpenType", f.WeightToOpenType);
    // The && chain stops at the first missing symbol. A fresh empty Fontconfig is returned instead
    // of f, so no half-resolved table is kept, and the library is closed.
    if (!all) {
      ::dlclose(library);
      return Fontconfig{};
    }
    return f;
  }();
  return fc;
}

// 31 bytes plus a terminator fill the 32-byte face name of a font description.
constexpr std::size_t kMaxFaceName = 31;

constexpr BYTE kFixedPitch = 1;
constexpr BYTE kVariablePitch = 2;
constexpr BYTE kFamilyRoman = 0x10;
constexpr BYTE kFamilySwiss = 0x20;
constexpr BYTE kFamilyModern = 0x30;
constexpr BYTE kFamilyScript = 0x40;
constexpr BYTE kFamilyDecorative = 0x50;

bool CoversAll(const FcCharSet* set, std::u32string_view chars) {
  return std::all_of(chars.begin(), chars.end(), [set](char32_t c) { return Fc().CharSetHasChar(set, c) != 0; });
}

bool CoversGerman(const FcCharSet* set) {
  // Adding 0x20 moves each letter from A to Z to its lower case, so all 52 basic Latin letters
  // must be present.
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    if (!Fc().CharSetHasChar(set, c) || !Fc().CharSetHasChar(set, c + 0x20)) return false;
  }
  return CoversAll(set, U"ÄÖÜäöüß");
}

bool CoversRussian(const FcCharSet* set) {
  // U+0410 to U+044F are the 64 letters А to я; Ё and ё lie outside that block and are checked
  // apart.
  for (char32_t c = 0x0410; c <= 0x044F; ++c) {
    if (!Fc().CharSetHasChar(set, c)) return false;
  }
  return CoversAll(set, U"Ёё");
}

// The value of a multi-valued string property in English when the font has
// it in several languages, else the first.
std::string EnglishString(FcPattern* p, const char* object, const char* langObject) {
  FcChar8* first = nullptr;
  if (Fc().PatternGetString(p, object, 0, &first) != FcResultMatch) return {};
  FcChar8* value = nullptr;
  FcChar8* lang = nullptr;
  // Values and their language tags are parallel lists, so index i of the language object tags
  // value i. For example, values {local, X} with tags {de, en} give X; with no en tag, the first
  // value is returned.
  for (int i = 0; Fc().PatternGetString(p, object, i, &value) == FcResultMatch; ++i) {
    if (Fc().PatternGetString(p, langObject, i, &lang) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(lang), "en") == 0) {
      return reinterpret_cast<const char*>(value);
    }
  }
  return reinterpret_cast<const char*>(first);
}

// The family class of a family from the generic name fontconfig's own rules
// add to it (serif, sans-serif, ...); 0 when they add none.
BYTE FamilyClass(FcConfig* config, const std::string& family) {
  FcPattern* p = Fc().PatternCreate();
  Fc().PatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Substitution appends the generic names the configuration maps this family to after the family
  // itself at index 0. The loop therefore starts at 1 and stops at the first generic name it
  // recognises.
  Fc().ConfigSubstitute(config, p, FcMatchPattern);
  BYTE result = 0;
  FcChar8* value = nullptr;
  for (int i = 1; result == 0 && Fc().PatternGetString(p, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    const char* name = reinterpret_cast<const char*>(value);
    if (strcasecmp(name, "serif") == 0) result = kFamilyRoman;
    else if (strcasecmp(name, "sans-serif") == 0) result = kFamilySwiss;
    else if (strcasecmp(name, "monospace") == 0) result = kFamilyModern;
    else if (strcasecmp(name, "cursive") == 0) result = kFamilyScript;
    else if (strcasecmp(name, "fantasy") == 0) result = kFamilyDecorative;
  }
  Fc().PatternDestroy(p);
  return result;
}

// Contours of the usual printed shape of letters with marks.
int ShapeContours(char32_t ch) {
  switch (ch) {
    // These count the base letter's contours, including an inner hole, plus one per dot or accent:
    // A with two dots gives 4, U with two dots 3, E with one accent 2. Every other character
    // counts as 1.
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
    for (FcCharSet* c : charsets_) Fc().CharSetDestroy(c);
  }
  InstalledFonts(const InstalledFonts&) = delete;
  InstalledFonts& operator=(const InstalledFonts&) = delete;

  const std::vector<FontFace>& Faces() const override { return faces_; }
  int GlyphContours(std::size_t face, char32_t ch) const override {
    // A face index is a position in faces_, which charsets_ parallels. An out-of-range index or a
    // character the face lacks gives 0, which GetGlyphOutlineA treats as no glyph.
    if (face >= charsets_.size() || !Fc().CharSetHasChar(charsets_[face], ch)) return 0;
    return ShapeContours(ch);
  }

 private:
  std::vector<FontFace> faces_;
  std::vector<FcCharSet*> charsets_;
};

// A face as listed, with its fontconfig width kept only for sorting and a charset reference owned
// until it moves into charsets_ or is released as a duplicate.
struct Found {
  FontFace face;
  int width;
  FcCharSet* charset;
};

InstalledFonts::InstalledFonts() {
  if (!Fc().Loaded()) return;
  FcConfig* config = Fc().InitLoadConfigAndFonts();
  if (!config) return;
  FcPattern* all = Fc().PatternCreate();
  FcObjectSet* objects = Fc().ObjectSetCreate();
  for (const char* object : {FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, FC_OUTLINE, FC_FONTFORMAT, FC_SPACING,
                             FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_CHARSET}) {
    Fc().ObjectSetAdd(objects, object);
  }
  FcFontSet* set = Fc().FontList(config, all, objects);
  std::vector<Found> found;
  std::map<std::string, BYTE> classes;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcPattern* p = set->fonts[i];
    FcBool outline = FcFalse;
    FcCharSet* charset = nullptr;
    if (Fc().PatternGetBool(p, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) continue;
    if (Fc().PatternGetCharSet(p, FC_CHARSET, 0, &charset) != FcResultMatch) continue;
    FontFace face;
    face.family = EnglishString(p, FC_FAMILY, FC_FAMILYLANG);
    // A longer name would not fit a face name, and a cut one names no font.
    if (face.family.empty() || face.family.size() > kMaxFaceName) continue;
    face.style = EnglishString(p, FC_STYLE, FC_STYLELANG);
    // These are defaults for a font that lacks the property, since a failed lookup leaves the
    // variable as it was.
    int spacing = FC_PROPORTIONAL, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
    Fc().PatternGetInteger(p, FC_SPACING, 0, &spacing);
    Fc().PatternGetInteger(p, FC_WEIGHT, 0, &weight);
    Fc().PatternGetInteger(p, FC_SLANT, 0, &slant);
    Fc().PatternGetInteger(p, FC_WIDTH, 0, &width);
    // The weight is converted to the OpenType scale a font description uses, where 400 is regular
    // and 700 bold.
    face.weight = Fc().WeightToOpenType(weight);
    face.italic = slant != FC_SLANT_ROMAN;
    // Monospaced and charcell spacings are at or above FC_MONO; both are reported as fixed pitch
    // in the modern family.
    if (spacing >= FC_MONO) {
      face.pitchAndFamily = kFixedPitch | kFamilyModern;
    } else {
      // FamilyClass runs configuration substitution, so its result is cached per family name and
      // computed once.
      auto [it, added] = classes.try_emplace(face.family, 0);
      if (added) it->second = FamilyClass(config, face.family);
      face.pitchAndFamily = kVariablePitch | it->second;
    }
    // A font that covers both character sets is listed twice, one entry per set, each with its own
    // charset reference.
    for (BYTE cs : {kAnsiCharSet, kRussianCharSet}) {
      if (cs == kAnsiCharSet ? !CoversGerman(charset) : !CoversRussian(charset)) continue;
      face.charSet = cs;
      // CharSetCopy takes a new reference, so the charset outlives the font set destroyed below.
      found.push_back({face, width, Fc().CharSetCopy(charset)});
    }
  }
  // Families in name order; within one the regular face first, so that the
  // first face of a family stands for it.
  using Key = std::tuple<bool, int, int, const std::string&, BYTE>;
  // Upright sorts before italic, then nearest to weight 400, then nearest to normal width 100,
  // then style and character set. For example, an upright 400 face keys (false, 0, 0, …) and sorts
  // before an upright 700 face at (false, 300, 0, …), which in turn sorts before an italic 400
  // face at (true, 0, 0, …).
  auto key = [](const Found& f) {
    return Key(f.face.italic, std::abs(static_cast<int>(f.face.weight) - 400), std::abs(f.width - 100), f.face.style,
               f.face.charSet);
  };
  // stable_sort keeps fontconfig's own order among entries with equal name and key, so which of
  // two duplicates survives is fixed.
  std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
    int byName = strcasecmp(a.face.family.c_str(), b.face.family.c_str());
    if (byName != 0) return byName < 0;
    return key(a) < key(b);
  });
  // The same face installed twice (two formats, two folders) is listed once.
  std::vector<bool> twice(found.size(), false);
  // Sorting puts duplicates next to each other, so each entry needs comparing only with the one
  // before it; the first of a run is kept.
  for (std::size_t i = 1; i < found.size(); ++i) {
    twice[i] = strcasecmp(found[i].face.family.c_str(), found[i - 1].face.family.c_str()) == 0 &&
               key(found[i]) == key(found[i - 1]);
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (twice[i]) {
      Fc().CharSetDestroy(found[i].charset);
      continue;
    }
    faces_.push_back(std::move(found[i].face));
    charsets_.push_back(found[i].charset);
  }
  // Patterns, their strings and charsets belong to the font set; everything kept was copied above,
  // before the set is destroyed.
  if (set) Fc().FontSetDestroy(set);
  Fc().ObjectSetDestroy(objects);
  Fc().PatternDestroy(all);
  Fc().ConfigDestroy(config);
}

}  // namespace

// Each call scans the installed fonts anew into a fresh catalogue.
std::shared_ptr<const FontCatalogue> MakeInstalledFontCatalogue() { return std::make_shared<InstalledFonts>(); }

}  // namespace platform
